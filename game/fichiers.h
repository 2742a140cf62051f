// Every file of pictures and sounds the game loads, by its path under the
// data folder, written here once: the start-up loads from these
// (game/demarrage.cpp, the title's pictures in screens/titre.cpp, the ball's
// in game/boule_sol.cpp), the simulator names the sounds from the table
// below (sim/sons.cpp), and the tests' scratch data folder holds a file at
// each path (tests/jeu/donnees_essai.cpp).
#pragma once

#include "game/ressources.h"
#include "game/tailles_boule.h"

namespace fichiers {

// Pictures of play.
constexpr char TILESET[] = "data/gfx/tileset.png";
constexpr char FOND[] = "data/gfx/fond.png";
constexpr char CLEF_HUD[] = "data/gfx/clef_hud.png";
constexpr char HUD[] = "data/gfx/hud.png";
constexpr const char* ENNEMIS[NB_TYPES_ENNEMIS] = {"data/gfx/ennemi1.png", "data/gfx/ennemi2.png",
                                                   "data/gfx/ennemi3.png"};
constexpr char SANG[] = "data/gfx/sang.png";
constexpr char CLEF[] = "data/gfx/clef.png";
constexpr char PORTE[] = "data/gfx/porte.png";
constexpr char FIN[] = "data/gfx/fin.png";
constexpr char VIE[] = "data/gfx/vie.png";
constexpr char CHIFFRES[] = "data/gfx/chiffres.png";
constexpr char DEUX_POINTS[] = "data/gfx/2points.png";
constexpr char REPERE[] = "data/gfx/repere.png";
// The ball's sheets and shadows, one per size.
constexpr const char* BOULES[NB_TAILLES_BOULE] = {"data/gfx/boule01.png", "data/gfx/boule02.png",
                                                  "data/gfx/boule03.png", "data/gfx/boule04.png",
                                                  "data/gfx/boule05.png"};
constexpr const char* OMBRES[NB_TAILLES_BOULE] = {"data/gfx/boule01s.png", "data/gfx/boule02s.png",
                                                  "data/gfx/boule03s.png", "data/gfx/boule04s.png",
                                                  "data/gfx/boule05s.png"};

// The title's pictures, loaded while it runs.
constexpr char TITRE[] = "data/gfx/titre.png";
constexpr char CREDITS[] = "data/gfx/credits.png";
constexpr char MENU_TUTO[] = "data/gfx/menu_tuto.png";
constexpr char MENU_JOUER[] = "data/gfx/menu_jouer.png";
constexpr char TUTORIEL[] = "data/gfx/tutorial.png";
constexpr char REFLET[] = "data/gfx/reflet.png";

// The sounds, in the order they are loaded, with the name of their field
// (the simulator's dump reports a sound by it).
template <typename Son>
struct FichierSon {
    Son* Ressources::*champ;
    const char* nom;
    const char* chemin;
};
using Echantillon = FichierSon<FSOUND_SAMPLE>;
using Flux = FichierSon<FSOUND_STREAM>;
constexpr Echantillon ECHANTILLONS[] = {
    {&Ressources::sonPan, "sonPan", "data/sfx/pan.mp3"},
    {&Ressources::sonClic, "sonClic", "data/sfx/clic.mp3"},
    {&Ressources::sonFrot, "sonFrot", "data/sfx/frot.mp3"},
    {&Ressources::sonMort, "sonMort", "data/sfx/mort.mp3"},
    {&Ressources::sonPlop, "sonPlop", "data/sfx/plop.mp3"},
    {&Ressources::sonRessort, "sonRessort", "data/sfx/ressort.mp3"},
    {&Ressources::sonPorte, "sonPorte", "data/sfx/porte.mp3"},
};
constexpr Flux FLUX[] = {
    {&Ressources::fluxMusique, "fluxMusique", "data/sfx/musique.mp3"},
    {&Ressources::fluxIntro, "fluxIntro", "data/sfx/intro.mp3"},
    {&Ressources::fluxFin, "fluxFin", "data/sfx/fin.mp3"},
};

}  // namespace fichiers
