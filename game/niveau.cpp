// The layers in use (see niveau.h); the level query is inline there.
#include "game/niveau.h"

CouchesNiveau couches = {CoucheDecor, CoucheCodes};
