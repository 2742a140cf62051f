// The wall cells on the line of sight from enemy i towards the ball, counted
// in full, over the game's own sampling (game/regle_vue.h): the plain form of
// the rule that the sight tests hold the game's early-stopping test against.
#pragma once

int CompteMursDroite(int i);
int CompteMursGauche(int i);
int CompteMursHaut(int i);
int CompteMursBas(int i);
