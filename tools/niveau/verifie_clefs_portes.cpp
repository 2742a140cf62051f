// The check of the keys and doors: their counts, and each door in a gap of
// its own shape in a wall two cells thick; see verification.h.
#include "verification.h"
#include "verification_commun.h"

namespace niveau {
namespace {

// A door's cell is the top left of its gap: the three rows are counted down from it, its own
// included, and the four wall rows up from the row above it.
constexpr int HAUTEUR_TROUEE = 3, MURS_AU_DESSUS = 4;

}  // namespace

// The keys and doors are collected first, since the counts and the shape checks both work from
// those lists. Faults are appended and the check goes on, so one run reports them all.
void verifieClefsPortes(const Grille& g, const Attendus& a, Verification& v) {
    auto& f = v.fautes;
    v.clefs.clear();
    v.portes.clear();
    for (int r = 0; r < g.hauteur; ++r)
        for (int c = 0; c < g.largeur; ++c) {
            const std::int32_t x = g.at(c, r);
            // The colour is stored as an offset from the first code, which lets it index the
            // counts per colour below.
            if (estClef(x)) v.clefs.push_back({x - CODE_CLEF_0, c, r});
            if (estPorte(x)) v.portes.push_back({x - CODE_PORTE_0, c, r});
        }
    if (static_cast<int>(v.clefs.size()) > a.maxClefs)
        ajoute(f, -1, -1,
               std::to_string(v.clefs.size()) + " keys, the game has room for " + std::to_string(a.maxClefs));
    if (static_cast<int>(v.portes.size()) > a.maxPortes)
        ajoute(f, -1, -1,
               std::to_string(v.portes.size()) + " doors, the game has room for " + std::to_string(a.maxPortes));
    std::array<int, NB_COULEURS> nc{}, np{};
    for (const auto& k : v.clefs) ++nc[k.couleur];
    for (const auto& d : v.portes) ++np[d.couleur];
    for (int k = 0; k < NB_COULEURS; ++k) {
        if (nc[k] != a.clefs[k])
            ajoute(f, -1, -1,
                   std::to_string(nc[k]) + " keys of colour " + nomCouleur(k) + ", the level must hold " +
                       std::to_string(a.clefs[k]));
        if (np[k] != a.portes[k])
            ajoute(f, -1, -1,
                   std::to_string(np[k]) + " doors of colour " + nomCouleur(k) + ", the level must hold " +
                       std::to_string(a.portes[k]));
    }
    for (const auto& d : v.portes) {
        const int c = d.c, r = d.r;
        const std::string porte = "door " + nomCouleur(d.couleur) + ": ";
        // All cells read below lie between column c - 1, row r - 4 and column c + 2, row r + 3, so
        // testing these two opposite corners covers them all. A door in row 3 fails, as 3 - 4 is
        // -1.
        if (!g.dedans(c + 2, r + HAUTEUR_TROUEE) || !g.dedans(c - 1, r - MURS_AU_DESSUS)) {
            ajoute(f, c, r, porte + "too close to the level's edge for its gap and the wall above it");
            continue;
        }
        // The door's own cell is skipped because it holds the door's code, not plain floor.
        for (int dr = 0; dr < HAUTEUR_TROUEE; ++dr)
            for (int dc = 0; dc < 2; ++dc)
                if ((dr || dc) && g.at(c + dc, r + dr) != CODE_SOL)
                    ajoute(f, c + dc, r + dr, porte + "its gap, two cells wide and three high, must be plain floor");
        for (int dc = 0; dc < 2; ++dc) {
            for (int k = 1; k <= MURS_AU_DESSUS; ++k)
                if (g.at(c + dc, r - k) != CODE_MUR)
                    ajoute(f, c + dc, r - k,
                           porte + "the door rises into the wall above its gap: four rows of wall needed");
            if (g.at(c + dc, r + HAUTEUR_TROUEE) != CODE_MUR)
                ajoute(f, c + dc, r + HAUTEUR_TROUEE, porte + "the gap must be closed by wall below its three rows");
        }
        // With the gap in columns 20 and 21, columns 19 and 22 must be free of wall over its three
        // rows. Only wall is refused here; any other code passes.
        for (int dr = 0; dr < HAUTEUR_TROUEE; ++dr) {
            if (g.at(c - 1, r + dr) == CODE_MUR)
                ajoute(f, c - 1, r + dr, porte + "the wall must be two cells thick: the way through is blocked here");
            if (g.at(c + 2, r + dr) == CODE_MUR)
                ajoute(f, c + 2, r + dr, porte + "the wall must be two cells thick: the way through is blocked here");
        }
    }
}

}  // namespace niveau
