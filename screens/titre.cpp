// Stand-in title screen until the real one exists: a black screen that plays
// the title music and hands over to the game music on Return.
#include "engine/frame_timer.h"
#include "engine/gl_context.h"
#include "engine/keyboard.h"
#include "engine/render_state.h"
#include "engine/window.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "sound/fsound.h"

void MenuTitre()
{
    FSOUND_Stream_Play(FSOUND_FREE, jeu.fluxIntro);
    FSOUND_Stream_SetLoopCount(jeu.fluxIntro, -1);
    while (!tessil::quitRequested) {
        tessil::keyboard.update();
        if (tessil::keyboard.isPressed(tessil::VK_RETURN))
            break;
        if (!tessil::frameSkipped) {
            tessil::beginFrame();
            tessil::fillRect(0, 0, tessil::screenWidth, tessil::screenHeight, tessil::Color(0, 0, 0, 255));
            tessil::finishFrame();
        }
        tessil::endFrame(60, 60, 0);
    }
    FSOUND_Stream_Stop(jeu.fluxIntro);
    FSOUND_Stream_Play(FSOUND_FREE, jeu.fluxMusique);
    FSOUND_Stream_SetLoopCount(jeu.fluxMusique, -1);
}
