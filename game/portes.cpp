// Doors: the bump that unlocks one when the ball holds a key of its colour,
// and the slow slide up into the wall above.
//
// A door is solid at every moment at its current position, opened or not:
// once open it is hidden inside the wall, which the level's graphics layer
// draws over it.
#include "game/boule.h"
#include "game/clefs_portes.h"
#include "game/etat_jeu.h"
#include "game/ressources.h"
#include "sound/fsound.h"

namespace {

// One step up every second frame, 101 steps in all.
constexpr int TRAMES_PAR_PAS = 2;
constexpr int DERNIER_PAS = 100;

}  // namespace

void HeurtePortes() {
    jeu.porteTouchee = 0;
    const int nombre = NombrePortes();
    for (int i = 0; i < nombre; ++i)
        RepousseRectangle(i, jeu.portes[i].x, jeu.portes[i].y, LARGEUR_PORTE, HAUTEUR_PORTE);
    // Only the last door in table order that pushed the ball back can open.
    if (jeu.porteTouchee <= 0 || jeu.porteTouchee > nombre) return;
    Porte& d = jeu.portes[jeu.porteTouchee - 1];
    if (d.ouverte != 0 || d.etat == PORTE_S_OUVRE) return;
    if (d.couleur < 0 || d.couleur >= NB_COULEURS || jeu.clefsTenues[d.couleur] <= 0) return;
    jeu.clefsTenues[d.couleur] -= 1;
    d.etat = PORTE_S_OUVRE;
}

void AvancePortes() {
    const int nombre = NombrePortes();
    for (int i = 0; i < nombre; ++i)
        if (jeu.portes[i].etat == PORTE_S_OUVRE) AnimePorte(i);
}

void AnimePorte(int d) {
    Porte& p = jeu.portes[d];
    p.tempo += 1;
    if (p.tempo < TRAMES_PAR_PAS) return;
    p.tempo = 0;
    p.pas += 1;
    p.y -= 1;
    if (p.pas == 1) FSOUND_PlaySound(FSOUND_FREE, ressources.sonPorte);
    if (p.pas > DERNIER_PAS) {
        p.pas = 0;
        p.etat = PORTE_AU_REPOS;
        p.ouverte = 1;
    }
}
