// The ending: the ending music, the ending picture with the final play time,
// and five single-pixel marks that carry the time in the picture itself: four
// white pixels at the seconds, minutes, hours and the title's pass counter,
// and one black check pixel whose column mixes the total time. It never
// returns to play; only quitting ends it.
#include "engine/frame_timer.h"
#include "engine/gl_context.h"
#include "engine/keyboard.h"
#include "engine/tessil.h"
#include "engine/window.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "game/jeu.h"
#include "game/ressources.h"
#include "screens/controle.h"
#include "screens/hud.h"
#include "screens/titre.h"
#include "sound/fsound.h"

namespace {

constexpr int CHRONO_FIN_X = 400;
constexpr int CHRONO_FIN_Y = 395;
constexpr int RANGEE_MINUTES = 1;
constexpr int RANGEE_CONTROLE = 2;
constexpr int SECONDES_PAR_MINUTE = 60;
constexpr int SECONDES_PAR_HEURE = 3600;

void DessineFin() {
    const int derniereColonne = tessil::screenWidth - 1;
    const int derniereRangee = tessil::screenHeight - 1;
    const int total = jeu.heures * SECONDES_PAR_HEURE + jeu.minutes * SECONDES_PAR_MINUTE + jeu.secondes;

    tessil::beginFrame();
    ressources.imgFin->draw();
    tessil::setColor(tessil::Color(255, 255, 255, 255));
    tessil::drawPoint(0, jeu.secondes);
    tessil::drawPoint(jeu.minutes, RANGEE_MINUTES);
    tessil::drawPoint(derniereColonne, jeu.heures);
    tessil::drawPoint(jeu.compteurTitre, derniereRangee);
    tessil::setColor(tessil::Color(0, 0, 0, 255));
    tessil::drawPoint(PositionControle(total), RANGEE_CONTROLE);
    AfficheChrono(CHRONO_FIN_X, CHRONO_FIN_Y);
    tessil::finishFrame();
}

}  // namespace

void SequenceFin() {
    jeu.boucle = Boucle::Fin;
    FSOUND_Stream_Stop(ressources.fluxMusique);
    FSOUND_Stream_Play(FSOUND_FREE, ressources.fluxFin);
    while (!tessil::quitRequested) {
        if (!tessil::frameSkipped) DessineFin();
        tessil::endFrame(IMAGES_PAR_SECONDE, RETARD_MAXIMAL, 0);
    }
}
