// The enemies' frame pass: patrols turning on their markers, the walk, shot
// and blood animations, the row an enemy walks in after a shot, the crushing
// by the ball with the way the body lies, protection, and the ending one
// frame after the last death.
#include <atomic>
#include <string>
#include <vector>

#include "engine/window.h"
#include "ennemis_essai.h"
#include "game/ennemis.h"
#include "game/ressources.h"
#include "sons_essai.h"

namespace {

constexpr int EX = 50 * TAILLE_CASE;
constexpr int EY = 50 * TAILLE_CASE;
// Where no enemy of these tests can see or touch the ball.
constexpr double LOIN_X = 500 * TAILLE_CASE;
constexpr double LOIN_Y = 150 * TAILLE_CASE;

class Patrouille : public EnnemisEssai {
protected:
    Patrouille() {
        CopieListesNoms();
        PoseBoule(LOIN_X, LOIN_Y);
    }
    SonsEssai sons;
};

struct CasAllerRetour {
    const char* quoi;
    bool vertical;
};

TEST_F(Patrouille, UnePatrouilleFaitDemiTourSurSesMarqueurs) {
    // Start marker in cell 11 (row or column), far marker in cell 15.
    constexpr int DEBUT = 11, FIN = 15, AUTRE = 5;
    for (const CasAllerRetour& c : {CasAllerRetour{"horizontal", false}, CasAllerRetour{"vertical", true}}) {
        SCOPED_TRACE(c.quoi);
        jeu = EtatJeu{};
        Efface();
        CopieListesNoms();
        PoseBoule(LOIN_X, LOIN_Y);
        if (c.vertical) {
            Pose(AUTRE - 1, DEBUT, {CODE_ENNEMI_1, CODE_VERS_BAS});
            PoseColonne(AUTRE, DEBUT + 1,
                        {CODE_CHEMIN_VERTICAL, CODE_CHEMIN_VERTICAL, CODE_CHEMIN_VERTICAL, CODE_VERS_HAUT});
        } else {
            Pose(DEBUT - 1, AUTRE,
                 {CODE_ENNEMI_1, CODE_VERS_DROITE, CODE_CHEMIN_HORIZONTAL, CODE_CHEMIN_HORIZONTAL,
                  CODE_CHEMIN_HORIZONTAL, CODE_VERS_GAUCHE});
        }
        PlaceEnnemis();
        ASSERT_EQ(jeu.nbEnnemis, 1);
        const Ennemi& e = jeu.ennemis[0];
        auto le_long = [&] { return c.vertical ? e.y : e.x; };
        auto en_travers = [&] { return c.vertical ? e.x : e.y; };
        auto pas = [&] { return c.vertical ? e.dy : e.dx; };
        const int allerRangee = c.vertical ? RANGEE_MARCHE_BAS : RANGEE_MARCHE_DROITE;
        const int retourRangee = c.vertical ? RANGEE_MARCHE_HAUT : RANGEE_MARCHE_GAUCHE;

        // Out until the corner enters the far marker's cell...
        const int loin = FIN * TAILLE_CASE, pres = DEBUT * TAILLE_CASE + TAILLE_CASE - 1;
        int trames = 0;
        while (le_long() < loin && trames < 1000) {
            GereEnnemis();
            ++trames;
        }
        EXPECT_EQ(trames, loin - DEBUT * TAILLE_CASE);
        EXPECT_EQ(le_long(), loin);
        EXPECT_EQ(pas(), -1);
        EXPECT_EQ(e.rangee, retourRangee);
        // ...back until it is about to leave the start marker's cell...
        GereEnnemis();
        EXPECT_EQ(le_long(), loin - 1);
        trames = 0;
        while (le_long() > pres && trames < 1000) {
            GereEnnemis();
            ++trames;
        }
        EXPECT_EQ(le_long(), pres);
        EXPECT_EQ(pas(), 1);
        EXPECT_EQ(e.rangee, allerRangee);
        // ...and out again, never leaving its line.
        GereEnnemis();
        EXPECT_EQ(le_long(), pres + 1);
        EXPECT_EQ(en_travers(), AUTRE * TAILLE_CASE);
    }
}

TEST_F(Patrouille, LaMarcheChangeDImageToutesLesCinqTrames) {
    Pose(20, 20, {CODE_ENNEMI_2, CODE_SOL});  // no start marker: walks on the spot
    PlaceEnnemis();
    const Ennemi& e = jeu.ennemis[0];
    for (int trame = 1; trame <= 61; ++trame) {
        GereEnnemis();
        ASSERT_EQ(e.image, trame / 5 % 6) << "frame " << trame;
        ASSERT_EQ(e.tempo, trame % 5) << "frame " << trame;
        ASSERT_EQ(e.x, 21 * TAILLE_CASE);
        ASSERT_EQ(e.rangee, RANGEE_MARCHE_GAUCHE);
    }
}

TEST_F(Patrouille, UnTirDure21A25TramesEtSonneAuDeuxiemeDessin) {
    for (int tempoDeDepart = 0; tempoDeDepart <= 4; ++tempoDeDepart) {
        SCOPED_TRACE("tempo " + std::to_string(tempoDeDepart));
        jeu.nbEnnemis = 0;
        const int i = AjouteEnnemi(EX, EY, RANGEE_TIR_DROITE, 1, 0);
        Pose(EX / TAILLE_CASE, EY / TAILLE_CASE, {CODE_CHEMIN_HORIZONTAL});
        Ennemi& e = jeu.ennemis[i];
        e.etat = ENNEMI_TIR;
        e.tempo = tempoDeDepart;
        sons.Oublie();
        int trames = 0, trameDuCoup = 0;
        while (e.etat == ENNEMI_TIR && trames < 100) {
            GereEnnemis();
            ++trames;
            if (trameDuCoup == 0 && sons.Joues(ressources.sonPan) > 0) trameDuCoup = trames;
            if (e.etat == ENNEMI_TIR) {
                ASSERT_EQ(e.x, EX) << "stands still while shooting";
            }
        }
        EXPECT_EQ(trames, 25 - tempoDeDepart);
        EXPECT_EQ(trameDuCoup, 5 - tempoDeDepart);
        EXPECT_EQ(sons.Joues(ressources.sonPan), 1);
        EXPECT_EQ(e.image, 0);
        EXPECT_EQ(e.rangee, RANGEE_MARCHE_DROITE);
    }
}

struct CasReprise {
    std::int32_t code;
    int dx, dy;
    int rangee;  // walking row after the shot
};

TEST_F(Patrouille, ApresUnTirLaRangeeSeChoisitSurLaCaseDuCoeur) {
    // The enemy's corner and its core (x + 20, y + 20) lie in different cells:
    // only the core's cell may decide.
    constexpr int X = EX - 10, Y = EY - 10;
    const CasReprise cas[] = {
        {CODE_CHEMIN_VERTICAL, 0, 1, RANGEE_MARCHE_BAS},
        {CODE_CHEMIN_VERTICAL, 0, -1, RANGEE_MARCHE_HAUT},
        {CODE_VERS_HAUT, 0, 1, RANGEE_MARCHE_BAS},
        {CODE_VERS_BAS, 0, -1, RANGEE_MARCHE_HAUT},
        {CODE_CHEMIN_HORIZONTAL, 1, 0, RANGEE_MARCHE_DROITE},
        {CODE_CHEMIN_HORIZONTAL, -1, 0, RANGEE_MARCHE_GAUCHE},
        {CODE_VERS_DROITE, -1, 0, RANGEE_MARCHE_GAUCHE},
        {CODE_VERS_GAUCHE, 1, 0, RANGEE_MARCHE_DROITE},
        {CODE_DIAGONALE_DESCENDANTE, 1, 1, RANGEE_MARCHE_BAS_DROITE},
        {CODE_DIAGONALE_DESCENDANTE, -1, -1, RANGEE_MARCHE_HAUT_GAUCHE},
        {CODE_VERS_HAUT_GAUCHE, 1, 1, RANGEE_MARCHE_BAS_DROITE},
        {CODE_VERS_BAS_DROITE, -1, -1, RANGEE_MARCHE_HAUT_GAUCHE},
        {CODE_TROU, -1, 1, RANGEE_MARCHE_BAS_GAUCHE},
        {CODE_TROU, 1, -1, RANGEE_MARCHE_HAUT_DROITE},
        {CODE_VERS_HAUT_DROITE, -1, 1, RANGEE_MARCHE_BAS_GAUCHE},
        {CODE_VERS_BAS_GAUCHE, 1, -1, RANGEE_MARCHE_HAUT_DROITE},
        // Off any path the shooting row stays.
        {CODE_SOL, 1, 0, RANGEE_TIR_HAUT},
        {CODE_MUR, 0, 1, RANGEE_TIR_HAUT},
        {CODE_CROISSANCE, 0, -1, RANGEE_TIR_HAUT},
    };
    for (const CasReprise& c : cas) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " dx " + std::to_string(c.dx) + " dy " + std::to_string(c.dy));
        jeu.nbEnnemis = 0;
        const int i = AjouteEnnemi(X, Y, RANGEE_TIR_HAUT, c.dx, c.dy);
        Pose((X + 20) / TAILLE_CASE, (Y + 20) / TAILLE_CASE, {c.code});
        Ennemi& e = jeu.ennemis[i];
        e.etat = ENNEMI_TIR;
        e.image = 4;
        e.tempo = 4;
        AnimeTir(i);
        EXPECT_EQ(e.etat, ENNEMI_PATROUILLE);
        EXPECT_EQ(e.rangee, c.rangee);
        EXPECT_EQ(e.dx, c.dx);
        EXPECT_EQ(e.dy, c.dy);
    }
}

TEST_F(Patrouille, HorsDeToutCheminLEnnemiGardeSaRangeeDeTirEtNeGuettePlus) {
    const int i = AjouteEnnemi(EX, EY, RANGEE_TIR_DROITE, 1, 0);
    Ennemi& e = jeu.ennemis[i];
    e.etat = ENNEMI_TIR;
    e.image = 4;
    e.tempo = 4;
    GereEnnemis();  // the shot ends on plain floor
    ASSERT_EQ(e.etat, ENNEMI_PATROUILLE);
    ASSERT_EQ(e.rangee, RANGEE_TIR_DROITE);
    PoseBoule(EX + 100, EY);  // well in sight of a right walker
    for (int trame = 0; trame < 10; ++trame) GereEnnemis();
    EXPECT_EQ(e.etat, ENNEMI_PATROUILLE);
    EXPECT_EQ(e.x, EX + 10);
    EXPECT_EQ(jeu.boule.niveau, NB_TAILLES_BOULE - 1);
    // A marker gives it a walking row again, and its sight back.
    Pose((e.x + 1) / TAILLE_CASE + 1, EY / TAILLE_CASE, {CODE_VERS_DROITE});
    PoseBoule(EX + 160, EY);
    for (int trame = 0; trame < 40 && e.etat == ENNEMI_PATROUILLE; ++trame) GereEnnemis();
    EXPECT_EQ(e.etat, ENNEMI_TIR);
    EXPECT_EQ(e.rangee, RANGEE_TIR_DROITE);
    EXPECT_EQ(jeu.boule.niveau, NB_TAILLES_BOULE - 2);
}

struct CasMort {
    const char* quoi;
    double dx, dy;  // the ball's last displacement
    int image;      // frame of the dead row
};

TEST_F(Patrouille, LeCorpsTombeDansLeSensDeLaBoule) {
    const CasMort cas[] = {
        {"up", 0, -3, 0},        {"up-right", 3, -3, 1}, {"right", 3, 0, 2},
        {"down-right", 3, 3, 3}, {"down", 0, 3, 4},      {"down-left", -3, 3, 5},
        {"left", -3, 0, 6},      {"up-left", -3, -3, 7}, {"still", 0, 0, 2},
    };
    for (const CasMort& c : cas) {
        SCOPED_TRACE(c.quoi);
        jeu.nbEnnemis = 0;
        jeu.ennemisRestants[1] = 5;
        const int i = AjouteEnnemi(EX, EY, RANGEE_MARCHE_DROITE, 1, 0, 2);
        jeu.ennemis[i].tempoSang = 7;
        PoseBoule(EX + 7, EY + 7, 0);
        jeu.boule.deplacement = Vecteur(c.dx, c.dy);
        sons.Oublie();
        TesteContact(i);
        const Ennemi& e = jeu.ennemis[i];
        EXPECT_EQ(e.etat, ENNEMI_MORT);
        EXPECT_EQ(e.rangee, RANGEE_MORT);
        EXPECT_EQ(e.image, c.image);
        EXPECT_EQ(e.tempoSang, 0);
        EXPECT_EQ(jeu.ennemisRestants[1], 5);  // AjouteEnnemi counted it: 5 + 1 - 1
        EXPECT_EQ(sons.Joues(ressources.sonMort), 1);
        EXPECT_EQ(sons.Total(), 1);
    }
}

struct CasContact {
    double bx, by;  // ball of side 46, relative to the enemy
    bool tue;
};

TEST_F(Patrouille, LaBouleEcraseEnTouchantLeCoeur) {
    // The ball's box taken 10 pixels inside must reach the core square
    // (x + 20, y + 20, 20 x 20): bx from x - 16 to x + 30, the same for by.
    const CasContact cas[] = {
        {-16, 0, true}, {-16.5, 0, false}, {30, 0, true}, {30.5, 0, false},
        {0, -16, true}, {0, -16.5, false}, {0, 30, true}, {0, 30.5, false},
    };
    for (const CasContact& c : cas) {
        SCOPED_TRACE(std::to_string(c.bx) + ", " + std::to_string(c.by));
        jeu.nbEnnemis = 0;
        const int i = AjouteEnnemi(EX, EY, RANGEE_MARCHE_BAS);
        PoseBoule(EX + c.bx, EY + c.by, 0);
        jeu.boule.protection = 60;  // protection does not save an enemy
        TesteContact(i);
        EXPECT_EQ(jeu.ennemis[i].etat, c.tue ? ENNEMI_MORT : ENNEMI_PATROUILLE);
    }
}

TEST_F(Patrouille, SousProtectionPersonneNeTireMaisLesTirsSeFinissent) {
    const int guetteur = AjouteEnnemi(EX, EY, RANGEE_MARCHE_DROITE);
    const int tireur = AjouteEnnemi(EX + 1000, EY, RANGEE_TIR_GAUCHE);
    jeu.ennemis[tireur].etat = ENNEMI_TIR;
    PoseBoule(EX + 100, EY);
    jeu.boule.protection = 30;
    GereEnnemis();
    EXPECT_EQ(jeu.ennemis[guetteur].etat, ENNEMI_PATROUILLE);
    EXPECT_EQ(jeu.ennemis[tireur].etat, ENNEMI_TIR);
    EXPECT_EQ(jeu.ennemis[tireur].tempo, 1);
    for (int trame = 1; trame < 25; ++trame) GereEnnemis();
    EXPECT_EQ(jeu.ennemis[tireur].etat, ENNEMI_PATROUILLE);
    EXPECT_EQ(jeu.ennemis[guetteur].etat, ENNEMI_PATROUILLE);
    EXPECT_EQ(jeu.boule.niveau, NB_TAILLES_BOULE - 1);
}

TEST_F(Patrouille, SeulLePremierQuiVoitLaBouleTire) {
    const int premier = AjouteEnnemi(EX, EY, RANGEE_MARCHE_DROITE);
    const int second = AjouteEnnemi(EX + 200, EY, RANGEE_MARCHE_GAUCHE);
    PoseBoule(EX + 100, EY);
    GereEnnemis();
    EXPECT_EQ(jeu.ennemis[premier].etat, ENNEMI_TIR);
    EXPECT_EQ(jeu.ennemis[second].etat, ENNEMI_PATROUILLE);
    EXPECT_EQ(jeu.boule.niveau, NB_TAILLES_BOULE - 2);
    EXPECT_DOUBLE_EQ(jeu.boule.vitesse.x, 8.0);
}

TEST_F(Patrouille, UnTireurEcraseMeurtAussitot) {
    const int i = AjouteEnnemi(EX, EY, RANGEE_TIR_BAS);
    Ennemi& e = jeu.ennemis[i];
    e.etat = ENNEMI_TIR;
    e.image = 2;
    PoseBoule(EX + 7, EY + 7, 0);
    GereEnnemis();
    EXPECT_EQ(e.etat, ENNEMI_MORT);
    EXPECT_EQ(e.rangee, RANGEE_MORT);
    EXPECT_EQ(jeu.ennemisRestants[0], 0);
}

TEST_F(Patrouille, LeSangSEtendEnTroisPasPuisSArrete) {
    const int i = AjouteEnnemi(EX, EY, RANGEE_MORT);
    Ennemi& e = jeu.ennemis[i];
    e.etat = ENNEMI_MORT;
    e.image = 4;
    // The ending starts in every frame here (all enemies dead): let it return.
    tessil::quitRequested = true;
    for (int trame = 1; trame <= 100; ++trame) {
        AnimeSang(i);
        ASSERT_EQ(e.imageSang, trame < 21 ? 0 : trame < 42 ? 1 : trame < 63 ? 2 : 3) << "step " << trame;
    }
    GereEnnemis();  // the frame pass steps it too, and leaves the body as it lies
    EXPECT_EQ(e.imageSang, 3);
    EXPECT_EQ(e.tempoSang, 101 % 21);
    EXPECT_EQ(e.rangee + e.image, RANGEE_MORT + 4);
    EXPECT_EQ(e.x, EX);
    tessil::quitRequested = false;
}

// The ending runs its own loop until the quit flag: set, it returns at once
// and leaves its mark in jeu.boucle.
class Fin : public Patrouille {
protected:
    Fin() {
        jeu.boucle = Boucle::Jeu;
        tessil::quitRequested = true;
    }
    ~Fin() override { tessil::quitRequested = false; }
};

TEST_F(Fin, LaFinVientUneTrameApresLaDerniereMort) {
    const int mort = AjouteEnnemi(EX + 500, EY, RANGEE_MORT);
    jeu.ennemis[mort].etat = ENNEMI_MORT;
    const int dernier = AjouteEnnemi(EX, EY, RANGEE_MARCHE_BAS);
    PoseBoule(EX + 7, EY + 7, 0);
    GereEnnemis();
    ASSERT_EQ(jeu.ennemis[dernier].etat, ENNEMI_MORT);
    EXPECT_EQ(jeu.boucle, Boucle::Jeu);
    GereEnnemis();
    EXPECT_EQ(jeu.boucle, Boucle::Fin);
}

TEST_F(Fin, TantQuUnEnnemiVitLaFinNeVientPas) {
    const int mort = AjouteEnnemi(EX + 500, EY, RANGEE_MORT);
    jeu.ennemis[mort].etat = ENNEMI_MORT;
    AjouteEnnemi(EX, EY, RANGEE_MARCHE_BAS);
    for (int trame = 0; trame < 100; ++trame) GereEnnemis();
    EXPECT_EQ(jeu.boucle, Boucle::Jeu);
}

TEST_F(Fin, SansEnnemiLaFinVientDesLaPremiereTrame) {
    GereEnnemis();
    EXPECT_EQ(jeu.boucle, Boucle::Fin);
}

}  // namespace
