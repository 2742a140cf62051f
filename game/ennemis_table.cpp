// The enemy table: PrepareNiveau, the start-up step that fills the enemy, key
// and door tables from the logic layer, and PlaceEnnemis, the scan that turns
// each "type code + start marker" pair of cells into a patrolling enemy with
// the next name of its type's list.
//
// The scan runs once per run; nothing creates or revives an enemy afterwards.
// A level with more enemies than the table holds keeps the first ones in scan
// order; a type whose list has run out of names gives empty names.
#include "game/clefs_portes.h"
#include "game/ennemis.h"
#include "game/etat_jeu.h"
#include "game/niveau.h"
#include "game/noms.h"

namespace {

bool EstCodeEnnemi(int code) { return code >= CODE_ENNEMI_1 && code <= CODE_ENNEMI_3; }

// The markers an enemy can start on, with the walk they give.
void DirectionDeDepart(Ennemi& e, int marqueur) {
    switch (marqueur) {
    case CODE_VERS_BAS:
        e.dx = 0;
        e.dy = 1;
        e.rangee = RANGEE_MARCHE_BAS;
        break;
    case CODE_VERS_BAS_GAUCHE:
        e.dx = -1;
        e.dy = 1;
        e.rangee = RANGEE_MARCHE_BAS_GAUCHE;
        break;
    case CODE_VERS_BAS_DROITE:
        e.dx = 1;
        e.dy = 1;
        e.rangee = RANGEE_MARCHE_BAS_DROITE;
        break;
    case CODE_VERS_DROITE:
        e.dx = 1;
        e.dy = 0;
        e.rangee = RANGEE_MARCHE_DROITE;
        break;
    default: break;  // any other cell: the enemy stands still, facing left
    }
}

// Appends the characters up to the next '!' of the type's list to nom and
// leaves the cursor on the first character of the following name. At the end
// of the list the name stays empty and the cursor where it is.
void PrendNom(Ennemi& e) {
    const int liste = e.type - 1;
    const char* noms = jeu.listeNoms[liste];
    int& p = jeu.curseurNoms[liste];
    while (p >= 0 && p < TAILLE_LISTE_NOMS && noms[p] != '\0') {
        const char lettre[2] = {noms[p], '\0'};
        AjouteBornee(e.nom, lettre, TAILLE_NOM);
        ++p;
        if (p < TAILLE_LISTE_NOMS && noms[p] == '!') {
            ++p;
            break;
        }
    }
}

void CreeEnnemi(int type, int marqueur, int colonne, int ligne) {
    Ennemi& e = jeu.ennemis[jeu.nbEnnemis];
    DirectionDeDepart(e, marqueur);
    e.etat = ENNEMI_PATROUILLE;
    e.imageSang = 0;
    e.x = TAILLE_CASE * colonne;
    e.y = TAILLE_CASE * ligne;
    CopieBornee(e.nom, "", TAILLE_NOM);
    e.type = type;
    PrendNom(e);
    jeu.nbEnnemis += 1;
}

}  // namespace

void PrepareNiveau() {
    for (int& tenues : jeu.clefsTenues) tenues = 0;
    jeu.nbClefs = 0;
    jeu.nbPortes = 0;
    jeu.nbEnnemis = 0;
    PlaceEnnemis();
    PlaceClefs();
    PlacePortes();
}

void PlaceEnnemis() {
    // Row-major order: the cell before column 0 is the last one of the row above.
    for (int n = 0; n < NB_CASES_NIVEAU; ++n) {
        const int v = couches.codes[n];
        if (EstCodeEnnemi(v)) jeu.ennemisRestants[v - CODE_ENNEMI_1] += 1;
        if (n == 0) continue;
        const int k = couches.codes[n - 1];
        if (!EstCodeEnnemi(k)) continue;
        if (jeu.nbEnnemis >= CAPACITE_ENNEMIS) {
            // An enemy the table cannot hold does not exist, so it is not left to kill.
            jeu.ennemisRestants[k - CODE_ENNEMI_1] -= 1;
            continue;
        }
        CreeEnnemi(k - CODE_ENNEMI_1 + 1, v, n % LARGEUR_NIVEAU, n / LARGEUR_NIVEAU);
    }
}
