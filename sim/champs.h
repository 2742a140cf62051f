// The simulator's view of the game state: a registry of named fields that
// both --dump (one JSON object per pass) and --set (PATH=VALUE) go through.
//
// A field is a name, a rank (its place in the dump line), the loops in which
// it is dumped, and a layout: a leaf (int, double, float, bool, text), a
// record of named members, or an array of either. Each group of fields is
// registered from its own file (champs_jeu.cpp, champs_ennemis.cpp, ...) with
// a static `Inscription`, so a new group adds a file and edits nothing.
//
// Paths: NAME, then any of ".member" and "[index]". A leaf takes its value as
// written; a record or an array of leaves takes a comma-separated list,
// assigned in member or index order ("boule.position=600,300", "camera=0,0").
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/etat_jeu.h"

namespace sim {

enum class Genre { Entier, Reel, Flottant, Booleen, Texte, Enregistrement, Tableau };

struct Type;

struct Membre {
    const char* nom;
    const Type* type;
    std::size_t decalage;  // offsetof in the record
};

struct Type {
    Genre genre;
    std::size_t taille = 0;           // Texte: size of the buffer, terminator included
    const Membre* membres = nullptr;  // Enregistrement
    int nbMembres = 0;
    const Type* element = nullptr;         // Tableau
    std::size_t pas = 0;                   // Tableau: bytes from one element to the next
    int capacite = 0;                      // Tableau: elements that may be set
    const std::int32_t* nombre = nullptr;  // Tableau: elements dumped (null: all)
    std::int32_t minimum = INT32_MIN;      // Entier: the values --set accepts
    std::int32_t maximum = INT32_MAX;
};

// The leaf types everybody needs.
extern const Type ENTIER;    // std::int32_t
extern const Type REEL;      // double
extern const Type FLOTTANT;  // float
extern const Type BOOLEEN;   // bool
extern const Type VECTEUR;   // Vecteur {x, y}

template <std::size_t N>
constexpr Type Enregistrement(const Membre (&membres)[N]) {
    Type t{Genre::Enregistrement};
    t.membres = membres;
    t.nbMembres = static_cast<int>(N);
    return t;
}

template <typename T>
constexpr Type Tableau(const Type& element, int capacite, const std::int32_t* nombre = nullptr) {
    Type t{Genre::Tableau};
    t.element = &element;
    t.pas = sizeof(T);
    t.capacite = capacite;
    t.nombre = nombre;
    return t;
}

// An int that --set keeps within [minimum, maximum] (an index, a counter
// the game relies on staying in range).
constexpr Type EntierBorne(std::int32_t minimum, std::int32_t maximum) {
    Type t{Genre::Entier};
    t.minimum = minimum;
    t.maximum = maximum;
    return t;
}

constexpr Type Texte(std::size_t taille) {
    Type t{Genre::Texte};
    t.taille = taille;
    return t;
}

// Bits of the loops in which a field is dumped.
constexpr unsigned Dans(Boucle b) { return 1u << static_cast<unsigned>(b); }
constexpr unsigned TOUTES_BOUCLES = Dans(Boucle::Titre) | Dans(Boucle::Jeu) | Dans(Boucle::Credits) | Dans(Boucle::Fin);

// Ranks in use: 100s the game core, 200s the enemies, keys and doors, 300s
// the screens, 1000 the sounds of the pass (always last).
struct Champ {
    const char* nom;
    int rang;
    const Type* type;
    void* adresse;
    unsigned boucles = TOUTES_BOUCLES;
    // For a value no layout describes: writes its JSON (and, optionally,
    // sets it from a path rest and a value; false with a reason on refusal).
    void (*ecris)(std::string& json) = nullptr;
    bool (*regle)(const char* reste, const char* valeur, std::string& erreur) = nullptr;
    // For such a value that is the game's state: the bytes of it at
    // `adresse` that the writer reports (for the check that the dump covers
    // the whole state).
    std::size_t octets = 0;
};

void Enregistre(const Champ& champ);

// Every field registered, in rank order.
const std::vector<Champ>& Champs();

// `static const sim::Inscription x{{...}};` registers a field at start-up.
struct Inscription {
    explicit Inscription(const Champ& champ) { Enregistre(champ); }
};

// The dump line of one pass (no trailing newline).
void EcrisEtat(std::uint32_t passe, std::string& ligne);

// Sets PATH to VALUE; false with a reason when the path or the value is wrong.
bool RegleChamp(const char* chemin, const char* valeur, std::string& erreur);

// JSON pieces for custom writers.
void EcrisReel(std::string& json, double v);
void EcrisChaine(std::string& json, const char* texte);

}  // namespace sim
