// Following a knocked-back ball; see recul.h.
#include "recul.h"

#include <cmath>

#include "game/boule.h"

namespace niveau {
namespace {

constexpr int MAX_FRAMES = 600;

bool dansUnMur(const Grille& g, double x, double y, int cote) {
    if (x < 0 || y < 0) return true;
    const int c0 = static_cast<int>(x) / TAILLE_CASE, c1 = static_cast<int>(x + cote - 1) / TAILLE_CASE;
    const int r0 = static_cast<int>(y) / TAILLE_CASE, r1 = static_cast<int>(y + cote - 1) / TAILLE_CASE;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (g.lit(c, r) == CODE_MUR) return true;
    return false;
}

// One axis of the move, in steps of at most 2 pixels; a wall stops it.
void avance(const Grille& g, double& x, double& y, double& v, bool horizontal, int cote) {
    double reste = v;
    while (reste != 0) {
        const double pas = std::fmax(-SOUS_PAS, std::fmin(SOUS_PAS, reste));
        const double nx = horizontal ? x + pas : x, ny = horizontal ? y : y + pas;
        if (dansUnMur(g, nx, ny, cote)) {
            v = 0;
            return;
        }
        x = nx;
        y = ny;
        reste -= pas;
    }
}

}  // namespace

bool reculeDansUnTrou(const Grille& g, double bx, double by, int cote, int hx, int hy, int& cTrou, int& rTrou,
                      std::vector<Vecteur>* trace) {
    double x = bx, y = by, vx = VITESSE_RECUL * hx, vy = VITESSE_RECUL * hy, distance = 0, amorti = AMORTI_SOL;
    for (int frame = 0; frame < MAX_FRAMES; ++frame) {
        const double x0 = x, y0 = y;
        avance(g, x, y, vx, true, cote);
        avance(g, x, y, vy, false, cote);
        if (trace) trace->push_back(Vecteur(x, y));
        distance += std::hypot(x - x0, y - y0);
        // As in the game's frame: the friction of the ground the last roll
        // step found, then the arrow, then this frame's roll step.
        vx *= amorti;
        vy *= amorti;
        if (frame + 1 >= FRAMES_REACTION) {
            // Holding the arrow against the throw.
            if (hx > 0 && vx > -VITESSE_LIMITE) vx = std::fmax(vx - ACCELERATION, -VITESSE_LIMITE);
            if (hx < 0 && vx < VITESSE_LIMITE) vx = std::fmin(vx + ACCELERATION, VITESSE_LIMITE);
            if (hy > 0 && vy > -VITESSE_LIMITE) vy = std::fmax(vy - ACCELERATION, -VITESSE_LIMITE);
            if (hy < 0 && vy < VITESSE_LIMITE) vy = std::fmin(vy + ACCELERATION, VITESSE_LIMITE);
        }
        if (distance >= PAS_ROULEMENT) {
            distance = 0;
            const int c = static_cast<int>(x + cote / 2.0) / TAILLE_CASE,
                      r = static_cast<int>(y + cote / 2.0) / TAILLE_CASE;
            const std::int32_t sol = g.lit(c, r);
            if (sol == CODE_TROU) {
                cTrou = c;
                rTrou = r;
                return true;
            }
            amorti = sol == CODE_CROISSANCE ? AMORTI_GLISSANT : AMORTI_SOL;
        }
        // Stopped, or coming back the way it was thrown: the danger is over.
        if (vx * hx <= 0 && vy * hy <= 0) return false;
    }
    return false;
}

}  // namespace niveau
