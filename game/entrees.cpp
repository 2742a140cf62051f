// The input step of a frame: the key states, the ball, then the display and
// restart keys. C switches the coordinates on while D is held, off without
// it; R restarts at once, even during a death.
#include "engine/keyboard.h"
#include "game/boule.h"
#include "game/etat_jeu.h"
#include "game/jeu.h"

void GereEntrees() {
    tessil::keyboard.update();
    DeplaceBoule();
    if (tessil::keyboard.isHeld(TOUCHE_C)) jeu.afficheCoordonnees = tessil::keyboard.isHeld(TOUCHE_D);
    if (tessil::keyboard.isPressed(TOUCHE_R)) Recommence();
    jeu.afficheHorloge = tessil::keyboard.isHeld(TOUCHE_T);
}
