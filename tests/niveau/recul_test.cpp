// A shot's throw: how far a ball hit at 8 pixels a frame travels while the
// player steers against it, and which pits it still reaches.
#include <gtest/gtest.h>

#include <vector>

#include "couche_du_jeu.h"
#include "engine/keyboard.h"
#include "game/boule.h"
#include "game/etat_jeu.h"
#include "game/tailles_boule.h"
#include "game/touches.h"
#include "recul.h"

using namespace niveau;

TEST(Recul, ThrowReachesNearPitsOnly) {
    // A floor 40 cells long; the ball's 46-pixel box at column 2, thrown right.
    struct Cas {
        const char* nom;
        int trou;        // column of a pit row across the floor, -1 for none
        int mur;         // column of a wall across the floor, -1 for none
        int croissance;  // growth ground from column 2 up to this one, -1 for none
        bool tombe;
    } cas[] = {
        {"a pit 105 pixels ahead of the centre", 6, -1, -1, true},
        {"a pit 137 pixels ahead: the steering stops the ball first", 7, -1, -1, false},
        {"a wall before the pit", 6, 5, -1, false},
        {"growth ground keeps the ball's speed", 8, -1, 7, true},
        {"the same pit with plain floor", 8, -1, -1, false},
    };
    for (const auto& k : cas) {
        Grille g(40, 5, CODE_SOL);
        for (int r = 0; r < 5; ++r) {
            if (k.trou >= 0) g.at(k.trou, r) = CODE_TROU;
            if (k.mur >= 0) g.at(k.mur, r) = CODE_MUR;
            for (int c = 2; c <= k.croissance; ++c) g.at(c, r) = CODE_CROISSANCE;
        }
        int c = -1, r = -1;
        EXPECT_EQ(reculeDansUnTrou(g, 64, 40, 46, 1, 0, c, r), k.tombe) << k.nom;
        if (k.tombe) {
            EXPECT_EQ(c, k.trou) << k.nom;
        }
    }
}

TEST(Recul, ThrowFollowsTheHitsDirection) {
    Grille g(20, 20, CODE_SOL);
    g.at(10, 4) = CODE_TROU;  // above a ball at (10, 8)
    g.at(14, 8) = CODE_TROU;  // on its right
    int c, r;
    EXPECT_TRUE(reculeDansUnTrou(g, 320, 256, 46, 0, -1, c, r));
    EXPECT_EQ(r, 4);
    EXPECT_FALSE(reculeDansUnTrou(g, 320, 256, 46, 0, 1, c, r));
    EXPECT_FALSE(reculeDansUnTrou(g, 320, 256, 46, -1, 0, c, r));
    EXPECT_TRUE(reculeDansUnTrou(g, 320, 256, 46, 1, 0, c, r));
    EXPECT_EQ(c, 14);
}

namespace {

// What the game does with the same throw: a ball one size larger than `cote`
// (a hit takes a size) is hit by FrappeBoule and moved by DeplaceBoule, the
// arrow against the throw held from the same frame as the model's, until it
// dies in a pit or stops coming on. Its box's corner after every frame.
struct Jet {
    std::vector<Vecteur> trace;
    bool tombe = false;
};

Jet jeteParLeJeu(const Grille& g, double bx, double by, int cote, int hx, int hy) {
    int taille = 0;
    while (TAILLES_BOULE[taille] != cote) ++taille;
    const CoucheDuJeu couche(g);
    const EtatJeu avant = jeu;
    jeu.nbPortes = 0;
    jeu.compteMort = 0;
    Boule& b = jeu.boule;
    b = Boule{};
    b.position = Vecteur(bx, by);
    b.niveau = taille + 1;
    b.taille = Vecteur(TAILLES_BOULE[taille + 1], TAILLES_BOULE[taille + 1]);
    b.amorti = AMORTI_SOL;
    FrappeBoule(hx, hy);
    const int contre = hx > 0 ? TOUCHE_GAUCHE : hx < 0 ? TOUCHE_DROITE : hy > 0 ? TOUCHE_HAUT : TOUCHE_BAS;
    Jet jet;
    for (int trame = 0; trame < 600; ++trame) {
        if (trame + 1 == FRAMES_REACTION) {
            tessil::deliverKeyEvent(contre, tessil::KeyEvent::Down);
            tessil::keyboard.update();
        }
        DeplaceBoule();
        jet.trace.push_back(b.position);
        if (jeu.compteMort > 0) {
            jet.tombe = true;
            break;
        }
        if (b.vitesse.x * hx <= 0 && b.vitesse.y * hy <= 0) break;
    }
    tessil::deliverKeyEvent(contre, tessil::KeyEvent::Up);
    tessil::keyboard.update();
    jeu = avant;
    return jet;
}

}  // namespace

TEST(Recul, ModelMovesTheBallAsTheGameDoes) {
    // Throws in the open: the model's frames are the game's, pixel for pixel,
    // and it falls into the pits the game's ball falls into. A constant of
    // game/boule.h that the model did not take from there, or a change of
    // the order of the game's frame step, shows here.
    struct Cas {
        const char* nom;
        int hx, hy;
        int trou;  // column (thrown across) or row (thrown down or up) of a row of pits, -1 for none
        bool croissance;
        int cote;
        // The centre's way to the pit's near edge: 105 pixels to column 14,
        // 137 to 15, 120 to row 6, 152 to row 5, 161 to column 5 (the 64
        // ball); the steering stops a throw on plain floor within 137.
        bool tombe;
    } cas[] = {
        {"right on plain floor", 1, 0, -1, false, 46, false},
        {"left on plain floor", -1, 0, -1, false, 46, false},
        {"down on plain floor", 0, 1, -1, false, 64, false},
        {"up on plain floor", 0, -1, -1, false, 64, false},
        {"right into a near pit", 1, 0, 14, false, 46, true},
        {"right short of a far pit", 1, 0, 15, false, 46, false},
        {"up into a near pit", 0, -1, 6, false, 46, true},
        {"up short of a far pit", 0, -1, 5, false, 46, false},
        {"right over growth ground", 1, 0, -1, true, 46, false},
        {"left over growth ground into a pit", -1, 0, 5, true, 64, true},
        {"left on plain floor short of the same pit", -1, 0, 5, false, 64, false},
    };
    for (const auto& k : cas) {
        Grille g(24, 24, k.croissance ? CODE_CROISSANCE : CODE_SOL);
        if (k.trou >= 0)
            for (int i = 0; i < 24; ++i) (k.hx != 0 ? g.at(k.trou, i) : g.at(i, k.trou)) = CODE_TROU;
        const double bx = 320, by = 320;
        std::vector<Vecteur> trace;
        int c = -1, r = -1;
        const bool tombe = reculeDansUnTrou(g, bx, by, k.cote, k.hx, k.hy, c, r, &trace);
        const Jet jet = jeteParLeJeu(g, bx, by, k.cote, k.hx, k.hy);
        EXPECT_EQ(tombe, jet.tombe) << k.nom;
        EXPECT_EQ(tombe, k.tombe) << k.nom;
        ASSERT_EQ(trace.size(), jet.trace.size()) << k.nom;
        for (std::size_t i = 0; i < trace.size(); ++i) {
            EXPECT_EQ(trace[i].x, jet.trace[i].x) << k.nom << ", frame " << i;
            EXPECT_EQ(trace[i].y, jet.trace[i].y) << k.nom << ", frame " << i;
        }
    }
}
