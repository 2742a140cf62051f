// The ball's sizes and the frame it is drawn in, shared by the game and the
// level checker (which sizes its passages and its lines of fire with them).
#pragma once

// The side of the ball's square collision box for each size level 0 to 4
// (its health).
constexpr int NB_TAILLES_BOULE = 5;
constexpr double TAILLES_BOULE[NB_TAILLES_BOULE] = {46, 52, 58, 64, 70};

// Every size is drawn in a frame of 70 x 70 pixels, centred on the box; the
// enemies' sight takes the ball as this frame whatever its size.
constexpr int CADRE_BOULE = 70;
