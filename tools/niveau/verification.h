// The level checker: every rule the game relies on in the logic layer, and
// whether the level can be finished. Each check names the cell and the
// reason of every fault it finds; a level is sound when there are none.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/boule.h"
#include "game/jeu.h"
#include "game/reprises.h"
#include "grille.h"
#include "parcours.h"
#include "rondes.h"

namespace niveau {

struct PointDeReprise {
    int x, y;
    double finZone = 0;  // where its zone ends, as in the game; 0: at the next checkpoint's x
};

// The game's checkpoints (game/reprises.h), in zone order.
inline std::vector<PointDeReprise> reprisesDuJeu() {
    std::vector<PointDeReprise> r;
    for (const ::PointDeReprise& p : POINTS_DE_REPRISE) r.push_back({p.x, p.y, p.finZone});
    return r;
}

// What a level must hold. The defaults are the shipped level's.
struct Attendus {
    int largeur = LARGEUR_NIVEAU, hauteur = HAUTEUR_NIVEAU;
    std::array<int, NB_TYPES_ENNEMIS> ennemis = {42, 17, 4};
    std::array<int, NB_COULEURS> portes = {5, 4, 4, 3};
    std::array<int, NB_COULEURS> clefs = {5, 4, 4, 3};
    int maxEnnemis = CAPACITE_ENNEMIS, maxClefs = CAPACITE_CLEFS, maxPortes = CAPACITE_PORTES;
    std::vector<PointDeReprise> reprises = reprisesDuJeu();
    bool verifieParcours = true;  // the reach analysis, the slow part
};

struct Faute {
    int c = -1, r = -1;  // -1: the level as a whole
    std::string raison;
    std::string texte() const;
};

// The first soldier the smallest ball meets on its shortest ways out of the
// start, doors closed (verifie_premier_soldat.cpp): the first of the ball's
// positions, in order of distance from the start, that some soldier sees at
// some moment of his round.
struct PremierSoldat {
    std::size_t soldat = 0;  // index in the patrols
    int bx = 0, by = 0;      // the ball's box at that first position
    int chemin = 0;          // pixels of the way from the start to it
    // Pixels of the way just before it along which every place of his round
    // that sees the ball there is on the screen; -1: not even at it.
    int avance = -1;
    bool depuisLeDepart = false;  // on the screen all the way from the start
};

struct Verification {
    std::vector<Faute> fautes;
    std::vector<Ronde> rondes;
    std::vector<Objet> clefs, portes;
    ResultatParcours parcours;
    std::array<int, NB_TYPES_ENNEMIS> comptesTypes{};  // type-code cells, as the game counts them
    std::vector<int> feu;                 // per cell, the soldiers that would shoot a ball there (pression.h)
    std::vector<PremierSoldat> premiers;  // the first soldiers met, all at the same distance
};

// Name counts per section "type1".."type3" of a names file.
std::array<int, NB_TYPES_ENNEMIS> compteNoms(const std::string& texte, const std::string& fichier);

// The type-code cells of a layer per type, as the game counts them.
std::array<int, NB_TYPES_ENNEMIS> compteTypes(const std::vector<std::int32_t>& cases);

// The names list against the enemies of each type, one reason per type that
// does not fit: fewer names than enemies leaves an enemy with an empty name
// (and no portrait, so the credits cannot open); with `exact`, names left
// over are refused too.
std::vector<std::string> fautesNoms(const std::array<int, NB_TYPES_ENNEMIS>& ennemis,
                                    const std::array<int, NB_TYPES_ENNEMIS>& noms, bool exact);

Verification verifie(const Grille& g, const Attendus& a, const std::array<int, NB_TYPES_ENNEMIS>* noms);

// The short report: counts per zone, the order of doors, the share reached.
std::string rapport(const Grille& g, const Verification& v);

// The checks one by one, each appending its faults (for the tests), each in
// a file of its own: verifie_codes.cpp, verifie_ennemis.cpp (with the names
// of noms_ennemis.cpp), verifie_clefs_portes.cpp, verifie_enceinte.cpp,
// verifie_reprises.cpp, verifie_premier_soldat.cpp, verifie_retours.cpp, verifie_tirs.cpp,
// verifie_pression.cpp, verifie_parcours.cpp.
void verifieCodes(const Grille& g, const Attendus& a, std::vector<Faute>& f);
void verifieEnnemis(const Grille& g, const Attendus& a, const std::array<int, NB_TYPES_ENNEMIS>* noms, Verification& v);
void verifieClefsPortes(const Grille& g, const Attendus& a, Verification& v);
void verifieEnceinte(const Grille& g, const Attendus& a, std::vector<Faute>& f);
void verifieReprises(const Grille& g, const Attendus& a, const std::vector<Ronde>& rondes, std::vector<Faute>& f);

// What a restart meets (verifie_reprises.cpp), for the checks and the report.
// The positions of the smallest ball's box, every 16 pixels, that a ball
// restarting at rest on `p` reaches in its first second with the arrows held,
// over ground with no wall or pit.
std::vector<std::pair<int, int>> solPremiereSeconde(const Grille& g, const PointDeReprise& p);
// The enemies that see a ball at one of those positions at some moment of
// their walk, by index in `rondes`.
std::vector<std::size_t> soldatsQuiVoient(const Grille& g, const std::vector<Ronde>& rondes,
                                          const std::vector<std::pair<int, int>>& positions);
// The growth cells of a checkpoint's room: those reached from its cell over
// open ground (no wall, pit or door) within RAYON_SALLE cells either way.
constexpr int RAYON_SALLE = 12;
std::vector<std::pair<int, int>> croissanceDeLaSalle(const Grille& g, const PointDeReprise& p);
// The way back from checkpoint k (verifie_retours.cpp): for each cell of the
// ground that restarts there (its zone's, between the previous zone's end
// and its own), the cells along the floor from the checkpoint to it (no
// wall, no pit; doors open, as they are once the ball has been through
// them), shortest first.
struct Retour {
    int cases, c, r;
};
std::vector<Retour> retoursDepuis(const Grille& g, const Attendus& a, std::size_t k);
// Seconds of rolling at the arrows' top speed for a way of `cases` cells.
double secondesDeRoulement(int cases);
// No way back from a checkpoint takes longer than this.
constexpr double RETOUR_MAX_SECONDES = 30.0;
void verifieRetours(const Grille& g, const Attendus& a, std::vector<Faute>& f);
// The first soldier met is seen coming: on the screen, whatever way the
// camera's band holds it, from the ball's first position in his sight (a
// fault otherwise). The report gives how far before it he is on the screen,
// against MARGE_PREMIER_SOLDAT pixels (the smallest ball's roll at the
// arrows' top speed over half a second). Fills v.premiers.
constexpr int MARGE_PREMIER_SOLDAT = static_cast<int>(VITESSE_LIMITE * IMAGES_PAR_SECONDE / 2);
// Each soldier first met, at his place the least seen coming; none when no
// soldier sees the ball before a door.
std::vector<PremierSoldat> premiersSoldats(const Grille& g, const Attendus& a, const std::vector<Ronde>& rondes);
void verifiePremierSoldat(const Grille& g, const Attendus& a, Verification& v);
void verifieTirs(const Grille& g, const std::vector<Ronde>& rondes, std::vector<Faute>& f);
// The pressure rises from zone to zone (pression.h); fills v.feu.
void verifiePression(const Grille& g, const Attendus& a, Verification& v);
void verifieParcours(const Grille& g, const Attendus& a, Verification& v);

}  // namespace niveau
