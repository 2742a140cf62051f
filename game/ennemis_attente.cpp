// Stand-ins for the per-frame steps of the enemies, keys and doors until
// their own files exist: nothing acts, nothing collides, nothing is drawn.
// Each does the least that lets the frame run every step.
#include "game/etapes.h"
#include "game/etat_jeu.h"

void GereClefsPortes() {}

void GereEnnemis() {}

void HeurtePortes()
{
    jeu.porteTouchee = 0;
}

void AfficheClefsPortes() {}

// The blood pool's step, for the enemies' drawing pass.
void AnimeSang(int i)
{
    Ennemi& ennemi = jeu.ennemis[i];
    ennemi.tempoSang += 1;
    if (ennemi.tempoSang > 20) {
        ennemi.tempoSang = 0;
        if (ennemi.imageSang < 3)
            ennemi.imageSang += 1;
    }
}
