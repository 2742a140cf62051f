// Following a knocked-back ball with the game's own step; see recul.h.
#include "recul.h"

#include "couche_du_jeu.h"
#include "engine/keyboard.h"
#include "game/boule.h"
#include "game/etat_jeu.h"
#include "game/tailles_boule.h"
#include "game/touches.h"

namespace niveau {
namespace {

constexpr int MAX_FRAMES = 600;

}  // namespace

bool reculeDansUnTrou(const Grille& g, double bx, double by, int cote, int hx, int hy, int& cTrou, int& rTrou,
                      std::vector<Vecteur>* trace) {
    const CoucheDuJeu couche(g);
    return reculeSurLaCouche(bx, by, cote, hx, hy, cTrou, rTrou, trace);
}

bool reculeSurLaCouche(double bx, double by, int cote, int hx, int hy, int& cTrou, int& rTrou,
                       std::vector<Vecteur>* trace) {
    // A hit takes a size: the ball that ends `cote` wide was one size larger.
    int taille = 0;
    while (taille + 1 < NB_TAILLES_BOULE && TAILLES_BOULE[taille] != cote) ++taille;
    if (TAILLES_BOULE[taille] != cote || taille + 1 >= NB_TAILLES_BOULE) return false;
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
    // Holding the arrow against the throw after a player's reaction time.
    const int contre = hx > 0 ? TOUCHE_GAUCHE : hx < 0 ? TOUCHE_DROITE : hy > 0 ? TOUCHE_HAUT : TOUCHE_BAS;
    bool tombe = false;
    for (int frame = 0; frame < MAX_FRAMES; ++frame) {
        if (frame + 1 == FRAMES_REACTION) {
            tessil::deliverKeyEvent(contre, tessil::KeyEvent::Down);
            tessil::keyboard.update();
        }
        DeplaceBoule();
        if (trace) trace->push_back(b.position);
        if (jeu.compteMort > 0) {
            tombe = true;
            cTrou = static_cast<int>(b.position.x + b.taille.x / 2) / TAILLE_CASE;
            rTrou = static_cast<int>(b.position.y + b.taille.y / 2) / TAILLE_CASE;
            break;
        }
        // Stopped, or coming back the way it was thrown: the danger is over.
        if (b.vitesse.x * hx <= 0 && b.vitesse.y * hy <= 0) break;
    }
    tessil::deliverKeyEvent(contre, tessil::KeyEvent::Up);
    tessil::keyboard.update();
    jeu = avant;
    return tombe;
}

}  // namespace niveau
