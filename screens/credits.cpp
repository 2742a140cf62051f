// Stand-in credits overlay until the real one exists: the still game frame
// until Space is pressed again.
#include "engine/frame_timer.h"
#include "engine/gl_context.h"
#include "engine/keyboard.h"
#include "engine/window.h"
#include "game/etapes.h"
#include "game/jeu.h"

void AfficheCredits()
{
    bool premierePasse = true;
    while (!tessil::quitRequested) {
        tessil::keyboard.update();
        if (tessil::keyboard.isPressed(TOUCHE_ESPACE))
            break;
        if (!tessil::frameSkipped) {
            tessil::beginFrame();
            AfficheJeu();
            tessil::finishFrame();
        }
        tessil::endFrame(60, premierePasse ? 0 : 60, 0);
        premierePasse = false;
    }
}
