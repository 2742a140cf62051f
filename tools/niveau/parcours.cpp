// The reach and door-order analysis; see parcours.h.
#include "parcours.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <set>
#include <unordered_map>

#include "game/clefs_portes.h"

namespace niveau {
namespace {

// The door-state search stops, answering "too many orders", past either
// bound: states kept (each holds its parent for the orders reported) and work
// done (regions looked at while following open doors), so that any grid is
// answered in a fraction of a second. The shipped level needs 18 states.
constexpr long MAX_ETATS = 100000;
constexpr long MAX_TRAVAIL = 20000000;
// An open position not yet given its region.
constexpr std::int32_t A_ETIQUETER = INT32_MAX;

// Strict comparisons: boxes that only share an edge do not overlap. A box 40 wide at x = 0 misses
// one that starts at x = 40.
bool chevauche(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

using Masque = std::uint64_t;

}  // namespace

// Labels every position of a square of side `cote` whose top-left corner lies on a multiple of
// `pas`. A position ends up FERME when the box meets a wall, -2 - d when it overlaps door d, and
// otherwise the number of its region, from 0 up. The order matters: walls first, then doors over
// the open positions, then regions over what is left.
Espace construitEspace(const Grille& g, const std::vector<Objet>& portes, int cote, int pas) {
    Espace e;
    e.cote = cote;
    e.pas = pas;
    const int lp = g.largeur * TAILLE_CASE, hp = g.hauteur * TAILLE_CASE;
    // Counts the positions that keep the box inside the level: a width of 100 with a side of 40
    // and a step of 10 gives 60 / 10 + 1 = 7, at x = 0 to 60. A box larger than the level gets
    // none.
    e.nx = lp >= cote ? (lp - cote) / pas + 1 : 0;
    e.ny = hp >= cote ? (hp - cote) / pas + 1 : 0;
    e.region.assign(static_cast<std::size_t>(e.nx) * e.ny, Espace::FERME);
    // Prefix sums of wall cells: a box's cells are tested in constant time.
    std::vector<int> somme(static_cast<std::size_t>(g.largeur + 1) * (g.hauteur + 1), 0);
    // S(c, r) is the number of walls in the columns before c and the rows before r, hence the
    // extra row and column of zeros.
    auto S = [&](int c, int r) -> int& { return somme[static_cast<std::size_t>(r) * (g.largeur + 1) + c]; };
    for (int r = 0; r < g.hauteur; ++r)
        for (int c = 0; c < g.largeur; ++c)
            S(c + 1, r + 1) = S(c, r + 1) + S(c + 1, r) - S(c, r) + (g.at(c, r) == CODE_MUR ? 1 : 0);
    for (int j = 0; j < e.ny; ++j) {
        for (int i = 0; i < e.nx; ++i) {
            const int x = i * pas, y = j * pas;
            const int c0 = x / TAILLE_CASE, c1 = (x + cote - 1) / TAILLE_CASE;
            const int r0 = y / TAILLE_CASE, r1 = (y + cote - 1) / TAILLE_CASE;
            // The two strips outside the box are taken off and their common corner, removed twice,
            // is added back.
            const int murs = S(c1 + 1, r1 + 1) - S(c0, r1 + 1) - S(c1 + 1, r0) + S(c0, r0);
            if (murs == 0) e.region[static_cast<std::size_t>(j) * e.nx + i] = A_ETIQUETER;
        }
    }
    for (std::size_t d = 0; d < portes.size(); ++d) {
        const int px = portes[d].c * TAILLE_CASE + DECALAGE_PORTE, py = portes[d].r * TAILLE_CASE;
        const int i0 = std::max(0, (px - cote) / pas), i1 = std::min(e.nx - 1, (px + LARGEUR_PORTE) / pas);
        // These bounds only narrow the search and may take in a position too many; chevauche
        // decides.
        const int j0 = std::max(0, (py - cote) / pas), j1 = std::min(e.ny - 1, (py + HAUTEUR_PORTE) / pas);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                auto& v = e.region[static_cast<std::size_t>(j) * e.nx + i];
                // Walls stay closed under a door. Where the box overlaps two doors, the later one
                // in the list keeps the position.
                if (v != Espace::FERME && chevauche(i * pas, j * pas, cote, cote, px, py, LARGEUR_PORTE, HAUTEUR_PORTE))
                    v = -2 - static_cast<std::int32_t>(d);
            }
    }
    // Regions: open positions joined by single steps along an axis.
    std::vector<std::size_t> pile;
    // Flood fill with its own stack, so a wide region cannot exhaust the call stack. A position is
    // numbered when pushed, which keeps it from being pushed twice. Door positions are already
    // negative and so part the regions on their sides.
    for (std::size_t depart = 0; depart < e.region.size(); ++depart) {
        if (e.region[depart] != A_ETIQUETER) continue;
        const int id = e.nbRegions++;
        e.region[depart] = id;
        pile.push_back(depart);
        while (!pile.empty()) {
            const std::size_t k = pile.back();
            pile.pop_back();
            const int i = static_cast<int>(k % e.nx), j = static_cast<int>(k / e.nx);
            const int di[4] = {1, -1, 0, 0}, dj[4] = {0, 0, 1, -1};
            for (int n = 0; n < 4; ++n) {
                const int a = i + di[n], b = j + dj[n];
                if (a < 0 || b < 0 || a >= e.nx || b >= e.ny) continue;
                const std::size_t v = static_cast<std::size_t>(b) * e.nx + a;
                if (e.region[v] == A_ETIQUETER) {
                    e.region[v] = id;
                    pile.push_back(v);
                }
            }
        }
    }
    return e;
}

namespace {

// Regions from which the ball touches any of a target's rectangles.
std::vector<int> regionsQuiTouchent(const Espace& e, const Cible& t) {
    std::set<int> out;
    for (const auto& rc : t.rectangles) {
        // Shrunk box (x + k, y + k, cote - 2k) meets the rectangle, edges included.
        const int k = t.retrait, interieur = e.cote - 2 * k;
        // Solves for the x at which the shrunk box touches the rectangle. With cote 40, retrait 5
        // and a rectangle at 100 of width 20, x runs from 100 - 5 - 30 = 65 to 100 + 20 - 5 = 115;
        // a step of 10 makes that positions 7 to 11, the lower bound rounded up.
        const int xmin = rc[0] - k - interieur, xmax = rc[0] + rc[2] - k;
        const int ymin = rc[1] - k - interieur, ymax = rc[1] + rc[3] - k;
        const int i0 = std::max(0, (xmin + e.pas - 1) / e.pas), i1 = std::min(e.nx - 1, xmax / e.pas);
        const int j0 = std::max(0, (ymin + e.pas - 1) / e.pas), j1 = std::min(e.ny - 1, ymax / e.pas);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i)
                if (e.at(i, j) >= 0) out.insert(e.at(i, j));
    }
    return {out.begin(), out.end()};
}

// The level reduced to regions joined by doors. A door may touch more than two regions, so it is
// kept as a list of them rather than as a pair, and a set of open doors is a mask with bit d for
// door d.
struct Graphe {
    int nbRegions = 0;
    std::vector<std::vector<int>> regionsDePorte;  // regions that touch each door's box
    std::vector<std::vector<int>> regionsDeClef;
    std::vector<std::vector<int>> regionsDeCible;
    std::vector<int> couleurPorte, couleurClef;
    int depart = -1;
    mutable long travail = 0;  // doors and regions looked at so far, for MAX_TRAVAIL

    std::vector<char> atteintes(Masque ouvertes) const { return atteintesDepuis(depart, ouvertes); }
    // Goes over the open doors until a pass adds nothing, since a door may come in the list before
    // the one that leads to it. If door 0 joins regions 1 and 2 and door 1 joins 0 and 1, starting
    // from 0 the first pass adds 1 through door 1 and the second adds 2 through door 0.
    std::vector<char> atteintesDepuis(int origine, Masque ouvertes) const {
        std::vector<char> vu(nbRegions, 0);
        if (origine < 0) return vu;
        vu[origine] = 1;
        for (bool change = true; change;) {
            change = false;
            for (std::size_t d = 0; d < regionsDePorte.size(); ++d) {
                ++travail;
                if (!(ouvertes >> d & 1)) continue;
                const auto& rs = regionsDePorte[d];
                travail += static_cast<long>(rs.size());
                bool touche = false;
                for (int r : rs) touche = touche || vu[r];
                if (!touche) continue;
                for (int r : rs)
                    if (!vu[r]) vu[r] = 1, change = true;
            }
        }
        return vu;
    }
    // An empty list answers false, so a target that no region touches counts as unreached.
    static bool dans(const std::vector<int>& rs, const std::vector<char>& vu) {
        for (int r : rs)
            if (vu[r]) return true;
        return false;
    }
};

// Follows the parents back to the state with no door open, then reverses the doors met. If 5 came
// from 1 by door 2 and 1 from 0 by door 0, the order is 0, 2. `m` must be a state already in the
// map.
std::vector<int> ordreDe(const std::unordered_map<Masque, std::pair<Masque, int>>& parent, Masque m) {
    std::vector<int> ordre;
    while (m != 0) {
        const auto& p = parent.at(m);
        ordre.push_back(p.second);
        m = p.first;
    }
    std::reverse(ordre.begin(), ordre.end());
    return ordre;
}

}  // namespace

// Reduces the positions to a graph of regions, then asks three things of it: what stays out of
// reach with all doors open, which doors can be gone around, and what every order of opening doors
// leads to. `cote` is the side of the box that moves, `departCote` that of the box at the start.
ResultatParcours parcourt(const Grille& g, const std::vector<Objet>& clefs, const std::vector<Objet>& portes,
                          const std::vector<Cible>& cibles, int departX, int departY, int departCote, int cote,
                          int pas) {
    ResultatParcours res;
    const Espace e = construitEspace(g, portes, cote, pas);
    Graphe gr;
    gr.nbRegions = e.nbRegions;
    gr.regionsDePorte.resize(portes.size());
    {
        // A door joins the regions that lie one step from its own positions; the sets drop the
        // repeats. Two doors whose positions adjoin are not linked to each other directly, since
        // only numbers from 0 up are taken.
        std::vector<std::set<int>> voisines(portes.size());
        for (int j = 0; j < e.ny; ++j)
            for (int i = 0; i < e.nx; ++i) {
                const int v = e.at(i, j);
                if (v > -2) continue;
                const int d = -2 - v;
                const int di[4] = {1, -1, 0, 0}, dj[4] = {0, 0, 1, -1};
                for (int n = 0; n < 4; ++n) {
                    const int a = i + di[n], b = j + dj[n];
                    if (a >= 0 && b >= 0 && a < e.nx && b < e.ny && e.at(a, b) >= 0) voisines[d].insert(e.at(a, b));
                }
            }
        for (std::size_t d = 0; d < portes.size(); ++d) {
            gr.regionsDePorte[d].assign(voisines[d].begin(), voisines[d].end());
            gr.couleurPorte.push_back(portes[d].couleur);
        }
    }
    for (const Objet& k : clefs) {
        Cible t;
        t.rectangles.push_back(
            {k.c * TAILLE_CASE + DECALAGE_PRISE, k.r * TAILLE_CASE + DECALAGE_PRISE, COTE_PRISE, COTE_PRISE});
        gr.regionsDeClef.push_back(regionsQuiTouchent(e, t));
        gr.couleurClef.push_back(k.couleur);
    }
    for (const Cible& t : cibles) gr.regionsDeCible.push_back(regionsQuiTouchent(e, t));

    // Start: any open position whose box holds the start box.
    for (int y = departY + departCote - cote; y <= departY && gr.depart < 0; ++y)
        for (int x = departX + departCote - cote; x <= departX && gr.depart < 0; ++x)
            if (x >= 0 && y >= 0 && x % pas == 0 && y % pas == 0 && x / pas < e.nx && y / pas < e.ny &&
                e.at(x / pas, y / pas) >= 0)
                gr.depart = e.at(x / pas, y / pas);
    res.departLibre = gr.depart >= 0;
    // Without a starting region the other results keep their defaults, so departLibre has to be
    // read first.
    if (!res.departLibre) return res;

    // Keys have to be reached as well as targets. A missing target is noted by its index and a
    // missing key k as -1 - k, so key 0 is -1 and key 2 is -3; a null list asks for the answer
    // alone.
    auto toutAtteint = [&](const std::vector<char>& vu, std::vector<int>* manquantes) {
        bool ok = true;
        for (std::size_t t = 0; t < gr.regionsDeCible.size(); ++t)
            if (!Graphe::dans(gr.regionsDeCible[t], vu)) {
                ok = false;
                if (manquantes) manquantes->push_back(static_cast<int>(t));
            }
        for (std::size_t k = 0; k < gr.regionsDeClef.size(); ++k)
            if (!Graphe::dans(gr.regionsDeClef[k], vu)) {
                ok = false;
                if (manquantes) manquantes->push_back(-1 - static_cast<int>(k));
            }
        return ok;
    };

    // Every target with every door open: what no order can reach.
    const Masque toutes = portes.size() >= 64 ? ~Masque(0) : (Masque(1) << portes.size()) - 1;
    {
        const auto vu = gr.atteintes(toutes);
        std::vector<int> manquantes;
        toutAtteint(vu, &manquantes);
        for (int t : manquantes)
            if (t >= 0) res.ciblesHorsDePortee.push_back(t);
        // Share of the level's cells that some reachable box covers.
        std::vector<char> couverte(g.cases.size(), 0);
        for (int j = 0; j < e.ny; ++j)
            for (int i = 0; i < e.nx; ++i) {
                const int v = e.at(i, j);
                // A door's own positions belong to no region, so they count as reachable when one
                // of its sides is reached.
                const bool libre = v >= 0 ? vu[v] : (v <= -2 && Graphe::dans(gr.regionsDePorte[-2 - v], vu));
                if (!libre) continue;
                const int x = i * pas, y = j * pas;
                for (int r = y / TAILLE_CASE; r <= (y + cote - 1) / TAILLE_CASE; ++r)
                    for (int c = x / TAILLE_CASE; c <= (x + cote - 1) / TAILLE_CASE; ++c)
                        couverte[static_cast<std::size_t>(r) * g.largeur + c] = 1;
            }
        long n = 0;
        for (char c : couverte) n += c;
        // The share is taken over all the cells, walls included, so it stays below 1 in a level
        // that has walls.
        res.part = g.cases.empty() ? 0 : static_cast<double>(n) / static_cast<double>(g.cases.size());
    }

    // A door the ball can go around, every other door open, guards nothing.
    for (std::size_t d = 0; d < portes.size(); ++d) {
        const auto& rs = gr.regionsDePorte[d];
        if (rs.empty()) continue;
        // Starts from one side of the door rather than from the ball's start: if the other sides
        // are reached with this door shut, there is a way around it. A door with a single side
        // passes this test at once.
        const auto vu = gr.atteintesDepuis(rs.front(), toutes & ~(Masque(1) << d));
        bool tout = true;
        for (int r : rs) tout = tout && vu[r];
        if (tout) res.portesContournables.push_back(static_cast<int>(d));
    }

    // Every state reachable by opening doors, breadth first so that the
    // orders reported are the shortest.
    std::unordered_map<Masque, std::pair<Masque, int>> parent;
    std::deque<Masque> file;
    parent.emplace(0, std::make_pair(0, -1));
    file.push_back(0);
    bool impasseVue = false, finVue = false;
    while (!file.empty()) {
        const Masque s = file.front();
        file.pop_front();
        // Counts the states examined, while the size of `parent` also includes those still waiting
        // in the queue.
        ++res.etats;
        const auto vu = gr.atteintes(s);
        const bool fini = toutAtteint(vu, nullptr);
        if (fini && !finVue) {
            finVue = true;
            res.finissable = true;
            res.ordre = ordreDe(parent, s);
        }
        // Keys left per colour: those within reach, less one for each open door of that colour.
        // Two red keys reached and one red door open leave one. The count cannot fall below zero,
        // because a door is opened only with a key left and the reach only grows.
        std::vector<int> tenues(NB_COULEURS, 0);
        for (std::size_t k = 0; k < gr.regionsDeClef.size(); ++k)
            if (Graphe::dans(gr.regionsDeClef[k], vu)) ++tenues[gr.couleurClef[k]];
        for (std::size_t d = 0; d < portes.size(); ++d)
            if (s >> d & 1) --tenues[gr.couleurPorte[d]];
        bool coup = false;
        int bloquante = -1;
        for (std::size_t d = 0; d < portes.size(); ++d) {
            if (s >> d & 1) continue;
            if (!Graphe::dans(gr.regionsDePorte[d], vu)) continue;
            // A door whose every side is already reached opens onto nothing new,
            // but the ball still spends a key on it when it bumps into it.
            if (tenues[gr.couleurPorte[d]] <= 0) {
                if (bloquante < 0) bloquante = static_cast<int>(d);
                continue;
            }
            coup = true;
            const Masque t = s | (Masque(1) << d);
            // Opening doors 0 and 1 in either order gives the same mask 3. emplace keeps the first
            // parent and the state is queued once, so the search runs over sets of doors and not
            // over orders.
            if (parent.emplace(t, std::make_pair(s, static_cast<int>(d))).second) file.push_back(t);
        }
        // A dead end has no door left to open and something still missing. Only the first one met
        // is reported; porteBloquante is then the first door touched without a key for it, or -1
        // if there is none. Finished states are expanded too, so finissable and impasse can both
        // be true.
        if (!coup && !fini && !impasseVue) {
            impasseVue = true;
            res.impasse = true;
            res.ordreImpasse = ordreDe(parent, s);
            toutAtteint(vu, &res.ciblesManquantes);
            res.porteBloquante = bloquante;
        }
        // Tested after each state, so the last one may overrun the bounds a little. `travail`
        // already includes the reach computations made before this search, and what was found so
        // far stays in the result.
        if (static_cast<long>(parent.size()) > MAX_ETATS || gr.travail > MAX_TRAVAIL) {
            res.tropDEtats = true;
            break;
        }
    }
    return res;
}

}  // namespace niveau
