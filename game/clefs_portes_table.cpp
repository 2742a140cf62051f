// The key and door tables: the two scans of the logic layer that PrepareNiveau
// runs once per run, after the enemies'. Each appends one entry per matching
// cell in row-major order; a level with more than the tables hold keeps the
// first ones.
#include "game/clefs_portes.h"
#include "game/etat_jeu.h"
#include "game/niveau.h"

void PlaceClefs() {
    for (int n = 0; n < NB_CASES_NIVEAU && jeu.nbClefs < CAPACITE_CLEFS; ++n) {
        const int code = couches.codes[n];
        if (code < CODE_CLEF_0 || code > CODE_CLEF_3) continue;
        Clef& c = jeu.clefs[jeu.nbClefs];
        c.presente = 1;
        c.couleur = code - CODE_CLEF_0;
        c.x = TAILLE_CASE * (n % LARGEUR_NIVEAU);
        c.y = TAILLE_CASE * (n / LARGEUR_NIVEAU);
        jeu.nbClefs += 1;
    }
}

void PlacePortes() {
    for (int n = 0; n < NB_CASES_NIVEAU && jeu.nbPortes < CAPACITE_PORTES; ++n) {
        const int code = couches.codes[n];
        if (code < CODE_PORTE_0 || code > CODE_PORTE_3) continue;
        Porte& p = jeu.portes[jeu.nbPortes];
        p.etat = PORTE_AU_REPOS;
        p.tempo = 0;
        p.pas = 0;
        p.ouverte = 0;
        p.couleur = code - CODE_PORTE_0;
        p.x = TAILLE_CASE * (n % LARGEUR_NIVEAU) + DECALAGE_PORTE;
        p.y = TAILLE_CASE * (n / LARGEUR_NIVEAU);
        jeu.nbPortes += 1;
    }
}
