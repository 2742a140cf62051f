// The sounds of a pass: every play, stop and loop-count call the game makes
// is recorded by the sound library's observer and reported in the dump's
// "sons" as the member names of EtatJeu, in call order.
#pragma once

namespace sim {

// Installs the observer; call after FSOUND_InitOffline.
void EcouteSons();
// Forgets what was recorded (at the end of every pass).
void OublieSons();

}  // namespace sim
