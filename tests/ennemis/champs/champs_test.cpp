// The simulator's fields of the enemies, keys and doors: --set reaches every
// member by its name and keeps the indexing ones in range, and the dump lists
// the slots in use, in table order, each field under its name.
#include <gtest/gtest.h>

#include <string>

#include "game/etat_jeu.h"
#include "sim/champs.h"

namespace {

// Folds the two results of RegleChamp into one string: empty when the value was taken, the error
// text when it was refused. The tests therefore compare with "" for both outcomes, and a failed
// check prints the reason. A refusal that left its message empty would count as a success here.
std::string Regle(const char* chemin, const char* valeur) {
    std::string erreur;
    return sim::RegleChamp(chemin, valeur, erreur) ? "" : erreur;
}

// cible points into the global jeu, so the test reads the member itself after the call and does
// not depend on the dump or on a second lookup by name.
struct CasRegle {
    const char* chemin;
    const char* valeur;
    const std::int32_t* cible;
    std::int32_t attendu;
};

TEST(ChampsEnnemis, RegleChaqueMembreParSonNom) {
    jeu = EtatJeu{};
    // Several rows sit on the last accepted value: index 69, type 3, rangee 128, image 7,
    // imageSang 3, porteTouchee 50. The refusal test below tries the next one up (70, 4, 129, 8,
    // 4, 51), so the two tables together pin each of these limits from both sides.
    const CasRegle cas[] = {
        {"ennemis[3].etat", "2", &jeu.ennemis[3].etat, 2},
        {"ennemis[69].type", "3", &jeu.ennemis[69].type, 3},
        {"ennemis[0].y", "5120", &jeu.ennemis[0].y, 5120},
        {"ennemis[0].x", "17000", &jeu.ennemis[0].x, 17000},
        {"ennemis[1].dx", "-1", &jeu.ennemis[1].dx, -1},
        {"ennemis[1].dy", "1", &jeu.ennemis[1].dy, 1},
        {"ennemis[2].rangee", "128", &jeu.ennemis[2].rangee, 128},
        {"ennemis[2].image", "7", &jeu.ennemis[2].image, 7},
        {"ennemis[2].tempo", "4", &jeu.ennemis[2].tempo, 4},
        {"ennemis[2].imageSang", "3", &jeu.ennemis[2].imageSang, 3},
        {"ennemis[2].tempoSang", "20", &jeu.ennemis[2].tempoSang, 20},
        {"ennemisRestants[1]", "9", &jeu.ennemisRestants[1], 9},
        {"clefs[4].couleur", "3", &jeu.clefs[4].couleur, 3},
        {"clefs[4].y", "64", &jeu.clefs[4].y, 64},
        {"clefs[4].x", "96", &jeu.clefs[4].x, 96},
        {"clefs[4].presente", "0", &jeu.clefs[4].presente, 0},
        {"clefsTenues[2]", "1", &jeu.clefsTenues[2], 1},
        {"portes[0].couleur", "1", &jeu.portes[0].couleur, 1},
        {"portes[0].y", "100", &jeu.portes[0].y, 100},
        {"portes[0].x", "48", &jeu.portes[0].x, 48},
        {"portes[0].etat", "2", &jeu.portes[0].etat, 2},
        {"portes[0].ouverte", "1", &jeu.portes[0].ouverte, 1},
        {"portes[0].pas", "50", &jeu.portes[0].pas, 50},
        {"portes[0].tempo", "1", &jeu.portes[0].tempo, 1},
        {"porteTouchee", "50", &jeu.porteTouchee, 50},
    };
    // The state is not reset between rows. That works because each row writes a member of its own,
    // so no row can pass on a value left by another.
    for (const CasRegle& c : cas) {
        EXPECT_EQ(Regle(c.chemin, c.valeur), "") << c.chemin;
        EXPECT_EQ(*c.cible, c.attendu) << c.chemin;
    }
    // The name is text and does not fit the table of integer pointers. The space checks that the
    // value is taken whole.
    EXPECT_EQ(Regle("ennemis[5].nom", "Zoe B"), "");
    EXPECT_STREQ(jeu.ennemis[5].nom, "Zoe B");
    // Without an index the path means the whole array, filled from a comma-separated list. The
    // fourth value must land at index 3.
    EXPECT_EQ(Regle("clefsTenues", "1,2,3,4"), "");
    EXPECT_EQ(jeu.clefsTenues[3], 4);
}

TEST(ChampsEnnemis, RefuseCeQuiSortiraitDesTables) {
    jeu = EtatJeu{};
    const char* refuses[][2] = {
        {"ennemis[70].x", "1"},       {"ennemis[0].type", "0"},    {"ennemis[0].type", "4"},
        {"ennemis[0].rangee", "129"}, {"ennemis[0].image", "8"},   {"ennemis[0].imageSang", "4"},
        {"clefs[50].x", "1"},         {"clefs[0].couleur", "4"},   {"portes[0].couleur", "-1"},
        {"portes[50].y", "1"},        {"clefsTenues[4]", "1"},     {"ennemisRestants[3]", "1"},
        {"porteTouchee", "51"},       {"ennemis[0].vitesse", "1"}, {"ennemis[0].x", "-1"},
        {"ennemis[0].y", "5121"},
    };
    for (const auto& r : refuses) EXPECT_NE(Regle(r[0], r[1]), "") << r[0] << "=" << r[1];
    // Built from TAILLE_NOM, so the refused length follows the constant if it changes.
    EXPECT_NE(Regle("ennemis[0].nom", std::string(TAILLE_NOM, 'a').c_str()), "");
    // A refused value must not be written either: type 4 and couleur 4 were both tried on slot 0,
    // which still holds the zeros of the fresh state.
    EXPECT_EQ(jeu.ennemis[0].type, 0);
    EXPECT_EQ(jeu.clefs[0].couleur, 0);
}

TEST(ChampsEnnemis, LeDumpDonneLesEmplacementsUtilisesDansLOrdre) {
    jeu = EtatJeu{};
    // The count decides how many slots the dump lists: with 2, slots 0 and 1 appear and the rest
    // of the table stays out.
    jeu.nbEnnemis = 2;
    // The initialisers are positional and y comes before x: this enemy is at y 64, x 96.
    jeu.ennemis[0] = Ennemi{2, 64, 96, 1, 0, 8, 3, 4, 1, 0, 0, "Ab"};
    jeu.ennemis[1] = Ennemi{3, 1, 2, 0, -1, 16, 0, 0, 0, 2, 5, "Cd \"e\""};
    jeu.ennemisRestants[1] = 1;
    jeu.nbClefs = 1;
    jeu.clefs[0] = Clef{2, 32, 64, 1};
    jeu.clefsTenues[3] = 2;
    jeu.nbPortes = 1;
    jeu.portes[0] = Porte{1, 300, 400, 2, 0, 7, 1};
    jeu.porteTouchee = 1;
    std::string ligne;
    sim::EcrisEtat(0, ligne);
    // Each list is matched up to its closing bracket, so one slot too many would break the match.
    // ennemisRestants and clefsTenues have no count and are expected whole, zeros included.
    const char* attendus[] = {
        "\"ennemis\":[{\"type\":2,\"y\":64,\"x\":96,\"dx\":1,\"dy\":0,\"rangee\":8,\"image\":3,\"tempo\":4,"
        "\"etat\":1,\"imageSang\":0,\"tempoSang\":0,\"nom\":\"Ab\"},{\"type\":3,\"y\":1,\"x\":2,\"dx\":0,"
        "\"dy\":-1,\"rangee\":16,\"image\":0,\"tempo\":0,\"etat\":0,\"imageSang\":2,\"tempoSang\":5,"
        "\"nom\":\"Cd \\\"e\\\"\"}]",
        "\"ennemisRestants\":[0,1,0]",
        "\"clefs\":[{\"couleur\":2,\"y\":32,\"x\":64,\"presente\":1}]",
        "\"clefsTenues\":[0,0,0,2]",
        "\"portes\":[{\"couleur\":1,\"y\":300,\"x\":400,\"etat\":2,\"ouverte\":0,\"pas\":7,\"tempo\":1}]",
        "\"porteTouchee\":1",
    };
    for (const char* a : attendus) EXPECT_NE(ligne.find(a), std::string::npos) << a << "\nin " << ligne;
}

}  // namespace
