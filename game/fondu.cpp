// The black veil over the play and the death countdown that drives it: a
// death darkens the screen from its 96th frame left and restarts at 0; every
// restart lightens it again.
#include <algorithm>

#include "engine/render_state.h"
#include "engine/window.h"
#include "game/boule.h"
#include "game/etat_jeu.h"
#include "game/jeu.h"

void GereFondu() {
    jeu.fondu = std::clamp(jeu.fondu + jeu.pasFondu, 0, VOILE_OPAQUE);
    if (jeu.compteMort > 0) {
        if (jeu.compteMort == MORT_ASSOMBRIT) ReglePasFondu(PAS_ASSOMBRIT);
        if (--jeu.compteMort == 0) Recommence();
    }
}

void AfficheFondu() {
    if (jeu.fondu != 0)
        tessil::fillRect(0, 0, tessil::screenWidth, tessil::screenHeight, tessil::Color(0, 0, 0, jeu.fondu));
}

void ReglePasFondu(int pas) { jeu.pasFondu = pas; }

// A death: the countdown to the restart starts and the ball shrinks away.
void TueBoule() {
    jeu.compteMort = DUREE_MORT;
    jeu.boule.retrecissement = RETRECISSEMENT_MORT;
}
