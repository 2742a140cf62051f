// Stand-in enemy drawing until the real one exists: the ball's shadow and the
// ball, in their places around the (absent) enemies.
#include "game/boule.h"
#include "game/etapes.h"

void AfficheEnnemis()
{
    AfficheOmbre();
    AfficheBoule();
}
