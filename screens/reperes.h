// The markers of the last soldiers: once only a few are left alive, a small
// arrow at the edge of the play area points towards each one that is out of
// sight, so that nobody has to comb the level for them. A help to the player,
// not a rule: it reads the state and changes nothing, and it is drawn only
// when the real game's start-up switches it on from the player's settings
// (reperes_soldats, on by default); the simulator leaves it off, so its
// pictures stay as they are.
#pragma once

// Soldiers left alive at or under this count get their markers.
constexpr int SOLDATS_SIGNALES = 3;

void ActiveReperes(bool actifs);

// Where the marker of a soldier whose sprite's centre is at (x, y) in window
// pixels goes, and its angle (radians, clockwise from pointing right); false
// when the soldier is in sight and needs none.
bool PlaceRepere(double x, double y, double& rx, double& ry, double& angle);

// Drawn over the frame of play, under the veil.
void AfficheReperes();
