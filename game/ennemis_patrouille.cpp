// The enemies' per-frame pass: walking along their patrols and turning on the
// direction markers, the walk, shot and blood animations, being crushed by
// the ball, and the start of the ending once every enemy is dead.
//
// The sight tests that start a shot are in ennemis_vue.cpp.
#include "game/boule.h"
#include "game/ennemis.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "game/niveau.h"
#include "game/ressources.h"
#include "sound/fsound.h"

namespace {

constexpr int TRAMES_PAR_IMAGE_MARCHE = 5;
constexpr int IMAGES_MARCHE = 6;
constexpr int TRAMES_PAR_IMAGE_TIR = 5;
constexpr int IMAGE_DU_COUP_DE_FEU = 1;
constexpr int IMAGES_TIR = 5;
constexpr int TRAMES_PAR_IMAGE_SANG = 20;
constexpr int DERNIERE_IMAGE_SANG = 3;

struct Marche {
    int dx, dy, rangee;
};

// Direction markers CODE_VERS_HAUT (15) to CODE_VERS_GAUCHE (22).
constexpr Marche MARQUEURS[] = {
    {0, -1, RANGEE_MARCHE_HAUT},        {0, 1, RANGEE_MARCHE_BAS},         {-1, -1, RANGEE_MARCHE_HAUT_GAUCHE},
    {1, -1, RANGEE_MARCHE_HAUT_DROITE}, {-1, 1, RANGEE_MARCHE_BAS_GAUCHE}, {1, 1, RANGEE_MARCHE_BAS_DROITE},
    {1, 0, RANGEE_MARCHE_DROITE},       {-1, 0, RANGEE_MARCHE_GAUCHE},
};

// The dead row's frame for each direction of the ball (DirectionBoule / 6):
// right, left, up, down, down-right, up-left, down-left, up-right.
constexpr int IMAGE_MORT_PAR_DIRECTION[] = {2, 6, 0, 4, 3, 7, 5, 1};
constexpr int PAS_DIRECTION_BOULE = 6;

// After a shot: the walking row of the patrol the enemy stands on, facing the
// way it was already going.
void ReprendMarche(Ennemi& e) {
    switch (CodeCase(e.x + DECALAGE_COEUR, e.y + DECALAGE_COEUR)) {
    case CODE_VERS_HAUT:
    case CODE_VERS_BAS:
    case CODE_CHEMIN_VERTICAL: e.rangee = e.dy == 1 ? RANGEE_MARCHE_BAS : RANGEE_MARCHE_HAUT; break;
    case CODE_VERS_DROITE:
    case CODE_VERS_GAUCHE:
    case CODE_CHEMIN_HORIZONTAL: e.rangee = e.dx == 1 ? RANGEE_MARCHE_DROITE : RANGEE_MARCHE_GAUCHE; break;
    case CODE_VERS_HAUT_GAUCHE:
    case CODE_VERS_BAS_DROITE:
    case CODE_DIAGONALE_DESCENDANTE: e.rangee = e.dy == 1 ? RANGEE_MARCHE_BAS_DROITE : RANGEE_MARCHE_HAUT_GAUCHE; break;
    case CODE_VERS_HAUT_DROITE:
    case CODE_VERS_BAS_GAUCHE:
    case CODE_TROU: e.rangee = e.dy == 1 ? RANGEE_MARCHE_BAS_GAUCHE : RANGEE_MARCHE_HAUT_DROITE; break;
    default: break;  // off any path: stays on the shooting row until a marker turns it
    }
}

}  // namespace

void GereEnnemis() {
    const int nombre = NombreEnnemis();
    int morts = 0;
    for (int i = 0; i < nombre; ++i) {
        Ennemi& e = jeu.ennemis[i];
        switch (e.etat) {
        case ENNEMI_PATROUILLE:
            e.x += e.dx;
            e.y += e.dy;
            OrienteEnnemi(i);
            AnimeMarche(i);
            break;
        case ENNEMI_MORT:
            ++morts;
            AnimeSang(i);
            break;
        case ENNEMI_TIR: AnimeTir(i); break;
        default: break;
        }
        // Read again: a shot may just have ended. An enemy killed here is
        // counted from the next frame, so the ending comes one frame later.
        if (e.etat == ENNEMI_PATROUILLE) {
            TesteContact(i);
            if (!BouleProtegee()) GuetteBoule(i);
        } else if (e.etat == ENNEMI_TIR) {
            TesteContact(i);
        }
    }
    if (morts == nombre) SequenceFin();
}

void OrienteEnnemi(int i) {
    Ennemi& e = jeu.ennemis[i];
    const int code = CodeCase(e.x, e.y);
    if (code < CODE_VERS_HAUT || code > CODE_VERS_GAUCHE) return;
    const Marche& m = MARQUEURS[code - CODE_VERS_HAUT];
    e.dx = m.dx;
    e.dy = m.dy;
    e.rangee = m.rangee;
}

void AnimeMarche(int i) {
    Ennemi& e = jeu.ennemis[i];
    e.tempo += 1;
    if (e.tempo < TRAMES_PAR_IMAGE_MARCHE) return;
    e.tempo = 0;
    e.image += 1;
    if (e.image >= IMAGES_MARCHE) e.image = 0;
}

void AnimeTir(int i) {
    Ennemi& e = jeu.ennemis[i];
    e.tempo += 1;
    if (e.tempo < TRAMES_PAR_IMAGE_TIR) return;
    e.tempo = 0;
    e.image += 1;
    if (e.image == IMAGE_DU_COUP_DE_FEU) FSOUND_PlaySound(FSOUND_FREE, ressources.sonPan);
    if (e.image >= IMAGES_TIR) {
        e.image = 0;
        e.etat = ENNEMI_PATROUILLE;
        ReprendMarche(e);
    }
}

void AnimeSang(int i) {
    Ennemi& e = jeu.ennemis[i];
    e.tempoSang += 1;
    if (e.tempoSang <= TRAMES_PAR_IMAGE_SANG) return;
    e.tempoSang = 0;
    if (e.imageSang < DERNIERE_IMAGE_SANG) e.imageSang += 1;
}

void TesteContact(int i) {
    Ennemi& e = jeu.ennemis[i];
    const Boule& b = jeu.boule;
    if (!Touche(b.position.x, b.position.y, b.taille.x, b.taille.y, e.x + DECALAGE_COEUR, e.y + DECALAGE_COEUR,
                COTE_COEUR, COTE_COEUR))
        return;
    e.etat = ENNEMI_MORT;
    e.rangee = RANGEE_MORT;
    e.tempoSang = 0;
    FSOUND_PlaySound(FSOUND_FREE, ressources.sonMort);
    if (e.type >= 1 && e.type <= NB_TYPES_ENNEMIS) jeu.ennemisRestants[e.type - 1] -= 1;
    const unsigned direction = DirectionBoule() / PAS_DIRECTION_BOULE;
    constexpr unsigned DIRECTIONS = sizeof IMAGE_MORT_PAR_DIRECTION / sizeof IMAGE_MORT_PAR_DIRECTION[0];
    e.image = IMAGE_MORT_PAR_DIRECTION[direction < DIRECTIONS ? direction : 0];
}
