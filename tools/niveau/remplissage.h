// How full the level plays, zone by zone: the floor the ball can stand on per
// soldier, the share of that floor from which a soldier's patrol is on the
// screen, the patrols' kinds and lengths, and a rough time for a first run
// (a greedy tour of every soldier, key and door at a player's pace). The
// checker prints it after its verdict; the shipped level's test holds the
// zones to getting fuller, never emptier, from the first to the last.
#pragma once

#include <array>
#include <string>

#include "tuiles.h"
#include "verification.h"
#include "vue.h"

namespace niveau {

struct Remplissage {
    struct Zone {
        int sol = 0;  // cells the ball can stand on (joined to a checkpoint; no wall, no pit)
        int soldats = 0;
        double solParSoldat = 0;
        double partEcrans = 0;  // share of `sol` whose screen, centred there, shows a patrol
        int lignes = 0, boucles = 0, detours = 0;
        int longueurMin = 0, longueurMax = 0;  // cells of a patrol's round
        double longueurMoyenne = 0;
        // Difficulty by placement: the share of `sol` where a ball would be
        // shot at by some soldier at some moment of its round, by two or
        // more (crossfire), as pression.h counts them; keys and growth
        // cells within a soldier's fire.
        double partSousLeFeu = 0, partFeuCroise = 0;
        int clefs = 0, clefsGardees = 0, croissance = 0, croissanceSousLeFeu = 0;
        // What a restart at the zone's checkpoint meets: the soldiers that see
        // the ground of its first second, the growth cells of its room and
        // how many of them are under fire, and the way back from it to the
        // ground that restarts there (its zone's, as the game restarts a
        // ball), in cells along the floor, at the median and at the farthest.
        int soldatsSurLaReprise = 0, croissanceSalle = 0, croissanceSalleSousLeFeu = 0;
        int retourMedian = 0, retourMax = 0;
    };
    std::array<Zone, NB_ZONES> zones{};
    double tourneeCases = 0;  // cells rolled by the greedy tour
    double minutesPremierTour = 0;
    bool tourneeComplete = false;  // the tour reached every target
};

// The screen the share is measured with, in cells (960 x 544 pixels).
constexpr int ECRAN_CASES_X = 30, ECRAN_CASES_Y = 17;

Remplissage mesureRemplissage(const Grille& g, const Attendus& a, const Verification& v);
std::string rapportRemplissage(const Remplissage& m);

}  // namespace niveau
