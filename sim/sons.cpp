// Recording of the sounds of a pass, and their field in the dump.
#include "sim/sons.h"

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
    const struct {
        const void* handle;
        const char* nom;
    } sons[] = {
        {ressources.sonPan, "sonPan"},       {ressources.sonClic, "sonClic"},
        {ressources.sonFrot, "sonFrot"},     {ressources.sonMort, "sonMort"},
        {ressources.sonPlop, "sonPlop"},     {ressources.sonRessort, "sonRessort"},
        {ressources.sonPorte, "sonPorte"},   {ressources.fluxMusique, "fluxMusique"},
        {ressources.fluxIntro, "fluxIntro"}, {ressources.fluxFin, "fluxFin"},
    };
    for (const auto& s : sons)
        if (s.handle == handle) return s.nom;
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
