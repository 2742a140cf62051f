// The player program's log on standard error (--journal): what it saw when
// nothing was in reach, the goals it gave up, where it is every 1,200
// passes, and the ball's jumps through walls. None of it changes the play.
#pragma once

#include <cstdint>

#include "etat_joueur.h"

namespace joueur {

void JournalDepart();
void JournalRienAPortee(const Joueur& j, std::uint32_t passe);
void JournalAbandon(const Joueur& j, std::uint32_t passe);
// Once every PERIODE_JOURNAL passes.
void JournalPeriodique(Joueur& j, std::uint32_t passe);
// After a kept pass: a move longer than SAUT, from `avant` at size `niveauAvant`.
void JournalSaut(const Vecteur& avant, int niveauAvant, unsigned fleches, int k);

}  // namespace joueur
