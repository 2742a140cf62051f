// The play clock: counted in passes of the main loop, drawn or not, never
// reset. The title, the credits overlay, pause and the ending do not run it.
#include "game/etat_jeu.h"
#include "game/jeu.h"

namespace {
constexpr int SECONDES_PAR_MINUTE = 60;
constexpr int MINUTES_PAR_HEURE = 60;
}  // namespace

void AvanceHorloge() {
    if (++jeu.trames < IMAGES_PAR_SECONDE) return;
    jeu.trames = 0;
    if (++jeu.secondes < SECONDES_PAR_MINUTE) return;
    jeu.secondes = 0;
    if (++jeu.minutes < MINUTES_PAR_HEURE) return;
    jeu.minutes = 0;
    ++jeu.heures;
}
