// The screens' fields in the dump: the title loop's own state while the title
// runs, the credits overlay's while it is open, and the title's pass counter
// (which the ending draws) always.

#include "screens/credits.h"
#include "screens/titre.h"
#include "sim/champs.h"

namespace {

using sim::Champ;
using sim::Dans;
using sim::Inscription;

constexpr unsigned TITRE = Dans(Boucle::Titre);
constexpr unsigned CREDITS = Dans(Boucle::Credits);

static_assert(sizeof(int) == sizeof(std::int32_t), "the registry reads ints as 32-bit");

// One alpha per enemy, as many as the table holds.
constexpr sim::Type OPACITE = sim::EntierBorne(0, 255);
const sim::Type OPACITES = sim::Tableau<std::int32_t>(OPACITE, CAPACITE_ENNEMIS, &jeu.nbEnnemis);

const Inscription inscriptions[] = {
    Inscription({"voile", 300, &sim::ENTIER, &jeu.titre.voile, TITRE}),
    Inscription({"pasVoile", 301, &sim::ENTIER, &jeu.titre.pasVoile, TITRE}),
    Inscription({"instant", 302, &sim::ENTIER, &jeu.titre.instant, TITRE}),
    Inscription({"zoom", 303, &sim::REEL, &jeu.titre.zoom, TITRE}),
    Inscription({"choix", 304, &sim::ENTIER, &jeu.titre.choix, TITRE}),
    Inscription({"tutorielVisible", 305, &sim::BOOLEEN, &jeu.titre.tutorielVisible, TITRE}),
    Inscription({"tutorielX", 306, &sim::REEL, &jeu.titre.tutorielX, TITRE}),
    Inscription({"tutorielCible", 307, &sim::REEL, &jeu.titre.tutorielCible, TITRE}),
    Inscription({"voile", 330, &sim::ENTIER, &jeu.credits.voile, CREDITS}),
    Inscription({"pasVoile", 331, &sim::ENTIER, &jeu.credits.pasVoile, CREDITS}),
    Inscription({"defilement", 332, &sim::REEL, &jeu.credits.defilement, CREDITS}),
    Inscription({"defilementCible", 333, &sim::REEL, &jeu.credits.defilementCible, CREDITS}),
    Inscription({"nbCharges", 334, &sim::ENTIER, &jeu.credits.nbCharges, CREDITS}),
    Inscription({"opacites", 335, &OPACITES, jeu.credits.opacites, CREDITS}),
    Inscription({"colonnes", 336, &sim::ENTIER, &jeu.credits.colonnes, CREDITS}),
    Inscription({"lignes", 337, &sim::ENTIER, &jeu.credits.lignes, CREDITS}),
    Inscription({"premierePasse", 338, &sim::BOOLEEN, &jeu.credits.premierePasse, CREDITS}),
    Inscription({"compteurTitre", 390, &sim::ENTIER, &jeu.compteurTitre}),
};

}  // namespace
