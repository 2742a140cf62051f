// The pictures and sounds of play (see ressources.h).
#include "game/ressources.h"

Ressources ressources;
