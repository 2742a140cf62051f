// Recording of the sounds of a pass, and their field in the dump.
#include "sim/sons.h"

#include "game/fichiers.h"
#include "game/ressources.h"
#include "sim/champs.h"
#include "sound/fsound_offline.h"

namespace sim {

namespace {

// More calls than this in one pass are not kept; a pass makes a handful.
constexpr int CAPACITE_SONS = 256;
const char* sonsDeLaPasse[CAPACITE_SONS];
int nbSons = 0;

const char* NomDuSon(const void* handle) {
    for (const fichiers::Echantillon& s : fichiers::ECHANTILLONS)
        if (ressources.*s.champ == handle) return s.nom;
    for (const fichiers::Flux& f : fichiers::FLUX)
        if (ressources.*f.champ == handle) return f.nom;
    return "?";
}

void Observe(void*, FSOUND_Event, const void* handle) {
    if (nbSons < CAPACITE_SONS) sonsDeLaPasse[nbSons++] = NomDuSon(handle);
}

void EcrisSons(std::string& json) {
    json += '[';
    for (int i = 0; i < nbSons; ++i) {
        if (i > 0) json += ',';
        EcrisChaine(json, sonsDeLaPasse[i]);
    }
    json += ']';
}

Champ ChampSons() {
    Champ c{"sons", 1000, nullptr, nullptr};
    c.ecris = EcrisSons;
    return c;
}

const Inscription inscription(ChampSons());

}  // namespace

void EcouteSons() { FSOUND_SetObserver(Observe, nullptr); }

void OublieSons() { nbSons = 0; }

}  // namespace sim
