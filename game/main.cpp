// The program's entry point: the game takes no arguments and runs from a
// folder that holds data/. Exit code 0 after a normal end, 1 after the
// error message of a failure.
#include "game/jeu.h"

int main()
{
    return LanceJeu(nullptr);
}
