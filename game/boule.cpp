// The ball's motion of one frame: the move in sub-steps of at most 2 pixels
// with the door and wall pushes after each, the ground's friction, the arrow
// keys, the camera follow, then the size refresh and the rolling animation.
// The move uses the previous frame's velocity and friction comes before the
// keys: under a held key the speed settles exactly at the limit.
#include "game/boule.h"

#include <algorithm>

#include "engine/keyboard.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "game/niveau.h"
#include "game/ressources.h"

namespace {

bool EstMur(double x, double y) { return CodeCase(x, y) == CODE_MUR; }

// A push out of a wall stops after this many pixels. In a level whose walls
// leave the ball room it never comes near; in a layer that is wall to the
// edge (outside the level reads as wall too) it keeps a frame from looping
// for ever.
constexpr int POUSSEE_MAXIMALE = LARGEUR_NIVEAU_PIXELS;

// Moves one coordinate by `pas` while the sample point stays in a wall.
template <typename Echantillon>
void SortDuMur(double& coordonnee, double pas, Echantillon dansLeMur) {
    for (int n = 0; n < POUSSEE_MAXIMALE && dansLeMur(); ++n) coordonnee += pas;
}

// One arrow pushes a component towards its sign; a component already beyond
// the limit that way (a knock-back) is left alone.
void Accelere(double& composante, double sens) {
    if (sens < 0) {
        if (composante > -VITESSE_LIMITE) composante = std::max(composante - ACCELERATION, -VITESSE_LIMITE);
    } else if (composante < VITESSE_LIMITE) {
        composante = std::min(composante + ACCELERATION, VITESSE_LIMITE);
    }
}

// After a push the rest of the move may not exceed the velocity as the
// collision left it.
void BorneReste(double& reste, double vitesse) {
    if ((vitesse < 0 && vitesse > reste) || (vitesse > 0 && vitesse < reste)) reste = vitesse;
}

// True when no cell under the box (x, y, w, h) is wall, so that no sample of
// the pushes can read a wall: the common case of a ball rolling in the open,
// answered from the few cells under the box instead of every edge pixel. A
// box reaching outside the level takes the pixel by pixel way.
bool AucunMurSous(double x, double y, double w, double h) {
    const double droite = x + w - 1;
    const double bas = y + h - 1;
    if (!(x > -TAILLE_CASE && y > -TAILLE_CASE && droite < LARGEUR_NIVEAU_PIXELS && bas < HAUTEUR_NIVEAU_PIXELS))
        return false;
    const int c0 = static_cast<int>(x) / TAILLE_CASE, c1 = static_cast<int>(droite) / TAILLE_CASE;
    const int r0 = static_cast<int>(y) / TAILLE_CASE, r1 = static_cast<int>(bas) / TAILLE_CASE;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (couches.codes[r * LARGEUR_NIVEAU + c] == CODE_MUR) return false;
    return true;
}

// The wall pushes: left and right sides row by row, then top and bottom
// column by column; every sample reads the position as the previous pushes
// left it.
void RepousseBords(Boule& b) {
    Vecteur& p = b.position;
    const double w = b.taille.x;
    const double h = b.taille.y;
    for (int j = RETRAIT_BORD; j < h - RETRAIT_BORD; ++j) {
        if (EstMur(p.x, p.y + j)) {
            b.vitesse.x *= REPONSE_MUR;
            SortDuMur(p.x, +1, [&] { return EstMur(p.x, p.y + j); });
        }
        if (EstMur(p.x + w - 1, p.y + j)) {
            b.vitesse.x *= REPONSE_MUR;
            SortDuMur(p.x, -1, [&] { return EstMur(p.x + w - 1, p.y + j); });
        }
    }
    for (int i = RETRAIT_BORD; i < w - RETRAIT_BORD; ++i) {
        if (EstMur(p.x + i, p.y)) {
            b.vitesse.y *= REPONSE_MUR;
            SortDuMur(p.y, +1, [&] { return EstMur(p.x + i, p.y); });
        }
        if (EstMur(p.x + i, p.y + h - 1)) {
            b.vitesse.y *= REPONSE_MUR;
            SortDuMur(p.y, -1, [&] { return EstMur(p.x + i, p.y + h - 1); });
        }
    }
}

}  // namespace

void DeplaceBoule() {
    Boule& b = jeu.boule;
    double rx = b.vitesse.x;
    double ry = b.vitesse.y;
    const Vecteur avant = b.position;
    while (rx != 0.0 || ry != 0.0) {
        const double sx = std::clamp(rx, -SOUS_PAS, SOUS_PAS);
        const double sy = std::clamp(ry, -SOUS_PAS, SOUS_PAS);
        b.position += Vecteur(sx, sy);
        rx -= sx;
        ry -= sy;
        RepousseMurs();
        BorneReste(rx, b.vitesse.x);
        BorneReste(ry, b.vitesse.y);
    }
    b.deplacement = b.position - avant;
    b.vitesse = b.vitesse * b.amorti;

    if (jeu.compteMort == 0) {
        if (tessil::keyboard.isHeld(TOUCHE_GAUCHE)) Accelere(b.vitesse.x, -1);
        if (tessil::keyboard.isHeld(TOUCHE_DROITE)) Accelere(b.vitesse.x, +1);
        if (tessil::keyboard.isHeld(TOUCHE_HAUT)) Accelere(b.vitesse.y, -1);
        if (tessil::keyboard.isHeld(TOUCHE_BAS)) Accelere(b.vitesse.y, +1);
    }
    if (b.protection > 0) --b.protection;

    SuitCamera();

    b.tailleDessinee = b.niveau;
    b.taille = Vecteur(TAILLES_BOULE[b.niveau], TAILLES_BOULE[b.niveau]);

    AnimeBoule();

    if (b.retrecissement > 1) --b.retrecissement;
}

void RepousseMurs() {
    HeurtePortes();

    Boule& b = jeu.boule;
    Vecteur& p = b.position;
    if (!AucunMurSous(p.x, p.y, b.taille.x, b.taille.y)) RepousseBords(b);
    if (p.x < 0) p.x = 0;
    if (p.y < 0) p.y = 0;
}

void RepousseRectangle(int index, double rx, double ry, double rw, double rh) {
    Boule& b = jeu.boule;
    // The box and velocity are read afresh before each face: an earlier push
    // moves the box.
    if (!Chevauche(rx, ry, rw, rh, b.position.x, b.position.y, b.taille.x, b.taille.y)) return;
    // One axis: the near face (the ball came from before it), then the far
    // one, each from the position and speed the step before left.
    const auto axe = [&](double& pos, double& vit, double taille, double r, double rl) {
        if (pos + taille > r && pos + taille - vit <= r) {
            pos = r - taille;
            vit *= REPONSE_MUR;
            jeu.porteTouchee = index + 1;
        }
        if (r + rl > pos && r + rl <= pos - vit) {
            pos = r + rl;
            vit *= REPONSE_MUR;
            jeu.porteTouchee = index + 1;
        }
    };
    axe(b.position.x, b.vitesse.x, b.taille.x, rx, rw);
    axe(b.position.y, b.vitesse.y, b.taille.y, ry, rh);
}

bool Chevauche(double ax, double ay, double aw, double ah, double bx, double by, double bw, double bh) {
    return ax + aw >= bx && ax <= bx + bw && ay + ah >= by && ay <= by + bh;
}

void DeplaceCamera(double dx, double dy) {
    jeu.camera.x += static_cast<int>(dx);
    jeu.camera.y += static_cast<int>(dy);
    if (jeu.camera.x < 0) jeu.camera.x = 0;
    if (jeu.camera.y < 0) jeu.camera.y = 0;
}

// Keeps the box's corner inside the window's band: one jump from wherever the
// camera is, so that a restart can place the view on the ball at once.
void SuitCamera() {
    Boule& b = jeu.boule;
    Camera& cam = jeu.camera;
    if (b.position.x - cam.x >= BANDE_DROITE) DeplaceCamera(b.position.x - cam.x - BANDE_DROITE, 0);
    if (b.position.y - cam.y >= BANDE_BAS) DeplaceCamera(0, b.position.y - cam.y - BANDE_BAS);
    if (b.position.x - cam.x < BANDE_GAUCHE) DeplaceCamera(b.position.x - cam.x - BANDE_GAUCHE, 0);
    if (b.position.y - cam.y < BANDE_HAUT) DeplaceCamera(0, b.position.y - cam.y - BANDE_HAUT);
}

void PlaceBoule(int x, int y) { jeu.boule.position = Vecteur(x, y); }

void ArreteBoule() { jeu.boule.vitesse = Vecteur(0, 0); }
