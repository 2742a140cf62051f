// Keys and doors in play: the pick-up range, several keys in one frame, the
// unlocking with and without a key, one key for a door however often it is
// bumped, the 101 steps of the opening in 202 frames with the door's box
// moving up, and the last door to push the ball back being the one that
// opens.
#include <string>

#include "ennemis_essai.h"
#include "game/boule.h"
#include "game/clefs_portes.h"
#include "game/ressources.h"
#include "sons_essai.h"

namespace {

constexpr int CX = 50 * TAILLE_CASE;
constexpr int CY = 50 * TAILLE_CASE;
constexpr int COTE_PETITE_BOULE = 46;

class ClefsPortes : public EnnemisEssai {
protected:
    SonsEssai sons;

    static int AjouteClef(int couleur, int x, int y) {
        Clef& c = jeu.clefs[jeu.nbClefs];
        c = Clef{couleur, y, x, 1};
        return jeu.nbClefs++;
    }
    static int AjoutePorte(int couleur, int x, int y) {
        Porte& p = jeu.portes[jeu.nbPortes];
        p = Porte{couleur, y, x, PORTE_AU_REPOS, 0, 0, 0};
        return jeu.nbPortes++;
    }
    // The smallest ball, its top at y, rolling right at 3 pixels a frame,
    // 2 pixels into the left face of a box whose left edge is x.
    static void PousseContre(int x, double y) {
        PoseBoule(x - COTE_PETITE_BOULE + 2, y, 0);
        jeu.boule.vitesse = Vecteur(3, 0);
    }
};

struct CasPrise {
    double bx;  // relative to the key's x; the ball's top is level with the key's cell
    bool prise;
};

TEST_F(ClefsPortes, UneClefSePrendQuandLaBouleAtteintSonCarre) {
    const CasPrise cas[] = {{-26, true}, {-26.5, false}, {0, true}, {20, true}, {20.5, false}};
    for (const CasPrise& c : cas) {
        SCOPED_TRACE(std::to_string(c.bx));
        jeu.nbClefs = 0;
        jeu.clefsTenues[1] = 0;
        const int i = AjouteClef(1, CX, CY);
        PoseBoule(CX + c.bx, CY, 0);
        sons.Oublie();
        RamasseClefs();
        EXPECT_EQ(jeu.clefs[i].presente, c.prise ? 0 : 1);
        EXPECT_EQ(jeu.clefsTenues[1], c.prise ? 1 : 0);
        EXPECT_EQ(sons.Joues(ressources.sonClic), c.prise ? 1 : 0);
        // A key is taken once.
        RamasseClefs();
        EXPECT_EQ(jeu.clefsTenues[1], c.prise ? 1 : 0);
    }
}

TEST_F(ClefsPortes, PlusieursClefsDansLaMemeTrame) {
    AjouteClef(2, CX, CY);
    AjouteClef(0, CX + 10, CY);
    AjouteClef(2, CX, CY + 10);
    AjouteClef(3, CX + 500, CY);  // out of reach
    PoseBoule(CX, CY, 0);
    GereClefsPortes();
    EXPECT_EQ(jeu.clefsTenues[0], 1);
    EXPECT_EQ(jeu.clefsTenues[1], 0);
    EXPECT_EQ(jeu.clefsTenues[2], 2);
    EXPECT_EQ(jeu.clefsTenues[3], 0);
    EXPECT_EQ(jeu.clefs[3].presente, 1);
    EXPECT_EQ(sons.Joues(ressources.sonClic), 3);
}

struct CasPorte {
    const char* quoi;
    int tenues[NB_COULEURS];
    int etat;
    int tenuesApres[NB_COULEURS];
};

TEST_F(ClefsPortes, UnePorteSOuvreAvecUneClefDeSaCouleur) {
    const CasPorte cas[] = {
        {"no key", {0, 0, 0, 0}, PORTE_AU_REPOS, {0, 0, 0, 0}},
        {"keys of the other colours", {1, 1, 0, 1}, PORTE_AU_REPOS, {1, 1, 0, 1}},
        {"two keys of its colour", {0, 0, 2, 0}, PORTE_S_OUVRE, {0, 0, 1, 0}},
    };
    for (const CasPorte& c : cas) {
        SCOPED_TRACE(c.quoi);
        jeu.nbPortes = 0;
        const int d = AjoutePorte(2, CX + 16, CY);
        for (int k = 0; k < NB_COULEURS; ++k) jeu.clefsTenues[k] = c.tenues[k];
        PousseContre(CX + 16, CY + 20);
        HeurtePortes();
        EXPECT_EQ(jeu.porteTouchee, d + 1);
        EXPECT_DOUBLE_EQ(jeu.boule.position.x, CX + 16 - COTE_PETITE_BOULE);  // solid either way
        EXPECT_EQ(jeu.portes[d].etat, c.etat);
        for (int k = 0; k < NB_COULEURS; ++k) EXPECT_EQ(jeu.clefsTenues[k], c.tenuesApres[k]) << "colour " << k;
    }
}

TEST_F(ClefsPortes, HeurterUnePorteQuiSOuvreOuOuverteNeCouteRien) {
    const int d = AjoutePorte(0, CX + 16, CY);
    jeu.clefsTenues[0] = 2;
    PousseContre(CX + 16, CY + 20);
    HeurtePortes();
    ASSERT_EQ(jeu.portes[d].etat, PORTE_S_OUVRE);
    for (int trame = 0; trame < 10; ++trame) AvancePortes();
    PousseContre(CX + 16, CY + 20);
    HeurtePortes();
    EXPECT_EQ(jeu.porteTouchee, d + 1);
    EXPECT_EQ(jeu.clefsTenues[0], 1);
    // Open: still there, still solid, never opens again.
    for (int trame = 0; trame < 300; ++trame) AvancePortes();
    ASSERT_EQ(jeu.portes[d].ouverte, 1);
    PousseContre(CX + 16, jeu.portes[d].y + 20);
    HeurtePortes();
    EXPECT_EQ(jeu.porteTouchee, d + 1);
    EXPECT_EQ(jeu.portes[d].etat, PORTE_AU_REPOS);
    EXPECT_EQ(jeu.clefsTenues[0], 1);
}

TEST_F(ClefsPortes, LaPorteMonteDe101PixelsEn202Trames) {
    const int d = AjoutePorte(3, CX + 16, CY);
    const Porte& p = jeu.portes[d];
    jeu.clefsTenues[3] = 1;
    PousseContre(CX + 16, CY + 20);
    HeurtePortes();
    ASSERT_EQ(p.etat, PORTE_S_OUVRE);
    for (int trame = 1; trame <= 202; ++trame) {
        GereClefsPortes();
        ASSERT_EQ(p.y, CY - trame / 2) << "frame " << trame;
        // The door sound comes with the first pixel, in the second frame.
        ASSERT_EQ(sons.Joues(ressources.sonPorte), trame >= 2 ? 1 : 0) << "frame " << trame;
        if (trame < 202) {
            ASSERT_EQ(p.etat, PORTE_S_OUVRE) << "frame " << trame;
            ASSERT_EQ(p.pas, trame / 2) << "frame " << trame;
        }
    }
    EXPECT_EQ(p.etat, PORTE_AU_REPOS);
    EXPECT_EQ(p.ouverte, 1);
    EXPECT_EQ(p.pas, 0);
    EXPECT_EQ(p.tempo, 0);
    EXPECT_EQ(p.x, CX + 16);
    for (int trame = 0; trame < 10; ++trame) GereClefsPortes();
    EXPECT_EQ(p.y, CY - 101);
}

TEST_F(ClefsPortes, LaBoiteDeLaPorteMonteAvecElle) {
    const int d = AjoutePorte(1, CX + 16, CY);
    jeu.clefsTenues[1] = 1;
    PousseContre(CX + 16, CY + 20);
    HeurtePortes();
    for (int trame = 0; trame < 100; ++trame) AvancePortes();
    ASSERT_EQ(jeu.portes[d].y, CY - 50);  // its bottom edge is now at CY + 46
    // A ball whose top is below the bottom edge rolls on under it...
    PousseContre(CX + 16, CY + 46.5);
    jeu.porteTouchee = 7;
    HeurtePortes();
    EXPECT_EQ(jeu.porteTouchee, 0);
    EXPECT_DOUBLE_EQ(jeu.boule.position.x, CX + 16 - COTE_PETITE_BOULE + 2);
    // ...one that still reaches it is pushed back.
    PousseContre(CX + 16, CY + 40);
    HeurtePortes();
    EXPECT_EQ(jeu.porteTouchee, d + 1);
    EXPECT_DOUBLE_EQ(jeu.boule.position.x, CX + 16 - COTE_PETITE_BOULE);
}

TEST_F(ClefsPortes, SeuleLaDernierePorteQuiRepousseSOuvre) {
    // The ball rolls down-right into the left face of door 0 and the top of door 1.
    const int d0 = AjoutePorte(0, CX + 44, CY - 40);
    const int d1 = AjoutePorte(1, CX, CY + 44);
    jeu.clefsTenues[0] = 1;
    jeu.clefsTenues[1] = 1;
    PoseBoule(CX, CY, 0);
    jeu.boule.vitesse = Vecteur(3, 3);
    HeurtePortes();
    EXPECT_EQ(jeu.porteTouchee, d1 + 1);
    EXPECT_EQ(jeu.portes[d0].etat, PORTE_AU_REPOS);
    EXPECT_EQ(jeu.portes[d1].etat, PORTE_S_OUVRE);
    EXPECT_EQ(jeu.clefsTenues[0], 1);
    EXPECT_EQ(jeu.clefsTenues[1], 0);
}

// The shipped level holds one key for every door.
TEST(NiveauLivreClefs, ToutesLesClefsOuvrentToutesLesPortes) {
    jeu = EtatJeu{};
    couches.codes = CoucheCodes;
    PlaceClefs();
    PlacePortes();
    ASSERT_GT(jeu.nbClefs, 0);
    for (int i = 0; i < jeu.nbClefs; ++i) {
        jeu.boule.position = Vecteur(jeu.clefs[i].x, jeu.clefs[i].y);
        jeu.boule.taille = Vecteur(COTE_PETITE_BOULE, COTE_PETITE_BOULE);
        RamasseClefs();
    }
    for (int i = 0; i < jeu.nbPortes; ++i) {
        jeu.boule.position = Vecteur(jeu.portes[i].x - COTE_PETITE_BOULE + 2, jeu.portes[i].y + 20);
        jeu.boule.vitesse = Vecteur(3, 0);
        HeurtePortes();
        EXPECT_EQ(jeu.portes[i].etat, PORTE_S_OUVRE) << "door " << i;
    }
    for (int k = 0; k < NB_COULEURS; ++k) EXPECT_EQ(jeu.clefsTenues[k], 0) << "colour " << k;
}

}  // namespace
