// Reading the tile numbering and autotiling; see tuiles.h.
#include "tuiles.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

#include "game/apparences.h"
#include "source.h"

namespace niveau {
namespace {

// One floor cell in this many shows a detail tile; the pattern is a fixed
// hash of the cell so that a rebuild gives the same picture.
constexpr std::uint32_t FREQUENCE_DETAILS = 19;

// The products are computed in unsigned arithmetic, where overflow wraps by definition, so large
// columns and rows are fine. autotuile takes both its decisions from this one value: the remainder
// says whether a cell gets a detail, the quotient says which.
std::uint32_t hacheCase(int c, int r) {
    std::uint32_t h = static_cast<std::uint32_t>(c) * 73856093u ^ static_cast<std::uint32_t>(r) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// An empty field between two tabs is kept as an empty string, but an empty field after the last
// tab is dropped: a row ending in a tab after four fields yields 4, not 5, and the caller's count
// refuses it.
std::vector<std::string> champs(const std::string& l) {
    std::vector<std::string> out;
    std::stringstream s(l);
    std::string x;
    while (std::getline(s, x, '\t')) out.push_back(x);
    return out;
}

// Only one to six digits pass, so std::stoi can neither throw nor overflow, and a sign or the
// placeholder "-" is refused. `ou` is the ready-made "file:line: " prefix of the message.
int entier(const std::string& s, const std::string& ou, const std::string& quoi) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 6)
        throw ErreurNiveau(ou + quoi + " '" + s + "' is not a number");
    return std::stoi(s);
}

// The side masks of the cells of a rectangle at least 2 x 2.
std::set<int> masquesRectangle() {
    // A 3 x 3 block has one cell of each kind found in a larger rectangle: four corners, four
    // edges and the middle. Its top left corner gives S and E, 16 + 4 = 20, and its middle all
    // four sides, 85. A 2 x 2 rectangle uses the corner masks alone.
    std::set<int> s;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            s.insert((r > 0 ? V_N : 0) | (r < 2 ? V_S : 0) | (c > 0 ? V_W : 0) | (c < 2 ? V_E : 0));
    return s;
}

// Per cell, whether it is a wall standing alone as a filled rectangle at
// least 2 x 2, joined by its sides to no other wall.
std::vector<char> rectanglesIsoles(const Grille& g) {
    // Flood fill with an explicit stack, one component of side-joined walls at a time. Walls that
    // touch only by a corner belong to different components, so two blocks meeting diagonally can
    // both qualify.
    std::vector<char> out(g.cases.size(), 0), vu(g.cases.size(), 0);
    std::vector<std::pair<int, int>> pile, composante;
    for (int r0 = 0; r0 < g.hauteur; ++r0)
        for (int c0 = 0; c0 < g.largeur; ++c0) {
            const std::size_t i0 = static_cast<std::size_t>(r0) * g.largeur + c0;
            if (vu[i0] || g.at(c0, r0) != CODE_MUR) continue;
            composante.clear();
            pile.assign(1, {c0, r0});
            // Cells are marked when pushed, not when popped, so none enters the stack twice and
            // the size of `composante` is the exact cell count that the rectangle test relies on.
            vu[i0] = 1;
            int cmin = c0, cmax = c0, rmin = r0, rmax = r0;
            bool bord = false;
            while (!pile.empty()) {
                auto [c, r] = pile.back();
                pile.pop_back();
                composante.push_back({c, r});
                cmin = std::min(cmin, c), cmax = std::max(cmax, c), rmin = std::min(rmin, r), rmax = std::max(rmax, r);
                const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (auto& k : d) {
                    const int cc = c + k[0], rr = r + k[1];
                    // Touching the level's edge disqualifies the whole component, but the fill
                    // goes on so that all its cells are marked and it is not started again from
                    // another cell. The continue also keeps the index below within the grid.
                    if (!g.dedans(cc, rr)) {
                        bord = true;
                        continue;
                    }
                    const std::size_t i = static_cast<std::size_t>(rr) * g.largeur + cc;
                    if (vu[i] || g.at(cc, rr) != CODE_MUR) continue;
                    vu[i] = 1;
                    pile.push_back({cc, rr});
                }
            }
            const int w = cmax - cmin + 1, h = rmax - rmin + 1;
            // A component fills its bounding box exactly when its cell count equals the box's
            // area: an L of three cells has a 2 x 2 box, and 3 is not 4.
            if (bord || w < 2 || h < 2 || static_cast<std::size_t>(w) * h != composante.size()) continue;
            for (auto [c, r] : composante) out[static_cast<std::size_t>(r) * g.largeur + c] = 1;
        }
    return out;
}

// Reducing all 256 neighbour combinations leaves the 47 distinct masks that masque can return,
// which is the list analyseTuiles demands tiles for.
std::set<int> masquesReduits() {
    std::set<int> s;
    for (int m = 0; m < 256; ++m) s.insert(masqueReduit(m));
    return s;
}

enum Terrain { T_SOL, T_MUR, T_CROISSANCE, T_TROU };

// Every other code, those of keys and doors included, counts as floor, so such a cell ends a run
// of wall, growth or pit beside it.
Terrain terrain(std::int32_t code) {
    switch (code) {
    case CODE_MUR: return T_MUR;
    case CODE_CROISSANCE: return T_CROISSANCE;
    case CODE_TROU: return T_TROU;
    default: return T_SOL;
    }
}

// The offsets run clockwise from north in the order of the Voisin bits, so neighbour i sets bit 1
// << i. Reordering either list without the other would pick wrong tiles.
int masque(const Grille& g, int c, int r, Terrain t) {
    static const int dc[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    static const int dr[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    int m = 0;
    for (int i = 0; i < 8; ++i) {
        const int cc = c + dc[i], rr = r + dr[i];
        // Beyond the level everything counts as wall: walls run on past the edge without a border,
        // while growth and pits end there.
        const bool pareil = g.dedans(cc, rr) ? terrain(g.at(cc, rr)) == t : t == T_MUR;
        if (pareil) m |= 1 << i;
    }
    return masqueReduit(m);
}

}  // namespace

// Counts the zone starts at or before the column: 109 gives 0, 110 gives 1, 262 gives 2, and
// anything from 404 on gives 3.
int zoneDeColonne(int c) {
    int z = 0;
    for (int debut : DEBUT_ZONES)
        if (c >= debut) ++z;
    return z;
}

// N with NE but no E, 1 + 2 = 3, becomes 1, while N, NE and E, 7, stays 7. Only corner bits are
// cleared and only side bits tested, so the order of the four lines is free and reducing twice
// changes nothing.
int masqueReduit(int m) {
    if (!((m & V_N) && (m & V_E))) m &= ~V_NE;
    if (!((m & V_S) && (m & V_E))) m &= ~V_SE;
    if (!((m & V_S) && (m & V_W))) m &= ~V_SW;
    if (!((m & V_N) && (m & V_W))) m &= ~V_NW;
    return m;
}

// Rows are stored as they come, in any order, and completeness is checked once all are read. Those
// final checks are what let autotuile look up wall, growth and pit tiles with at() without meeting
// a gap.
TableTuiles analyseTuiles(const std::string& texte, const std::string& fichier) {
    TableTuiles t;
    std::array<std::map<int, std::array<int, 4>>, NB_ZONES> murs;
    std::array<std::map<int, int>, NB_ZONES> quartsVus;  // bit per quarter seen
    std::array<int, NB_ZONES> dedansVus{};
    // Tile 0 is a valid number, so the zeros the array starts with would pass for tiles; -1 marks
    // a zone with no interior of its own.
    for (auto& d : t.dedans) d.fill(-1);
    std::stringstream s(texte);
    std::string l;
    int n = 0;
    bool entete = false;
    while (std::getline(s, l)) {
        ++n;
        // The carriage return goes before the emptiness test, so a blank line of a CRLF file is
        // still skipped. Blank and comment lines have already been counted, which keeps the
        // reported line numbers true to the file.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.empty() || l[0] == '#') continue;
        const std::string ou = fichier + ":" + std::to_string(n) + ": ";
        auto f = champs(l);
        // The first line that is neither blank nor a comment must be the header, recognised by its
        // first field alone.
        if (!entete) {
            if (f.empty() || f[0] != "tuile")
                throw ErreurNiveau(ou + "expected the header line tuile<TAB>terrain<TAB>zone<TAB>masque<TAB>quart");
            entete = true;
            continue;
        }
        if (f.size() != 5) throw ErreurNiveau(ou + "expected 5 tab-separated fields");
        const int tuile = entier(f[0], ou, "tile");
        const std::string& ter = f[1];
        if (ter == "dehors") {
            t.dehors = tuile;
        } else if (ter == "sol") {
            t.sol = tuile;
        } else if (ter == "sol_detail") {
            // A dash in the zone column makes the detail common to all zones; a number reserves it
            // for that one.
            if (f[2] == "-") {
                t.details.push_back(tuile);
            } else {
                const int z = entier(f[2], ou, "zone");
                if (z >= NB_ZONES) throw ErreurNiveau(ou + "zone " + f[2] + " does not exist");
                t.detailsZone[z].push_back(tuile);
            }
        } else if (ter == "incrustation") {
            t.incrustation = tuile;
        } else if (ter == "grille") {
            t.grille = tuile;
        } else if (ter == "parterre" || ter == "haie") {
            const int m = entier(f[3], ou, "mask");
            // Rectangles have no use for corner bits: S and E, 20, is accepted, but E, SE and S,
            // 28, is refused.
            if (m & ~(V_N | V_E | V_S | V_W)) throw ErreurNiveau(ou + "a " + ter + "'s mask holds only N, E, S and W");
            int z = 0;
            if (ter == "haie") {
                z = entier(f[2], ou, "zone");
                if (z >= NB_ZONES) throw ErreurNiveau(ou + "zone " + f[2] + " does not exist");
            }
            // A flower bed has a single table, so its zone column is not read; a hedge goes to its
            // zone's table. emplace leaves an existing entry alone and reports it, which is how a
            // repeated mask is caught.
            auto& table = ter == "parterre" ? t.parterre : t.haie[z];
            if (!table.emplace(m, tuile).second) throw ErreurNiveau(ou + ter + " mask " + f[3] + " given twice");
        } else if (ter == "reprise" || ter == "dedans") {
            if (f[4].size() != 2 || (f[4][0] != '0' && f[4][0] != '1') || (f[4][1] != '0' && f[4][1] != '1'))
                throw ErreurNiveau(ou + "quarter '" + f[4] + "' is not 00, 10, 01 or 11");
            // The first digit is the column's half and the second the row's: "10" is the top right
            // quarter, 1, and "01" the bottom left, 2. autotuile numbers the quarters the same
            // way.
            const int q = (f[4][0] - '0') + 2 * (f[4][1] - '0');
            if (ter == "reprise") {
                t.reprise[q] = tuile;
            } else {
                const int z = entier(f[2], ou, "zone");
                if (z >= NB_ZONES) throw ErreurNiveau(ou + "zone " + f[2] + " does not exist");
                dedansVus[z] |= 1 << q;
                t.dedans[z][q] = tuile;
            }
        } else if (ter == "croissance" || ter == "trou") {
            const int m = entier(f[3], ou, "mask");
            auto& table = ter == "croissance" ? t.croissance : t.trou;
            if (!table.emplace(m, tuile).second) throw ErreurNiveau(ou + ter + " mask " + f[3] + " given twice");
        } else if (ter == "mur") {
            const int z = entier(f[2], ou, "zone");
            const int m = entier(f[3], ou, "mask");
            if (z >= NB_ZONES) throw ErreurNiveau(ou + "zone " + f[2] + " does not exist");
            if (f[4].size() != 2 || (f[4][0] != '0' && f[4][0] != '1') || (f[4][1] != '0' && f[4][1] != '1'))
                throw ErreurNiveau(ou + "quarter '" + f[4] + "' is not 00, 10, 01 or 11");
            const int q = (f[4][0] - '0') + 2 * (f[4][1] - '0');
            // A mask seen for the first time starts at 0 here. The tile array cannot show what was
            // given, since its unset quarters read as tile 0, hence this separate record of bits.
            int& vus = quartsVus[z][m];
            if (vus & (1 << q)) throw ErreurNiveau(ou + "wall quarter given twice");
            vus |= 1 << q;
            murs[z][m][q] = tuile;
        } else {
            throw ErreurNiveau(ou + "unknown terrain '" + ter + "'");
        }
    }
    if (t.sol < 0) throw ErreurNiveau(fichier + ": no plain floor tile (terrain sol)");
    const auto tous = masquesReduits();
    for (int m : tous) {
        if (!t.croissance.count(m)) throw ErreurNiveau(fichier + ": no growth tile for mask " + std::to_string(m));
        if (!t.trou.count(m)) throw ErreurNiveau(fichier + ": no pit tile for mask " + std::to_string(m));
        // Indexing a mask that never appeared creates it with 0, so an absent mask and one with
        // fewer than four quarters fail the same test against 0xF.
        for (int z = 0; z < NB_ZONES; ++z)
            if (quartsVus[z][m] != 0xF)
                throw ErreurNiveau(fichier + ": zone " + std::to_string(z) + " lacks wall tiles for mask " +
                                   std::to_string(m));
    }
    // A zone gives all four interior quarters or none; with none, autotuile falls back to the
    // outside tile.
    for (int z = 0; z < NB_ZONES; ++z)
        if (dedansVus[z] != 0 && dedansVus[z] != 0xF)
            throw ErreurNiveau(fichier + ": zone " + std::to_string(z) + " lacks quarters of its walls' interior");
    // Each quarter must be set or unset like quarter 0, which is why autotuile can test quarter 0
    // alone before laying plates.
    for (int q = 0; q < 4; ++q)
        if ((t.reprise[q] < 0) != (t.reprise[0] < 0))
            throw ErreurNiveau(fichier + ": the checkpoint plate lacks quarters");
    // Beds and hedges are rectangles: their nine masks, or none.
    auto complet = [&](const std::map<int, int>& table, const std::string& quoi) {
        if (table.empty()) return;
        for (int m : masquesRectangle())
            if (!table.count(m)) throw ErreurNiveau(fichier + ": no " + quoi + " tile for mask " + std::to_string(m));
    };
    // An empty table is accepted: beds then show as floor and a zone's lone rectangles as ordinary
    // wall.
    complet(t.parterre, "flower bed");
    for (const auto& h : t.haie) complet(h, "hedge");
    t.mur = murs;
    return t;
}

TableTuiles litTuiles(const std::string& chemin) { return analyseTuiles(litFichier(chemin), chemin); }

// Wall cells farther than this from every open cell are the dark outside of
// the fortress rather than its walls.
constexpr int EPAISSEUR_MURS = 3;

// Per cell, whether a non-wall cell lies within EPAISSEUR_MURS (8-neighbour
// distance): two passes of a running window over the rows, then the columns.
static std::vector<char> presDuSol(const Grille& g) {
    const int l = g.largeur, h = g.hauteur;
    std::vector<char> ligne(static_cast<std::size_t>(l) * h, 0), out(ligne.size(), 0);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < l; ++c) {
            if (g.at(c, r) == CODE_MUR) continue;
            for (int k = std::max(0, c - EPAISSEUR_MURS); k <= std::min(l - 1, c + EPAISSEUR_MURS); ++k)
                ligne[static_cast<std::size_t>(r) * l + k] = 1;
        }
    // Spreading along rows and then along columns covers a square. An open cell at column 10, row
    // 10 first marks columns 7 to 13 of its row, then rows 7 to 13 of each of those columns.
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < l; ++c) {
            if (!ligne[static_cast<std::size_t>(r) * l + c]) continue;
            for (int k = std::max(0, r - EPAISSEUR_MURS); k <= std::min(h - 1, r + EPAISSEUR_MURS); ++k)
                out[static_cast<std::size_t>(k) * l + c] = 1;
        }
    return out;
}

// A wall shows the material of the zone whose look its cell has: the seams
// run straight down whole 2 x 2 groups (game/apparences.h).
int zoneDeMur(int c, int r) { return apparences::ZoneApparente(c, r); }

// Each cell takes the first branch that fits, so their order matters: hedges come before the dark
// depths, because the middle of a large lone rectangle may also lie far from open ground. Plates
// are laid last, over the finished floor.
Grille autotuile(const Grille& codes, const TableTuiles& table, const Grille* ornements,
                 const std::vector<Plaque>& plaques) {
    Grille decor(codes.largeur, codes.hauteur, table.sol);
    const auto pres = presDuSol(codes);
    const auto isoles = rectanglesIsoles(codes);
    // Unlike masque, this counts a neighbour beyond the level as different, so a bed against the
    // level's edge still gets its border there.
    auto cotes = [&](int c, int r, auto pareil) {
        int m = 0;
        if (r > 0 && pareil(c, r - 1)) m |= V_N;
        if (c + 1 < codes.largeur && pareil(c + 1, r)) m |= V_E;
        if (r + 1 < codes.hauteur && pareil(c, r + 1)) m |= V_S;
        if (c > 0 && pareil(c - 1, r)) m |= V_W;
        return m;
    };
    auto ornement = [&](int c, int r) {
        // An ornament counts only on a plain floor cell; without an ornament grid, every cell has
        // none.
        return ornements && ornements->dedans(c, r) && codes.at(c, r) == CODE_SOL ? ornements->at(c, r) : SANS_ORNEMENT;
    };
    for (int r = 0; r < codes.hauteur; ++r) {
        for (int c = 0; c < codes.largeur; ++c) {
            const std::int32_t v = codes.at(c, r);
            const Terrain t = terrain(v);
            // Quarters follow the parity of the level's own columns and rows, so wall groups start
            // on even cells: column 5, row 8 is quarter 1.
            const int quart = (c % 2) + 2 * (r % 2);
            int tuile = table.sol;
            const bool isole = isoles[static_cast<std::size_t>(r) * codes.largeur + c];
            if (t == T_MUR && isole && table.haie[zoneDeMur(c, r)].count(cotes(c, r, [&](int cc, int rr) {
                    return codes.at(cc, rr) == CODE_MUR;
                }))) {
                tuile = table.haie[zoneDeMur(c, r)].at(
                    cotes(c, r, [&](int cc, int rr) { return codes.at(cc, rr) == CODE_MUR; }));
            } else if (t == T_MUR && table.dehors >= 0 && !pres[static_cast<std::size_t>(r) * codes.largeur + c]) {
                // This branch needs an outside tile; a table without one draws the depths with the
                // ordinary wall tiles instead.
                const int d = table.dedans[zoneDeMur(c, r)][quart];
                tuile = d >= 0 ? d : table.dehors;
            } else if (t == T_MUR) {
                tuile = table.mur[zoneDeMur(c, r)].at(masque(codes, c, r, t))[quart];
            } else if (t == T_CROISSANCE) {
                tuile = table.croissance.at(masque(codes, c, r, t));
            } else if (t == T_TROU) {
                tuile = table.trou.at(masque(codes, c, r, t));
            } else if (ornement(c, r) == ORNEMENT_PARTERRE && table.parterre.count(cotes(c, r, [&](int cc, int rr) {
                           return ornement(cc, rr) == ORNEMENT_PARTERRE;
                       }))) {
                // A bed that is not a rectangle shows plain floor where it breaks the shape.
                tuile = table.parterre.at(
                    cotes(c, r, [&](int cc, int rr) { return ornement(cc, rr) == ORNEMENT_PARTERRE; }));
            } else if (ornement(c, r) == ORNEMENT_INCRUSTATION && table.incrustation >= 0) {
                // When the table has no tile for this ornament or the next, the cell falls through
                // to the ordinary floor choice, details included.
                tuile = table.incrustation;
            } else if (ornement(c, r) == ORNEMENT_GRILLE && table.grille >= 0) {
                tuile = table.grille;
            } else if (v == CODE_SOL) {
                // The details every zone shares were drawn for the first
                // zone's sand; the other zones' floors show their own only.
                const std::uint32_t h = hacheCase(c, r);
                const int zone = apparences::ZoneApparente(c, r);
                const auto& propres = table.detailsZone[zone];
                const std::size_t communs = zone == 0 ? table.details.size() : 0;
                const std::size_t n = communs + propres.size();
                if (n > 0 && h % FREQUENCE_DETAILS == 0) {
                    // The remainder is 0 for every cell that gets here, so the choice uses the
                    // quotient. For h = 437, 437 / 19 is 23; with two common details and three of
                    // the zone's own, 23 % 5 = 3 picks the zone's second.
                    const std::size_t k = (h / FREQUENCE_DETAILS) % n;
                    tuile = k < communs ? table.details[k] : propres[k - communs];
                }
            }
            decor.at(c, r) = tuile;
        }
    }
    // The checkpoints' plates, over plain floor only.
    if (table.reprise[0] >= 0)
        for (const Plaque& p : plaques) {
            // Doubling keeps the box's centre in whole numbers. It is rounded to the nearest line
            // between cells, which becomes the middle of the group: a centre 10.4 cells along
            // gives columns 9 and 10, one at 10.5 gives 10 and 11.
            const int c0 = (2 * p.x + COTE_BOITE_REPRISE) / (2 * TAILLE_CASE) - 1 +
                           ((2 * p.x + COTE_BOITE_REPRISE) % (2 * TAILLE_CASE) >= TAILLE_CASE ? 1 : 0);
            const int r0 = (2 * p.y + COTE_BOITE_REPRISE) / (2 * TAILLE_CASE) - 1 +
                           ((2 * p.y + COTE_BOITE_REPRISE) % (2 * TAILLE_CASE) >= TAILLE_CASE ? 1 : 0);
            for (int q = 0; q < 4; ++q) {
                // Here the quarters count from the plate's own corner, not from the level's
                // parity, so a plate may start on an odd column or row.
                const int c = c0 + q % 2, r = r0 + q / 2;
                if (codes.dedans(c, r) && codes.at(c, r) == CODE_SOL) decor.at(c, r) = table.reprise[q];
            }
        }
    return decor;
}

}  // namespace niveau
