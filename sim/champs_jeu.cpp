// The game core's fields in the dump: the running loop, the ball, the view,
// the play clock, the display switches, the death countdown and the fade.
#include <climits>
#include <cstddef>

#include "game/boule.h"
#include "sim/champs.h"

namespace {

using sim::Champ;
using sim::Inscription;
using sim::Membre;

const char* NomBoucle(Boucle b) {
    switch (b) {
    case Boucle::Titre: return "titre";
    case Boucle::Jeu: return "jeu";
    case Boucle::Credits: return "credits";
    case Boucle::Fin: return "fin";
    }
    return "?";
}

void EcrisBoucle(std::string& json) { sim::EcrisChaine(json, NomBoucle(jeu.boucle)); }

// The values the ball's drawing indexes with stay in range.
constexpr sim::Type NIVEAU = sim::EntierBorne(0, NB_TAILLES_BOULE - 1);
constexpr sim::Type PHASE = sim::EntierBorne(0, 5);
constexpr sim::Type RETRECISSEMENT = sim::EntierBorne(0, 100);
constexpr sim::Type POSITIF = sim::EntierBorne(0, INT32_MAX);
constexpr sim::Type CADRE = sim::EntierBorne(0, DIRECTION_HAUT_DROITE + NB_PHASES - 1);
const sim::Type CADRES = sim::Tableau<std::int32_t>(CADRE, NB_TAILLES_BOULE);

const Membre MEMBRES_BOULE[] = {
    {"position", &sim::VECTEUR, offsetof(Boule, position)},
    {"vitesse", &sim::VECTEUR, offsetof(Boule, vitesse)},
    {"taille", &sim::VECTEUR, offsetof(Boule, taille)},
    {"deplacement", &sim::VECTEUR, offsetof(Boule, deplacement)},
    {"niveau", &NIVEAU, offsetof(Boule, niveau)},
    {"amorti", &sim::REEL, offsetof(Boule, amorti)},
    {"compteurCroissance", &sim::ENTIER, offsetof(Boule, compteurCroissance)},
    {"retrecissement", &RETRECISSEMENT, offsetof(Boule, retrecissement)},
    {"protection", &sim::ENTIER, offsetof(Boule, protection)},
    {"phase", &PHASE, offsetof(Boule, phase)},
    {"distance", &sim::REEL, offsetof(Boule, distance)},
};
const sim::Type BOULE = sim::Enregistrement(MEMBRES_BOULE);

// What the ball's drawing shows: the size drawn and each sheet's frame. Its
// own field, late in the dump, so that the ball's record stays as it was.
const Membre MEMBRES_DESSIN_BOULE[] = {
    {"tailleDessinee", &NIVEAU, offsetof(Boule, tailleDessinee)},
    {"cadres", &CADRES, offsetof(Boule, cadres)},
};
const sim::Type DESSIN_BOULE = sim::Enregistrement(MEMBRES_DESSIN_BOULE);

const Membre MEMBRES_CAMERA[] = {
    {"x", &POSITIF, offsetof(Camera, x)},
    {"y", &POSITIF, offsetof(Camera, y)},
};
const sim::Type CAMERA = sim::Enregistrement(MEMBRES_CAMERA);

Champ Boucle_() {
    Champ c{"boucle", 100, nullptr, &jeu.boucle};
    c.ecris = EcrisBoucle;
    c.octets = sizeof jeu.boucle;
    return c;
}

const Inscription inscriptions[] = {
    Inscription(Boucle_()),
    Inscription({"boule", 110, &BOULE, &jeu.boule}),
    Inscription({"camera", 120, &CAMERA, &jeu.camera}),
    Inscription({"dessinBoule", 395, &DESSIN_BOULE, &jeu.boule}),
    Inscription({"trames", 130, &sim::ENTIER, &jeu.trames}),
    Inscription({"secondes", 131, &sim::ENTIER, &jeu.secondes}),
    Inscription({"minutes", 132, &sim::ENTIER, &jeu.minutes}),
    Inscription({"heures", 133, &sim::ENTIER, &jeu.heures}),
    Inscription({"afficheHorloge", 140, &sim::BOOLEEN, &jeu.afficheHorloge}),
    Inscription({"afficheCoordonnees", 141, &sim::BOOLEEN, &jeu.afficheCoordonnees}),
    Inscription({"compteMort", 150, &sim::ENTIER, &jeu.compteMort}),
    Inscription({"fondu", 151, &sim::ENTIER, &jeu.fondu}),
    Inscription({"pasFondu", 152, &sim::ENTIER, &jeu.pasFondu}),
};

}  // namespace
