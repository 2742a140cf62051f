// Stand-in head-up display until the real one exists: draws nothing.
#include "game/etapes.h"

void AfficheInfos() {}

void AffichePanneau() {}
