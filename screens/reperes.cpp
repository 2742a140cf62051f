// The markers of the last soldiers (reperes.h). The play area is the window
// left of the head-up panel; a marker sits a margin inside its edge, on the
// line from the area's centre to the soldier, turned along that line.
#include "screens/reperes.h"

#include <algorithm>
#include <cmath>

#include "engine/image.h"
#include "engine/window.h"
#include "game/ennemis.h"
#include "game/etat_jeu.h"
#include "game/ressources.h"
#include "screens/hud.h"

namespace {

bool actifs = false;

constexpr int MILIEU_SOLDAT = 30;  // the centre of the 60 x 60 sprite
constexpr double MARGE = 22;       // from the play area's edge to the marker's centre

}  // namespace

void ActiveReperes(bool oui) { actifs = oui; }

bool PlaceRepere(double x, double y, double& rx, double& ry, double& angle) {
    const double largeur = HUD_X, hauteur = tessil::screenHeight;
    if (x >= 0 && x < largeur && y >= 0 && y < hauteur) return false;
    const double cx = largeur / 2, cy = hauteur / 2;
    const double dx = x - cx, dy = y - cy;
    // The first edge of the inset rectangle that the line from the centre meets.
    const double tx = dx != 0 ? (cx - MARGE) / std::fabs(dx) : INFINITY;
    const double ty = dy != 0 ? (cy - MARGE) / std::fabs(dy) : INFINITY;
    const double t = std::min(tx, ty);
    rx = cx + dx * t;
    ry = cy + dy * t;
    angle = std::atan2(dy, dx);
    return true;
}

void AfficheReperes() {
    if (!actifs) return;
    int vivants = 0;
    for (int i = 0; i < jeu.nbEnnemis; ++i) vivants += jeu.ennemis[i].etat != ENNEMI_MORT;
    if (vivants == 0 || vivants > SOLDATS_SIGNALES) return;
    tessil::Image& repere = *ressources.imgRepere;
    for (int i = 0; i < jeu.nbEnnemis; ++i) {
        const Ennemi& e = jeu.ennemis[i];
        if (e.etat == ENNEMI_MORT) continue;
        double x, y, angle;
        if (!PlaceRepere(e.x + MILIEU_SOLDAT - jeu.camera.x, e.y + MILIEU_SOLDAT - jeu.camera.y, x, y, angle)) continue;
        repere.angle = static_cast<float>(angle);
        repere.draw(x, y);
    }
}
