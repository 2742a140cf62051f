// The level checker: the checks in their order, and a fault's text; see
// verification.h. Each check is in a verifie_*.cpp file of its own.
#include "verification.h"

namespace niveau {

std::string Faute::texte() const {
    // Only the column is tested: a fault about the whole level carries -1 for both coordinates and
    // prints its reason without a cell.
    if (c < 0) return raison;
    return nomCase(c, r) + ": " + raison;
}

Verification verifie(const Grille& g, const Attendus& a, const std::array<int, NB_TYPES_ENNEMIS>* noms) {
    Verification v;
    verifieCodes(g, a, v.fautes);
    verifieEnnemis(g, a, noms, v);
    verifieClefsPortes(g, a, v);
    verifieEnceinte(g, a, v.fautes);
    verifieReprises(g, a, v.rondes, v.fautes);
    verifiePremierSoldat(g, a, v);
    verifieRetours(g, a, v.fautes);
    verifieTirs(g, v.rondes, v.fautes);
    verifiePression(g, a, v);
    if (a.verifieParcours) verifieParcours(g, a, v);
    return v;
}

}  // namespace niveau
