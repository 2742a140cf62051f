// The restart at a checkpoint, after a death, on R and at the end of
// start-up: the view and the ball go back to their start; enemies, keys,
// doors and the clock stay as they are. No picture's frame is reset here:
// every drawing sets the frame it shows first. The view is put on the ball
// at once, where the next ball step would bring it, so that the frame of the
// restart shows the checkpoint and not the level's top-left corner.
#include "game/boule.h"
#include "game/etat_jeu.h"
#include "game/jeu.h"

void Recommence() {
    jeu.camera.x = 0;
    jeu.camera.y = 0;
    ReinitialiseBoule();
    PlaceAuPointDeReprise();
    SuitCamera();
    jeu.compteMort = 0;
    ReglePasFondu(PAS_ECLAIRCIT);
}
