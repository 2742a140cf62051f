// The restart at a checkpoint, after a death, on R and at the end of
// start-up: the view, the ball and the shared animation frames go back to
// their start; enemies, keys, doors and the clock stay as they are. The view
// is put on the ball at once, where the next ball step would bring it, so
// that the frame of the restart shows the checkpoint and not the level's
// top-left corner.
#include "engine/image.h"
#include "game/boule.h"
#include "game/etat_jeu.h"
#include "game/jeu.h"
#include "game/ressources.h"

void Recommence() {
    jeu.camera.x = 0;
    jeu.camera.y = 0;
    ReinitialiseBoule();
    PlaceAuPointDeReprise();
    SuitCamera();
    tessil::Image* partagees[] = {ressources.imgSang,     ressources.imgClef,      ressources.imgClefHud,
                                  ressources.imgPorte,    ressources.imgEnnemi[0], ressources.imgEnnemi[1],
                                  ressources.imgEnnemi[2]};
    for (tessil::Image* image : partagees) image->setFrame(0);
    jeu.compteMort = 0;
    ReglePasFondu(PAS_ECLAIRCIT);
}
