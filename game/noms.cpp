// The name lists compiled in from data/noms.txt, and the bounded text helpers
// the enemy table uses to copy and build names.
#include "game/noms.h"

#include "noms_ennemis.h"

const char* const LISTES_NOMS[NB_TYPES_ENNEMIS] = {NOMS_TYPE1, NOMS_TYPE2, NOMS_TYPE3};

void CopieBornee(char* destination, const char* source, int taille) {
    if (taille <= 0) return;
    int n = 0;
    while (n < taille - 1 && source[n] != '\0') {
        destination[n] = source[n];
        ++n;
    }
    destination[n] = '\0';
}

void AjouteBornee(char* destination, const char* source, int taille) {
    if (taille <= 0) return;
    int n = 0;
    while (n < taille - 1 && destination[n] != '\0') ++n;
    for (int s = 0; n < taille - 1 && source[s] != '\0'; ++s) destination[n++] = source[s];
    destination[n] = '\0';
}
