// The names list against the enemies: the names per section of the names
// file and the type-code cells per type; see verification.h.
#include <sstream>

#include "verification.h"

namespace niveau {

// Counts the names per section and the enemy cells per type into arrays indexed alike, type 1 at
// index 0, so that fautesNoms can compare them entry by entry and word a reason for each type that
// falls short.
std::array<int, NB_TYPES_ENNEMIS> compteNoms(const std::string& texte, const std::string& fichier) {
    std::array<int, NB_TYPES_ENNEMIS> n{};
    std::istringstream s(texte);
    std::string l;
    int section = -1, ligne = 0;
    while (std::getline(s, l)) {
        ++ligne;
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.empty() || l[0] == '#') continue;
        if (l.front() == '[' && l.back() == ']') {
            // Forgets the previous section first, so that an unknown heading is refused instead of
            // adding its names to the type before it.
            section = -1;
            for (int t = 0; t < NB_TYPES_ENNEMIS; ++t)
                if (l == "[type" + std::to_string(t + 1) + "]") section = t;
            if (section < 0) throw ErreurNiveau(fichier + ":" + std::to_string(ligne) + ": unknown section " + l);
        } else if (section < 0) {
            throw ErreurNiveau(fichier + ":" + std::to_string(ligne) + ": a name before any [typeN] section");
        } else {
            ++n[section];
        }
    }
    return n;
}

std::array<int, NB_TYPES_ENNEMIS> compteTypes(const std::vector<std::int32_t>& cases) {
    std::array<int, NB_TYPES_ENNEMIS> n{};
    for (std::int32_t x : cases)
        if (estTypeEnnemi(x)) ++n[x - CODE_ENNEMI_1];
    return n;
}

// Spare names pass unless `exact` is set: 3 names for 2 enemies is a fault only then, while 1 name
// for 2 enemies is one either way. An empty result means no fault.
std::vector<std::string> fautesNoms(const std::array<int, NB_TYPES_ENNEMIS>& ennemis,
                                    const std::array<int, NB_TYPES_ENNEMIS>& noms, bool exact) {
    std::vector<std::string> raisons;
    for (int t = 0; t < NB_TYPES_ENNEMIS; ++t)
        if (noms[t] < ennemis[t] || (exact && noms[t] != ennemis[t]))
            raisons.push_back("the names list gives " + std::to_string(noms[t]) + " names of type " +
                              std::to_string(t + 1) + " for " + std::to_string(ennemis[t]) + " enemies");
    return raisons;
}

}  // namespace niveau
