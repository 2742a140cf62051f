// Keys: the pick-up when the ball rolls over one.
//
// A key is taken for good; the count of keys held per colour is what doors
// spend (portes.cpp) and what the panel shows.
#include "game/boule.h"
#include "game/clefs_portes.h"
#include "game/etat_jeu.h"
#include "game/ressources.h"
#include "sound/fsound.h"

void RamasseClefs() {
    const Boule& b = jeu.boule;
    const int nombre = NombreClefs();
    for (int i = 0; i < nombre; ++i) {
        Clef& c = jeu.clefs[i];
        if (c.presente <= 0) continue;
        if (!Touche(b.position.x, b.position.y, b.taille.x, b.taille.y, c.x + DECALAGE_PRISE, c.y + DECALAGE_PRISE,
                    COTE_PRISE, COTE_PRISE))
            continue;
        if (c.couleur >= 0 && c.couleur < NB_COULEURS) jeu.clefsTenues[c.couleur] += 1;
        c.presente = 0;
        FSOUND_PlaySound(FSOUND_FREE, ressources.sonClic);
    }
}
