// The ball: its motion in sub-steps with the wall and door pushes, friction,
// steering and the camera (boule.cpp), and its sizes, ground effects, hits,
// death, checkpoints and drawing (boule_sol.cpp, boule_dessin.cpp).
#pragma once

#include "game/touches.h"
#include "game/vecteur.h"

constexpr double ACCELERATION = 0.3;    // per frame while an arrow is held
constexpr double VITESSE_LIMITE = 5.0;  // the arrows push no component beyond it
constexpr double SOUS_PAS = 2.0;        // largest move per axis between two tests
constexpr double REPONSE_MUR = 0.5;     // factor on a component at each contact
constexpr int RETRAIT_BORD = 3;         // untested pixels at each end of a side

// The game's frame, and the band of it the box's top-left corner is kept in.
constexpr int LARGEUR_FENETRE = 960;
constexpr int HAUTEUR_FENETRE = 544;
constexpr int BANDE_GAUCHE = 270;
constexpr int BANDE_DROITE = 556;
constexpr int BANDE_HAUT = 200;
constexpr int BANDE_BAS = 274;

constexpr double AMORTI_GLISSANT = 1.0;  // after a reset, on growth ground
constexpr double AMORTI_SOL = 0.98;
constexpr double AMORTI_TROU = 0.9;
constexpr double PAS_ROULEMENT = 12.0;  // pixels rolled per animation step
constexpr int NB_PHASES = 6;
constexpr int CROISSANCE_PAR_TAILLE = 10;  // growth once the counter passes it
constexpr int NIVEAU_MAXIMAL = 4;
constexpr double VITESSE_RECUL = 8.0;  // knock-back of a shot
constexpr int DUREE_PROTECTION = 60;
constexpr int RETRECISSEMENT_MORT = 100;
constexpr int RETRAIT_CONTACT = 10;  // inset of the ball's box in Touche

// Direction bases of the sprite sheet (rows of 6 phases).
constexpr int DIRECTION_DROITE = 0;
constexpr int DIRECTION_GAUCHE = 6;
constexpr int DIRECTION_HAUT = 12;
constexpr int DIRECTION_BAS = 18;
constexpr int DIRECTION_BAS_DROITE = 24;
constexpr int DIRECTION_HAUT_GAUCHE = 30;
constexpr int DIRECTION_BAS_GAUCHE = 36;
constexpr int DIRECTION_HAUT_DROITE = 42;

// Motion (boule.cpp).
void DeplaceBoule();
void RepousseMurs();
void RepousseRectangle(int index, double x, double y, double w, double h);
bool Chevauche(double ax, double ay, double aw, double ah, double bx, double by, double bw, double bh);
void DeplaceCamera(double dx, double dy);
void SuitCamera();
void PlaceBoule(int x, int y);
void ArreteBoule();

// Sizes, ground, hits, death and checkpoints (boule_sol.cpp).
void ReinitialiseBoule();
void PlaceAuPointDeReprise();
void AnimeBoule();
int DirectionBoule();
void TesteSol();
void GrossitBoule();
void RetrecitBoule();
void FrappeBoule(int dx, int dy);
bool BouleProtegee();
bool Touche(double ax, double ay, double aw, double ah, double bx, double by, double bw, double bh);

// Drawing (boule_dessin.cpp).
void AfficheOmbre();
void AfficheBoule();
