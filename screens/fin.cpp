// Stand-in ending until the real one exists: the ending picture and music
// until the window is closed.
#include "engine/frame_timer.h"
#include "engine/gl_context.h"
#include "engine/image.h"
#include "engine/window.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "sound/fsound.h"

void SequenceFin()
{
    jeu.boucle = Boucle::Fin;
    FSOUND_Stream_Stop(jeu.fluxMusique);
    FSOUND_Stream_Play(FSOUND_FREE, jeu.fluxFin);
    while (!tessil::quitRequested) {
        if (!tessil::frameSkipped) {
            tessil::beginFrame();
            jeu.imgFin->draw();
            tessil::finishFrame();
        }
        tessil::endFrame(60, 60, 0);
    }
}
