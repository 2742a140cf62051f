// The level query and the layers in use (see niveau.h).
#include "game/niveau.h"

CouchesNiveau couches = {CoucheDecor, CoucheCodes};

int CodeCase(double x, double y)
{
    // Compared as doubles first: a point far outside would not fit an int.
    // The negated tests also send NaN to the wall.
    if (!(x > -TAILLE_CASE && x < LARGEUR_NIVEAU_PIXELS && y > -TAILLE_CASE && y < HAUTEUR_NIVEAU_PIXELS))
        return CODE_MUR;
    const int colonne = static_cast<int>(x) / TAILLE_CASE;
    const int rangee = static_cast<int>(y) / TAILLE_CASE;
    return couches.codes[rangee * LARGEUR_NIVEAU + colonne];
}
