// What a patrolling enemy sees: GuetteBoule, the sight tests that start a
// shot at the ball, and the four wall counts along the line of sight.
//
// An enemy looks ahead and to both sides, never behind. A straight walker
// makes up to three tests, each asking for no wall on the line of sight; a
// diagonal walker makes one test with no wall count and shoots along the
// diagonal or, nearly in line, straight. The tests use a fixed ball extent of
// 70 pixels, whatever the ball's size.
//
// Every enemy asks every frame, so a test looks along its line of sight only
// once the ball is inside its range and band (the answer cannot depend on the
// walls otherwise), and stops at the first wall: the line then never spans
// more than a range, instead of the whole level.
#include "game/ennemis.h"

#include <algorithm>

#include "game/boule.h"
#include "game/etat_jeu.h"
#include "game/niveau.h"

namespace {

constexpr int ETENDUE_BOULE = 70;  // the ball as the sight tests see it
constexpr int PORTEE_AVANT = 200;  // right and down
constexpr int PORTEE_ARRIERE = 250;  // left and up
constexpr int PROCHE = 40;  // near end of the right and down ranges; far edge of the bands
constexpr int BORD_BANDE = 30;  // near edge of the bands across the line
constexpr int PROCHE_HAUT = 20;  // near end of the upward range
constexpr int BANDE_GAUCHE_EN_MARCHANT_A_GAUCHE = 30;
constexpr int PAS_VISEE = 16;  // samples along the line of sight
constexpr int MILIEU_SPRITE = 30;  // the line runs through the sprite's middle
constexpr int ALIGNE = 20;  // the diagonal shooters' "nearly in line"
constexpr int LIMITE_DIAGONALE = 30;  // the diagonal shooters' near edge

struct Vue {
    const Ennemi& e;
    int i;
    double bx, by;
};

bool LigneLibre(int depart, int arrivee, int pas, bool horizontal, int travers);
int FinDeVisee(double coordonnee, int etendue);

// The ball's side and range, then the band across the line, then the walls.
bool VoitDroite(const Vue& v) {
    return v.e.x + PROCHE <= v.bx && v.bx <= v.e.x + PORTEE_AVANT && v.by <= v.e.y + PROCHE &&
           v.by + ETENDUE_BOULE >= v.e.y + BORD_BANDE &&
           LigneLibre(v.e.x, FinDeVisee(v.bx, LARGEUR_NIVEAU_PIXELS), PAS_VISEE, true, v.e.y + MILIEU_SPRITE);
}

bool VoitGauche(const Vue& v, int bandeBas) {
    return v.bx + ETENDUE_BOULE <= v.e.x + PROCHE && v.bx >= v.e.x - PORTEE_ARRIERE &&
           v.by <= v.e.y + bandeBas && v.by + ETENDUE_BOULE >= v.e.y + BORD_BANDE &&
           LigneLibre(v.e.x, FinDeVisee(v.bx, LARGEUR_NIVEAU_PIXELS), -PAS_VISEE, true, v.e.y + MILIEU_SPRITE);
}

bool VoitBas(const Vue& v) {
    return v.e.y + PROCHE <= v.by && v.by <= v.e.y + PORTEE_AVANT && v.bx <= v.e.x + PROCHE &&
           v.bx + ETENDUE_BOULE >= v.e.x + BORD_BANDE &&
           LigneLibre(v.e.y, FinDeVisee(v.by, HAUTEUR_NIVEAU_PIXELS), PAS_VISEE, false, v.e.x + MILIEU_SPRITE);
}

bool VoitHaut(const Vue& v) {
    return v.by + ETENDUE_BOULE <= v.e.y + PROCHE_HAUT && v.by >= v.e.y - PORTEE_ARRIERE &&
           v.bx <= v.e.x + PROCHE && v.bx + ETENDUE_BOULE >= v.e.x + BORD_BANDE &&
           LigneLibre(v.e.y, FinDeVisee(v.by, HAUTEUR_NIVEAU_PIXELS), -PAS_VISEE, false, v.e.x + MILIEU_SPRITE);
}

void Tire(Ennemi& e, int rangee, int hx, int hy) {
    e.etat = ENNEMI_TIR;
    e.rangee = rangee;
    e.image = 0;
    FrappeBoule(hx, hy);
}

// None of the four straight tests can pass for a ball outside these bounds,
// which is where it is for most enemies most of the time.
bool HorsDePortee(const Vue& v) {
    return v.bx < v.e.x - PORTEE_ARRIERE || v.bx > v.e.x + PORTEE_AVANT || v.by < v.e.y - PORTEE_ARRIERE ||
           v.by > v.e.y + PORTEE_AVANT;
}

// The straight walkers: every test of the list that passes fires.
void GuetteDroit(Ennemi& e, const Vue& v, int marche) {
    if (HorsDePortee(v)) return;
    const bool horizontal = marche == RANGEE_MARCHE_DROITE || marche == RANGEE_MARCHE_GAUCHE;
    const int bandeGauche = marche == RANGEE_MARCHE_GAUCHE ? BANDE_GAUCHE_EN_MARCHANT_A_GAUCHE : PROCHE;
    auto droite = [&] { if (VoitDroite(v)) Tire(e, RANGEE_TIR_DROITE, 1, 0); };
    auto gauche = [&] { if (VoitGauche(v, bandeGauche)) Tire(e, RANGEE_TIR_GAUCHE, -1, 0); };
    auto bas = [&] { if (VoitBas(v)) Tire(e, RANGEE_TIR_BAS, 0, 1); };
    auto haut = [&] { if (VoitHaut(v)) Tire(e, RANGEE_TIR_HAUT, 0, -1); };
    if (horizontal) {
        if (marche == RANGEE_MARCHE_DROITE) droite(); else gauche();
        bas();
        haut();
    } else {
        if (marche == RANGEE_MARCHE_BAS) bas(); else haut();
        droite();
        gauche();
    }
}

void GuetteDiagonale(Ennemi& e, const Vue& v, int marche) {
    const int x = e.x, y = e.y;
    const double bx = v.bx, by = v.by;
    const bool versLeHaut = marche == RANGEE_MARCHE_HAUT_GAUCHE || marche == RANGEE_MARCHE_HAUT_DROITE;
    const bool versLaGauche = marche == RANGEE_MARCHE_HAUT_GAUCHE || marche == RANGEE_MARCHE_BAS_GAUCHE;
    const bool dansLaHauteur = versLeHaut
        ? y - PORTEE_ARRIERE <= by && by <= y + LIMITE_DIAGONALE
        : by + ETENDUE_BOULE >= y + LIMITE_DIAGONALE && by <= y + PORTEE_AVANT;
    const bool dansLaLargeur = versLaGauche
        ? x - PORTEE_ARRIERE <= bx && bx <= x + (versLeHaut ? LIMITE_DIAGONALE : PROCHE)
        : bx <= x + PORTEE_AVANT && bx + ETENDUE_BOULE >= x + LIMITE_DIAGONALE;
    if (!dansLaHauteur || !dansLaLargeur) return;

    // Nearly in line across the walk: straight up or down; in line along it: sideways.
    const bool enFaceVertical = versLaGauche ? bx + ETENDUE_BOULE >= x + ALIGNE : bx <= x + PROCHE;
    const bool enFaceHorizontal = versLeHaut ? by + ETENDUE_BOULE >= y + ALIGNE : by <= y + PROCHE;
    int rangee;
    if (enFaceVertical)
        rangee = versLeHaut ? RANGEE_TIR_HAUT : RANGEE_TIR_BAS;
    else if (enFaceHorizontal)
        rangee = versLaGauche ? RANGEE_TIR_GAUCHE : RANGEE_TIR_DROITE;
    else if (versLeHaut)
        rangee = versLaGauche ? RANGEE_TIR_HAUT_GAUCHE : RANGEE_TIR_HAUT_DROITE;
    else
        rangee = versLaGauche ? RANGEE_TIR_BAS_GAUCHE : RANGEE_TIR_BAS_DROITE;
    // The hit goes the way the enemy walks, even when it shoots straight.
    Tire(e, rangee, versLaGauche ? -1 : 1, versLeHaut ? -1 : 1);
}

// Where the line of sight ends: the ball's coordinate truncated. A ball
// placed far outside the level (only a test or the simulator can put it
// there) is taken two cells beyond the edge, where the level answers wall
// as it does further out, so that the sampling stays short and the
// truncation defined.
int FinDeVisee(double coordonnee, int etendue) {
    const double marge = 2 * TAILLE_CASE;
    return static_cast<int>(std::clamp(coordonnee, -marge, etendue + marge));
}

// The samples every 16 pixels from the enemy's coordinate to the ball's,
// both ends included, that the counts below and the sight tests look at.
template <typename Echantillon>
void Echantillonne(int depart, int arrivee, int pas, bool horizontal, int travers, Echantillon&& voit) {
    for (int p = depart; pas > 0 ? p <= arrivee : p >= arrivee; p += pas) {
        const int code = horizontal ? CodeCase(p, travers) : CodeCase(travers, p);
        if (!voit(code)) return;
    }
}

int CompteMurs(int depart, int arrivee, int pas, bool horizontal, int travers) {
    int murs = 0;
    Echantillonne(depart, arrivee, pas, horizontal, travers, [&](int code) {
        if (code == CODE_MUR) ++murs;
        return true;
    });
    return murs;
}

// The count is zero: no sample is a wall.
bool LigneLibre(int depart, int arrivee, int pas, bool horizontal, int travers) {
    bool libre = true;
    Echantillonne(depart, arrivee, pas, horizontal, travers, [&](int code) {
        libre = code != CODE_MUR;
        return libre;
    });
    return libre;
}

}  // namespace

void GuetteBoule(int i) {
    Ennemi& e = jeu.ennemis[i];
    const Vue v{e, i, jeu.boule.position.x, jeu.boule.position.y};
    const int marche = e.rangee;
    switch (marche) {
    case RANGEE_MARCHE_DROITE: case RANGEE_MARCHE_GAUCHE:
    case RANGEE_MARCHE_BAS: case RANGEE_MARCHE_HAUT:
        GuetteDroit(e, v, marche);
        break;
    case RANGEE_MARCHE_HAUT_GAUCHE: case RANGEE_MARCHE_HAUT_DROITE:
    case RANGEE_MARCHE_BAS_GAUCHE: case RANGEE_MARCHE_BAS_DROITE:
        GuetteDiagonale(e, v, marche);
        break;
    default:
        break;  // shooting or dead: sees nothing
    }
}

int CompteMursDroite(int i) {
    const Ennemi& e = jeu.ennemis[i];
    return CompteMurs(e.x, FinDeVisee(jeu.boule.position.x, LARGEUR_NIVEAU_PIXELS), PAS_VISEE, true, e.y + MILIEU_SPRITE);
}

int CompteMursGauche(int i) {
    const Ennemi& e = jeu.ennemis[i];
    return CompteMurs(e.x, FinDeVisee(jeu.boule.position.x, LARGEUR_NIVEAU_PIXELS), -PAS_VISEE, true, e.y + MILIEU_SPRITE);
}

int CompteMursBas(int i) {
    const Ennemi& e = jeu.ennemis[i];
    return CompteMurs(e.y, FinDeVisee(jeu.boule.position.y, HAUTEUR_NIVEAU_PIXELS), PAS_VISEE, false, e.x + MILIEU_SPRITE);
}

int CompteMursHaut(int i) {
    const Ennemi& e = jeu.ennemis[i];
    return CompteMurs(e.y, FinDeVisee(jeu.boule.position.y, HAUTEUR_NIVEAU_PIXELS), -PAS_VISEE, false, e.x + MILIEU_SPRITE);
}
