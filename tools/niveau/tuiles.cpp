// Reading the tile numbering and autotiling; see tuiles.h.
#include "tuiles.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "source.h"

namespace niveau {
namespace {

// One floor cell in this many shows a detail tile; the pattern is a fixed
// hash of the cell so that a rebuild gives the same picture.
constexpr std::uint32_t FREQUENCE_DETAILS = 19;

std::uint32_t hacheCase(int c, int r) {
    std::uint32_t h = static_cast<std::uint32_t>(c) * 73856093u ^ static_cast<std::uint32_t>(r) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

std::vector<std::string> champs(const std::string& l) {
    std::vector<std::string> out;
    std::stringstream s(l);
    std::string x;
    while (std::getline(s, x, '\t')) out.push_back(x);
    return out;
}

int entier(const std::string& s, const std::string& ou, const std::string& quoi) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 6)
        throw ErreurNiveau(ou + quoi + " '" + s + "' is not a number");
    return std::stoi(s);
}

std::set<int> masquesReduits() {
    std::set<int> s;
    for (int m = 0; m < 256; ++m) s.insert(masqueReduit(m));
    return s;
}

enum Terrain { T_SOL, T_MUR, T_CROISSANCE, T_TROU };

Terrain terrain(std::int32_t code) {
    switch (code) {
        case CODE_MUR: return T_MUR;
        case CODE_CROISSANCE: return T_CROISSANCE;
        case CODE_TROU: return T_TROU;
        default: return T_SOL;
    }
}

int masque(const Grille& g, int c, int r, Terrain t) {
    static const int dc[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    static const int dr[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    int m = 0;
    for (int i = 0; i < 8; ++i) {
        const int cc = c + dc[i], rr = r + dr[i];
        const bool pareil = g.dedans(cc, rr) ? terrain(g.at(cc, rr)) == t : t == T_MUR;
        if (pareil) m |= 1 << i;
    }
    return masqueReduit(m);
}

}  // namespace

int zoneDeColonne(int c) {
    int z = 0;
    for (int debut : DEBUT_ZONES)
        if (c >= debut) ++z;
    return z;
}

int masqueReduit(int m) {
    if (!((m & V_N) && (m & V_E))) m &= ~V_NE;
    if (!((m & V_S) && (m & V_E))) m &= ~V_SE;
    if (!((m & V_S) && (m & V_W))) m &= ~V_SW;
    if (!((m & V_N) && (m & V_W))) m &= ~V_NW;
    return m;
}

TableTuiles analyseTuiles(const std::string& texte, const std::string& fichier) {
    TableTuiles t;
    std::array<std::map<int, std::array<int, 4>>, NB_ZONES> murs;
    std::array<std::map<int, int>, NB_ZONES> quartsVus;  // bit per quarter seen
    std::stringstream s(texte);
    std::string l;
    int n = 0;
    bool entete = false;
    while (std::getline(s, l)) {
        ++n;
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.empty() || l[0] == '#') continue;
        const std::string ou = fichier + ":" + std::to_string(n) + ": ";
        auto f = champs(l);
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
            t.details.push_back(tuile);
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
        for (int z = 0; z < NB_ZONES; ++z)
            if (quartsVus[z][m] != 0xF)
                throw ErreurNiveau(fichier + ": zone " + std::to_string(z) + " lacks wall tiles for mask " +
                                   std::to_string(m));
    }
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
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < l; ++c) {
            if (!ligne[static_cast<std::size_t>(r) * l + c]) continue;
            for (int k = std::max(0, r - EPAISSEUR_MURS); k <= std::min(h - 1, r + EPAISSEUR_MURS); ++k)
                out[static_cast<std::size_t>(k) * l + c] = 1;
        }
    return out;
}

Grille autotuile(const Grille& codes, const TableTuiles& table) {
    Grille decor(codes.largeur, codes.hauteur, table.sol);
    const auto pres = presDuSol(codes);
    for (int r = 0; r < codes.hauteur; ++r) {
        for (int c = 0; c < codes.largeur; ++c) {
            const std::int32_t v = codes.at(c, r);
            const Terrain t = terrain(v);
            int tuile = table.sol;
            if (t == T_MUR && table.dehors >= 0 && !pres[static_cast<std::size_t>(r) * codes.largeur + c]) {
                tuile = table.dehors;
            } else if (t == T_MUR) {
                tuile = table.mur[zoneDeColonne(c)].at(masque(codes, c, r, t))[(c % 2) + 2 * (r % 2)];
            } else if (t == T_CROISSANCE) {
                tuile = table.croissance.at(masque(codes, c, r, t));
            } else if (t == T_TROU) {
                tuile = table.trou.at(masque(codes, c, r, t));
            } else if (v == CODE_SOL && !table.details.empty()) {
                const std::uint32_t h = hacheCase(c, r);
                if (h % FREQUENCE_DETAILS == 0) tuile = table.details[(h / FREQUENCE_DETAILS) % table.details.size()];
            }
            decor.at(c, r) = tuile;
        }
    }
    return decor;
}

}  // namespace niveau
