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
