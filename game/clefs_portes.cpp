// The keys-and-doors step of a frame: keys first, then doors.
#include "game/clefs_portes.h"

void GereClefsPortes() {
    RamasseClefs();
    AvancePortes();
}
