// The enemies', keys' and doors' fields in the dump: the slots in use of the
// three tables, every field of each record by its name, the enemies left of
// each type, the keys held of each colour and the door last pushed against.
// --set reaches every one of them ("ennemis[3].etat=0", "clefsTenues[2]=1",
// "portes[0].y=100"); the values the drawing and the counters index with are
// kept in range.
#include <cstddef>

#include "game/ennemis.h"
#include "game/niveau.h"
#include "sim/champs.h"

namespace {

using sim::Inscription;
using sim::Membre;

constexpr sim::Type TYPE = sim::EntierBorne(1, NB_TYPES_ENNEMIS);
// Enemies stand in the level: their sight lines are sampled from there.
constexpr sim::Type ENNEMI_X = sim::EntierBorne(0, LARGEUR_NIVEAU_PIXELS);
constexpr sim::Type ENNEMI_Y = sim::EntierBorne(0, HAUTEUR_NIVEAU_PIXELS);
constexpr sim::Type RANGEE = sim::EntierBorne(0, RANGEE_MORT);
constexpr sim::Type IMAGE = sim::EntierBorne(0, 7);       // within a row of 8 frames
constexpr sim::Type IMAGE_SANG = sim::EntierBorne(0, 3);  // the pool's four frames
constexpr sim::Type COULEUR = sim::EntierBorne(0, NB_COULEURS - 1);
constexpr sim::Type PORTE_TOUCHEE = sim::EntierBorne(0, CAPACITE_PORTES);
constexpr sim::Type NOM = sim::Texte(TAILLE_NOM);

const Membre MEMBRES_ENNEMI[] = {
    {"type", &TYPE, offsetof(Ennemi, type)},
    {"y", &ENNEMI_Y, offsetof(Ennemi, y)},
    {"x", &ENNEMI_X, offsetof(Ennemi, x)},
    {"dx", &sim::ENTIER, offsetof(Ennemi, dx)},
    {"dy", &sim::ENTIER, offsetof(Ennemi, dy)},
    {"rangee", &RANGEE, offsetof(Ennemi, rangee)},
    {"image", &IMAGE, offsetof(Ennemi, image)},
    {"tempo", &sim::ENTIER, offsetof(Ennemi, tempo)},
    {"etat", &sim::ENTIER, offsetof(Ennemi, etat)},
    {"imageSang", &IMAGE_SANG, offsetof(Ennemi, imageSang)},
    {"tempoSang", &sim::ENTIER, offsetof(Ennemi, tempoSang)},
    {"nom", &NOM, offsetof(Ennemi, nom)},
};
const sim::Type ENNEMI = sim::Enregistrement(MEMBRES_ENNEMI);
const sim::Type ENNEMIS = sim::Tableau<Ennemi>(ENNEMI, CAPACITE_ENNEMIS, &jeu.nbEnnemis);
const sim::Type RESTANTS = sim::Tableau<std::int32_t>(sim::ENTIER, NB_TYPES_ENNEMIS);
// The names lists the level scan hands out, and where each is read from.
constexpr sim::Type LISTE_NOMS = sim::Texte(TAILLE_LISTE_NOMS);
const sim::Type LISTES_NOMS_ = sim::Tableau<char[TAILLE_LISTE_NOMS]>(LISTE_NOMS, NB_TYPES_ENNEMIS);
constexpr sim::Type CURSEUR_NOMS = sim::EntierBorne(0, TAILLE_LISTE_NOMS);
const sim::Type CURSEURS_NOMS = sim::Tableau<std::int32_t>(CURSEUR_NOMS, NB_TYPES_ENNEMIS);

const Membre MEMBRES_CLEF[] = {
    {"couleur", &COULEUR, offsetof(Clef, couleur)},
    {"y", &sim::ENTIER, offsetof(Clef, y)},
    {"x", &sim::ENTIER, offsetof(Clef, x)},
    {"presente", &sim::ENTIER, offsetof(Clef, presente)},
};
const sim::Type CLEF = sim::Enregistrement(MEMBRES_CLEF);
const sim::Type CLEFS = sim::Tableau<Clef>(CLEF, CAPACITE_CLEFS, &jeu.nbClefs);
const sim::Type TENUES = sim::Tableau<std::int32_t>(sim::ENTIER, NB_COULEURS);

const Membre MEMBRES_PORTE[] = {
    {"couleur", &COULEUR, offsetof(Porte, couleur)},
    {"y", &sim::ENTIER, offsetof(Porte, y)},
    {"x", &sim::ENTIER, offsetof(Porte, x)},
    {"etat", &sim::ENTIER, offsetof(Porte, etat)},
    {"ouverte", &sim::ENTIER, offsetof(Porte, ouverte)},
    {"pas", &sim::ENTIER, offsetof(Porte, pas)},
    {"tempo", &sim::ENTIER, offsetof(Porte, tempo)},
};
const sim::Type PORTE = sim::Enregistrement(MEMBRES_PORTE);
const sim::Type PORTES = sim::Tableau<Porte>(PORTE, CAPACITE_PORTES, &jeu.nbPortes);

const Inscription inscriptions[] = {
    Inscription({"ennemis", 200, &ENNEMIS, jeu.ennemis}),
    Inscription({"listeNoms", 202, &LISTES_NOMS_, jeu.listeNoms}),
    Inscription({"curseurNoms", 203, &CURSEURS_NOMS, jeu.curseurNoms}),
    Inscription({"ennemisRestants", 201, &RESTANTS, jeu.ennemisRestants}),
    Inscription({"clefs", 210, &CLEFS, jeu.clefs}),
    Inscription({"clefsTenues", 211, &TENUES, jeu.clefsTenues}),
    Inscription({"portes", 220, &PORTES, jeu.portes}),
    Inscription({"porteTouchee", 221, &PORTE_TOUCHEE, &jeu.porteTouchee}),
};

}  // namespace
