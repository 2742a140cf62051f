// The start-up scans over small levels: which pairs of cells make an enemy,
// where it stands, how it starts walking and which name it gets; the keys and
// doors; what a level too full for the tables keeps; and the shipped level.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ennemis_essai.h"
#include "game/clefs_portes.h"
#include "game/ennemis.h"

namespace {

// The names of a '!'-terminated list, in order.
std::vector<std::string> Noms(const char* liste) {
    // A name is stored only when its '!' is reached, so "Ann!Zoe!" gives Ann and Zoe, while text
    // after the last '!' is dropped.
    std::vector<std::string> noms;
    std::string nom;
    for (const char* p = liste; *p; ++p) {
        if (*p == '!') {
            noms.push_back(nom);
            nom.clear();
        } else {
            nom += *p;
        }
    }
    return noms;
}

// Enemies take their names from the copy in jeu.listeNoms, not from LISTES_NOMS itself. The copy
// is made here, after the base class has reset jeu; a test that resets jeu again must also fill
// the lists again.
class Table : public EnnemisEssai {
protected:
    Table() { CopieListesNoms(); }
};

// The code placed just right of a type code, with the step and the sprite row the new enemy must
// start with.
struct CasDepart {
    std::int32_t marqueur;
    int dx, dy, rangee;
};

TEST_F(Table, UnePaireDonneUnEnnemiSurLaCaseDuMarqueur) {
    const CasDepart cas[] = {
        {CODE_VERS_BAS, 0, 1, RANGEE_MARCHE_BAS},
        {CODE_VERS_BAS_GAUCHE, -1, 1, RANGEE_MARCHE_BAS_GAUCHE},
        {CODE_VERS_BAS_DROITE, 1, 1, RANGEE_MARCHE_BAS_DROITE},
        {CODE_VERS_DROITE, 1, 0, RANGEE_MARCHE_DROITE},
        // Not start markers: the enemy stands still, facing left.
        {CODE_SOL, 0, 0, RANGEE_MARCHE_GAUCHE},
        {CODE_VERS_GAUCHE, 0, 0, RANGEE_MARCHE_GAUCHE},
        {CODE_VERS_HAUT, 0, 0, RANGEE_MARCHE_GAUCHE},
        {CODE_CHEMIN_HORIZONTAL, 0, 0, RANGEE_MARCHE_GAUCHE},
    };
    for (const CasDepart& c : cas) {
        SCOPED_TRACE("marker " + std::to_string(c.marqueur));
        // A fresh state also puts the name cursor back to the start, which is why every case
        // expects the first name of the list. It empties the lists too, so they are copied after
        // it.
        jeu = EtatJeu{};
        Efface();
        CopieListesNoms();
        Pose(5, 3, {CODE_ENNEMI_3, c.marqueur});
        PlaceEnnemis();
        ASSERT_EQ(jeu.nbEnnemis, 1);
        const Ennemi& e = jeu.ennemis[0];
        EXPECT_EQ(e.type, 3);
        // The type code is in column 5 and its marker in column 6: the enemy stands on the marker.
        EXPECT_EQ(e.x, 6 * TAILLE_CASE);
        EXPECT_EQ(e.y, 3 * TAILLE_CASE);
        EXPECT_EQ(e.dx, c.dx);
        EXPECT_EQ(e.dy, c.dy);
        EXPECT_EQ(e.rangee, c.rangee);
        EXPECT_EQ(e.etat, ENNEMI_PATROUILLE);
        EXPECT_EQ(e.image, 0);
        EXPECT_EQ(e.tempo, 0);
        EXPECT_EQ(e.imageSang, 0);
        EXPECT_EQ(e.nom, Noms(LISTES_NOMS[2]).at(0));
        EXPECT_EQ(jeu.ennemisRestants[2], 1);
    }
}

TEST_F(Table, UnCodeDeTypeEnColonne539PrendLaColonne0DeLaRangeeSuivante) {
    // Pose writes by row-major index: the first code goes to 7 * LARGEUR_NIVEAU + LARGEUR_NIVEAU -
    // 1 and the second to the next index, 8 * LARGEUR_NIVEAU, which is column 0 of row 8.
    Pose(LARGEUR_NIVEAU - 1, 7, {CODE_ENNEMI_2, CODE_VERS_DROITE});
    PlaceEnnemis();
    ASSERT_EQ(jeu.nbEnnemis, 1);
    EXPECT_EQ(jeu.ennemis[0].type, 2);
    EXPECT_EQ(jeu.ennemis[0].x, 0);
    EXPECT_EQ(jeu.ennemis[0].y, 8 * TAILLE_CASE);
    EXPECT_EQ(jeu.ennemis[0].dx, 1);
}

TEST_F(Table, UnMarqueurDeDepartSeulNeDonneRien) {
    Pose(0, 0, {CODE_VERS_DROITE});  // the first cell has no cell before it
    // Whole patrol paths, one across and one down, but with no type code before their start
    // markers.
    Pose(12, 4, {CODE_VERS_DROITE, CODE_CHEMIN_HORIZONTAL, CODE_VERS_GAUCHE});
    PoseColonne(30, 9, {CODE_VERS_BAS, CODE_CHEMIN_VERTICAL, CODE_VERS_HAUT});
    PlaceEnnemis();
    EXPECT_EQ(jeu.nbEnnemis, 0);
    for (int t = 0; t < NB_TYPES_ENNEMIS; ++t) EXPECT_EQ(jeu.ennemisRestants[t], 0);
}

TEST_F(Table, UnCodeDeTypeSuiviDUnAutreFaitUnEnnemiImmobileSurLui) {
    // The middle cell serves twice: it is the cell the first enemy stands on, where it is no start
    // marker and so gives no step, and it is the type code of the second enemy, whose marker is in
    // column 5.
    Pose(3, 1, {CODE_ENNEMI_1, CODE_ENNEMI_2, CODE_VERS_DROITE});
    PlaceEnnemis();
    ASSERT_EQ(jeu.nbEnnemis, 2);
    const Ennemi& immobile = jeu.ennemis[0];
    EXPECT_EQ(immobile.type, 1);
    EXPECT_EQ(immobile.x, 4 * TAILLE_CASE);
    EXPECT_EQ(immobile.dx, 0);
    EXPECT_EQ(immobile.dy, 0);
    EXPECT_EQ(immobile.rangee, RANGEE_MARCHE_GAUCHE);
    const Ennemi& marcheur = jeu.ennemis[1];
    EXPECT_EQ(marcheur.type, 2);
    EXPECT_EQ(marcheur.x, 5 * TAILLE_CASE);
    EXPECT_EQ(marcheur.dx, 1);
    EXPECT_EQ(jeu.ennemisRestants[0], 1);
    EXPECT_EQ(jeu.ennemisRestants[1], 1);
}

TEST_F(Table, UnCodeDeTypeEnDerniereCaseEstCompteSansEnnemi) {
    Pose(LARGEUR_NIVEAU - 1, HAUTEUR_NIVEAU - 1, {CODE_ENNEMI_3});
    PlaceEnnemis();
    EXPECT_EQ(jeu.nbEnnemis, 0);
    EXPECT_EQ(jeu.ennemisRestants[2], 1);
}

// The cells are placed in a different order from the scan, which goes row by row and left to
// right: column 500 of row 2, then columns 2, 20 and 40 of row 5.
TEST_F(Table, LesNomsSuiventLOrdreDuBalayage) {
    Pose(40, 5, {CODE_ENNEMI_1, CODE_VERS_DROITE});
    Pose(2, 5, {CODE_ENNEMI_1, CODE_VERS_DROITE});
    Pose(20, 5, {CODE_ENNEMI_2, CODE_VERS_DROITE});
    Pose(500, 2, {CODE_ENNEMI_1, CODE_VERS_BAS});  // a higher row comes first
    PlaceEnnemis();
    ASSERT_EQ(jeu.nbEnnemis, 4);
    // Each type draws from its own list, so the type 2 enemy found between two of type 1 takes the
    // first type 2 name and uses up none of theirs.
    const std::vector<std::string> type1 = Noms(LISTES_NOMS[0]);
    const std::vector<std::string> type2 = Noms(LISTES_NOMS[1]);
    EXPECT_EQ(jeu.ennemis[0].x, 501 * TAILLE_CASE);
    EXPECT_EQ(jeu.ennemis[0].nom, type1.at(0));
    EXPECT_EQ(jeu.ennemis[1].x, 3 * TAILLE_CASE);
    EXPECT_EQ(jeu.ennemis[1].nom, type1.at(1));
    EXPECT_EQ(jeu.ennemis[2].type, 2);
    EXPECT_EQ(jeu.ennemis[2].nom, type2.at(0));
    EXPECT_EQ(jeu.ennemis[3].x, 41 * TAILLE_CASE);
    EXPECT_EQ(jeu.ennemis[3].nom, type1.at(2));
}

TEST_F(Table, UneListeEpuiseeDonneDesNomsVides) {
    // The final cursor is the index of the terminating null: "Ab!" takes 3 characters and "Cde!" 4
    // more, giving 7, or 6 without the last '!'.
    struct Cas {
        const char* liste;
        int curseurFinal;
    };
    // Well formed, and with its last '!' missing: neither reads past the list.
    for (const Cas& c : {Cas{"Ab!Cde!", 7}, Cas{"Ab!Cde", 6}}) {
        SCOPED_TRACE(c.liste);
        jeu = EtatJeu{};
        Efface();
        // Replaces the type 1 list with a two-name one, after the reset that would have wiped it.
        // The other lists stay empty, which does no harm as only type 1 enemies are placed.
        CopieBornee(jeu.listeNoms[0], c.liste, TAILLE_LISTE_NOMS);
        Pose(10, 1, {CODE_ENNEMI_1, CODE_VERS_DROITE});
        Pose(10, 2, {CODE_ENNEMI_1, CODE_VERS_DROITE});
        Pose(10, 3, {CODE_ENNEMI_1, CODE_VERS_DROITE});
        Pose(10, 4, {CODE_ENNEMI_1, CODE_VERS_DROITE});
        PlaceEnnemis();
        ASSERT_EQ(jeu.nbEnnemis, 4);
        EXPECT_STREQ(jeu.ennemis[0].nom, "Ab");
        EXPECT_STREQ(jeu.ennemis[1].nom, "Cde");
        EXPECT_STREQ(jeu.ennemis[2].nom, "");
        // A second enemy without a name shows that the cursor stays at the end of the list once it
        // gets there.
        EXPECT_STREQ(jeu.ennemis[3].nom, "");
        EXPECT_EQ(jeu.curseurNoms[0], c.curseurFinal);
    }
}

TEST_F(Table, UnNiveauTropPleinGardeLesPremiersEnnemis) {
    constexpr int PAIRES = CAPACITE_ENNEMIS + 5;
    // A hundred pairs to a row, four columns apart, with floor between them so that no marker
    // touches the next type code. The scan meets them in the order of k, so slot n of the table
    // holds pair n.
    for (int k = 0; k < PAIRES; ++k) Pose(4 * (k % 100), 2 * (k / 100), {CODE_ENNEMI_1, CODE_VERS_DROITE});
    PlaceEnnemis();
    EXPECT_EQ(jeu.nbEnnemis, CAPACITE_ENNEMIS);
    // The enemies left to kill are the ones the table holds.
    EXPECT_EQ(jeu.ennemisRestants[0], CAPACITE_ENNEMIS);
    EXPECT_EQ(jeu.ennemisRestants[1], 0);
    const Ennemi& dernier = jeu.ennemis[CAPACITE_ENNEMIS - 1];
    // With 70 slots the last pair kept is k = 69: its type code is in column 276 and its marker in
    // column 277.
    EXPECT_EQ(dernier.x, (4 * ((CAPACITE_ENNEMIS - 1) % 100) + 1) * TAILLE_CASE);
    // 42 names for 70 enemies of type 1: the others have none.
    const std::vector<std::string> type1 = Noms(LISTES_NOMS[0]);
    // With 42 names, the enemy at index 41 gets the last one and the enemy at index 42 the first
    // empty one.
    EXPECT_EQ(jeu.ennemis[type1.size() - 1].nom, type1.back());
    EXPECT_STREQ(jeu.ennemis[type1.size()].nom, "");
    EXPECT_STREQ(dernier.nom, "");
}

// A key or door code and the colour number it must give.
struct CasObjet {
    std::int32_t code;
    int couleur;
};

TEST_F(Table, ClefsEtPortesSeLisentDansLOrdreDuBalayage) {
    // Placed out of scan order on purpose: the keys must come out as row 3 column 1, row 3 column
    // 7, then row 9, and the doors as row 2, then row 4.
    Pose(7, 3, {CODE_CLEF_2});
    Pose(2, 9, {CODE_CLEF_0});
    Pose(1, 3, {CODE_CLEF_3});
    Pose(9, 4, {CODE_PORTE_3});
    Pose(8, 2, {CODE_PORTE_1});
    PlaceClefs();
    PlacePortes();
    ASSERT_EQ(jeu.nbClefs, 3);
    // The fields run colour, y, x, present: the row comes before the column, the reverse of the
    // arguments of Pose.
    const Clef attendues[] = {{3, 3 * TAILLE_CASE, 1 * TAILLE_CASE, 1},
                              {2, 3 * TAILLE_CASE, 7 * TAILLE_CASE, 1},
                              {0, 9 * TAILLE_CASE, 2 * TAILLE_CASE, 1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("key " + std::to_string(i));
        EXPECT_EQ(jeu.clefs[i].couleur, attendues[i].couleur);
        EXPECT_EQ(jeu.clefs[i].y, attendues[i].y);
        EXPECT_EQ(jeu.clefs[i].x, attendues[i].x);
        EXPECT_EQ(jeu.clefs[i].presente, 1);
    }
    ASSERT_EQ(jeu.nbPortes, 2);
    const Porte& haute = jeu.portes[0];
    EXPECT_EQ(haute.couleur, 1);
    EXPECT_EQ(haute.y, 2 * TAILLE_CASE);
    EXPECT_EQ(haute.x, 8 * TAILLE_CASE + 16);  // across the boundary with the next cell
    EXPECT_EQ(haute.etat, PORTE_AU_REPOS);
    EXPECT_EQ(haute.ouverte, 0);
    EXPECT_EQ(haute.pas, 0);
    EXPECT_EQ(haute.tempo, 0);
    EXPECT_EQ(jeu.portes[1].couleur, 3);
    EXPECT_EQ(jeu.portes[1].x, 9 * TAILLE_CASE + 16);
}

TEST_F(Table, CouleurDeChaqueCode) {
    const CasObjet clefs[] = {{CODE_CLEF_0, 0}, {CODE_CLEF_1, 1}, {CODE_CLEF_2, 2}, {CODE_CLEF_3, 3}};
    const CasObjet portes[] = {{CODE_PORTE_0, 0}, {CODE_PORTE_1, 1}, {CODE_PORTE_2, 2}, {CODE_PORTE_3, 3}};
    // Columns grow with i within one row, so the scan finds key i and door i at index i of their
    // tables.
    for (int i = 0; i < 4; ++i) {
        Pose(10 * i, 1, {clefs[i].code});
        Pose(10 * i, 5, {portes[i].code});
    }
    PlaceClefs();
    PlacePortes();
    ASSERT_EQ(jeu.nbClefs, 4);
    ASSERT_EQ(jeu.nbPortes, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(jeu.clefs[i].couleur, clefs[i].couleur);
        EXPECT_EQ(jeu.portes[i].couleur, portes[i].couleur);
    }
}

TEST_F(Table, TropDeClefsEtDePortesGardeLesPremieres) {
    constexpr int TROP = CAPACITE_CLEFS + 5;
    static_assert(CAPACITE_PORTES + 5 == TROP, "the same count serves both tables");
    // One key and one door per column, so slot n of either table must come from column n. The last
    // index checked therefore shows that the first ones were kept, not the last.
    for (int k = 0; k < TROP; ++k) {
        Pose(k, 10, {CODE_CLEF_1});
        Pose(k, 20, {CODE_PORTE_2});
    }
    PlaceClefs();
    PlacePortes();
    EXPECT_EQ(jeu.nbClefs, CAPACITE_CLEFS);
    EXPECT_EQ(jeu.nbPortes, CAPACITE_PORTES);
    EXPECT_EQ(jeu.clefs[CAPACITE_CLEFS - 1].x, (CAPACITE_CLEFS - 1) * TAILLE_CASE);
    EXPECT_EQ(jeu.portes[CAPACITE_PORTES - 1].x, (CAPACITE_PORTES - 1) * TAILLE_CASE + 16);
    // The members after each table are left alone.
    EXPECT_EQ(jeu.clefsTenues[0], 0);
    EXPECT_EQ(jeu.porteTouchee, 0);
}

TEST_F(Table, PrepareNiveauRemetLesCompteursEtLanceLesTroisBalayages) {
    // Stale values put in first, so that the zeros and the small counts expected below can only
    // come from a reset.
    for (int& tenues : jeu.clefsTenues) tenues = 3;
    jeu.nbEnnemis = 9;
    jeu.nbClefs = 9;
    jeu.nbPortes = 9;
    Pose(1, 1, {CODE_ENNEMI_2, CODE_VERS_BAS});
    // Two keys side by side are two objects: unlike an enemy, a key is made from a single cell.
    Pose(5, 5, {CODE_CLEF_1, CODE_CLEF_3});
    Pose(9, 9, {CODE_PORTE_0});
    PrepareNiveau();
    EXPECT_EQ(jeu.nbEnnemis, 1);
    EXPECT_EQ(jeu.ennemis[0].type, 2);
    EXPECT_EQ(jeu.nbClefs, 2);
    EXPECT_EQ(jeu.nbPortes, 1);
    for (int tenues : jeu.clefsTenues) EXPECT_EQ(tenues, 0);
}

// The level the game ships with, over its real layers.
TEST(NiveauLivre, DonneSesEnnemisAvecChaqueNomUneFois) {
    // This test does not use the fixture, so it sets up the state and the code layer itself and
    // does not depend on what an earlier test left in these globals.
    jeu = EtatJeu{};
    couches.codes = CoucheCodes;
    for (int t = 0; t < NB_TYPES_ENNEMIS; ++t) CopieBornee(jeu.listeNoms[t], LISTES_NOMS[t], TAILLE_LISTE_NOMS);
    // The lists must be copied before this call, since the names are handed out while the enemies
    // are placed.
    PrepareNiveau();
    EXPECT_EQ(jeu.nbEnnemis, 63);
    // 42 + 17 + 4 = 63, so every enemy counted as left to kill is also in the table.
    EXPECT_EQ(jeu.ennemisRestants[0], 42);
    EXPECT_EQ(jeu.ennemisRestants[1], 17);
    EXPECT_EQ(jeu.ennemisRestants[2], 4);
    // Names grouped by type, whatever the order. A multiset keeps repeats, so a name given twice
    // or an empty name makes the comparison fail. Each list must therefore hold exactly as many
    // names as the level has enemies of that type: adding an enemy or a name alone breaks this
    // test.
    std::map<int, std::multiset<std::string>> donnes;
    for (int i = 0; i < jeu.nbEnnemis; ++i) donnes[jeu.ennemis[i].type].insert(jeu.ennemis[i].nom);
    for (int t = 1; t <= NB_TYPES_ENNEMIS; ++t) {
        const std::vector<std::string> liste = Noms(LISTES_NOMS[t - 1]);
        EXPECT_EQ(donnes[t], std::multiset<std::string>(liste.begin(), liste.end())) << "type " << t;
    }
    EXPECT_EQ(jeu.nbClefs, 16);
    EXPECT_EQ(jeu.nbPortes, 16);
    int clefs[NB_COULEURS] = {}, portes[NB_COULEURS] = {};
    // The colour is used directly as an index, so it must lie between 0 and NB_COULEURS - 1.
    for (int i = 0; i < jeu.nbClefs; ++i) ++clefs[jeu.clefs[i].couleur];
    for (int i = 0; i < jeu.nbPortes; ++i) ++portes[jeu.portes[i].couleur];
    // 5 + 4 + 4 + 3 = 16, the totals checked above; each colour has as many doors as keys.
    const int parCouleur[NB_COULEURS] = {5, 4, 4, 3};
    for (int c = 0; c < NB_COULEURS; ++c) {
        EXPECT_EQ(clefs[c], parCouleur[c]) << "colour " << c;
        EXPECT_EQ(portes[c], clefs[c]) << "colour " << c;
    }
}

}  // namespace
