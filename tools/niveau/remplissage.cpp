// The level's fullness, zone by zone; see remplissage.h.
#include "remplissage.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <deque>
#include <sstream>

#include "game/boule.h"
#include "game/ennemis.h"
#include "game/jeu.h"
#include "pression.h"

namespace niveau {
namespace {

// A player's pace for the time of a first run: rolling speed averaged over
// turns and stops, and what a soldier and a door cost on top of the way.
constexpr double PIXELS_PAR_TRAME = 3.0;
// Charged for every entry of `v.rondes`, including soldiers whose round is not well formed.
constexpr double SECONDES_PAR_SOLDAT = 6.0;
constexpr double SECONDES_PAR_PORTE = 4.0;  // the 202 frames of the opening and the way in
constexpr double SECONDES_PAR_MINUTE = 60.0;
// A first run rolls more than the shortest tour: dead ends tried, the way
// back after each death. Set so that the level of the first content pass,
// which players took 25 to 45 minutes over, comes out at about 30.
constexpr double DETOURS_PREMIER_TOUR = 1.8;

// Closed doors are not known here; tournee keeps them apart in `ferme`, because they change as the
// tour goes on.
bool praticable(std::int32_t v) { return v != CODE_MUR && v != CODE_TROU; }

// Greedy tour: from the first checkpoint, always to the nearest soldier, key,
// or door of a colour held, closed doors blocking the way.
void tournee(const Grille& g, const Attendus& a, const Verification& v, Remplissage& m) {
    if (a.reprises.empty()) return;
    struct Cible {
        int c, r, genre, couleur;  // genre 0 soldier, 1 key, 2 door
        bool faite = false;
    };
    // Soldiers, then keys, then doors: this order also settles ties, since the search below keeps
    // the first of two targets equally far.
    std::vector<Cible> cibles;
    for (const auto& e : v.rondes) cibles.push_back({e.c, e.r, 0, 0});
    for (const auto& k : v.clefs) cibles.push_back({k.c, k.r, 1, k.couleur});
    for (const auto& d : v.portes) cibles.push_back({d.c, d.r, 2, d.couleur});
    std::vector<char> ferme(g.cases.size(), 0);
    // A door covers two columns and three rows from its cell (c, r). `x` is 1 to close those cells
    // and 0 to open them.
    auto fermePorte = [&](const Cible& d, char x) {
        for (int dr = 0; dr < 3; ++dr)
            for (int dc = 0; dc < 2; ++dc)
                if (g.dedans(d.c + dc, d.r + dr)) ferme[static_cast<std::size_t>(d.r + dr) * g.largeur + d.c + dc] = x;
    };
    for (const auto& t : cibles)
        if (t.genre == 2) fermePorte(t, 1);
    std::array<int, NB_COULEURS> tenues{};
    // This cell must lie inside the grid: the distance table is indexed with it without a test.
    int c = a.reprises[0].x / TAILLE_CASE, r = a.reprises[0].y / TAILLE_CASE;
    std::vector<int> dist(g.cases.size());
    std::size_t restantes = cibles.size();
    // Each pass either finishes one target or returns, so the loop ends. With no targets at all it
    // is skipped and the tour counts as complete with 0 cells.
    while (restantes > 0) {
        // Distances are measured afresh each time, because both the starting cell and the closed
        // doors may have changed. INT_MAX means not reached.
        std::fill(dist.begin(), dist.end(), INT_MAX);
        std::deque<std::pair<int, int>> file{{c, r}};
        dist[static_cast<std::size_t>(r) * g.largeur + c] = 0;
        while (!file.empty()) {
            auto [x, y] = file.front();
            file.pop_front();
            const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (auto& k : d) {
                const int xx = x + k[0], yy = y + k[1];
                if (!g.dedans(xx, yy)) continue;
                const std::size_t i = static_cast<std::size_t>(yy) * g.largeur + xx;
                if (dist[i] != INT_MAX || !praticable(g.at(xx, yy)) || ferme[i]) continue;
                dist[i] = dist[static_cast<std::size_t>(y) * g.largeur + x] + 1;
                file.push_back({xx, yy});
            }
        }
        int meilleure = -1, dm = INT_MAX;
        for (std::size_t t = 0; t < cibles.size(); ++t) {
            const Cible& k = cibles[t];
            if (k.faite) continue;
            int d = INT_MAX;
            // A closed door's own cells are never entered by the flood, so its distance is taken
            // beside it: a door at column 10 fills 10 and 11, and is approached from column 9 or
            // 12 on any of its three rows.
            if (k.genre == 2) {
                if (tenues[k.couleur] == 0) continue;
                // A door is reached from either side of its wall.
                for (int dr = 0; dr < 3; ++dr)
                    for (int dc : {-1, 2})
                        if (g.dedans(k.c + dc, k.r + dr))
                            d = std::min(d, dist[static_cast<std::size_t>(k.r + dr) * g.largeur + k.c + dc]);
            } else {
                d = dist[static_cast<std::size_t>(k.r) * g.largeur + k.c];
            }
            // The strict comparison also keeps unreached targets out, as INT_MAX is not less than
            // the starting `dm`.
            if (d < dm) dm = d, meilleure = static_cast<int>(t);
        }
        // Stuck: `tourneeComplete` stays false and the minutes stay 0, while `tourneeCases` keeps
        // the way rolled so far for the report.
        if (meilleure < 0) return;
        Cible& k = cibles[static_cast<std::size_t>(meilleure)];
        k.faite = true;
        --restantes;
        // For a door this is the way to the cell beside it; the step into the doorway is not
        // added.
        m.tourneeCases += dm;
        if (k.genre == 1) ++tenues[k.couleur];
        // The key is spent and the doorway opened together. The next flood starts inside the
        // doorway and can leave on either side.
        if (k.genre == 2) --tenues[k.couleur], fermePorte(k, 0);
        // From a door, on through it.
        c = k.c;
        // The middle of the door's three rows.
        r = k.r + (k.genre == 2 ? 1 : 0);
    }
    m.tourneeComplete = true;
    // Pixels over pixels per frame give frames, then seconds. With cells of 32 pixels, a tour of
    // 1000 cells is 1.8 * 1000 * 32 / 3 = 19200 frames; 10 soldiers and 5 doors add 60 + 20
    // seconds.
    const double secondes =
        DETOURS_PREMIER_TOUR * m.tourneeCases * TAILLE_CASE / PIXELS_PAR_TRAME / IMAGES_PAR_SECONDE +
        v.rondes.size() * SECONDES_PAR_SOLDAT + v.portes.size() * SECONDES_PAR_PORTE;
    m.minutesPremierTour = secondes / SECONDES_PAR_MINUTE;
}

// From each checkpoint, the way back to the ground that restarts there
// (verifie_retours.cpp's measure), at the median and at the farthest.
void retours(const Grille& g, const Attendus& a, Remplissage& m) {
    // Checkpoint k is taken as zone k's; checkpoints beyond the number of zones are left out.
    for (std::size_t k = 0; k < a.reprises.size() && k < m.zones.size(); ++k) {
        const auto longueurs = retoursDepuis(g, a, k);
        if (longueurs.empty()) continue;
        // Both reads need the list in ascending order of length. With an even count the median is
        // the upper of the middle two: entry 3 of 6.
        m.zones[k].retourMedian = longueurs[longueurs.size() / 2].cases;
        m.zones[k].retourMax = longueurs.back().cases;
    }
}

// What a restart meets at each checkpoint (verifie_reprises.cpp's measures).
void reprises(const Grille& g, const Attendus& a, const Verification& v, const std::vector<int>& feu, Remplissage& m) {
    for (std::size_t k = 0; k < a.reprises.size() && k < m.zones.size(); ++k) {
        const auto& p = a.reprises[k];
        auto positions = solPremiereSeconde(g, p);
        // The checkpoint's own position is added so that a soldier who sees the ball before it
        // moves is counted.
        positions.push_back({p.x, p.y});
        m.zones[k].soldatsSurLaReprise = static_cast<int>(soldatsQuiVoient(g, v.rondes, positions).size());
        for (const auto& [c, r] : croissanceDeLaSalle(g, p)) {
            ++m.zones[k].croissanceSalle;
            m.zones[k].croissanceSalleSousLeFeu += feu[static_cast<std::size_t>(r) * g.largeur + c] > 0;
        }
    }
}

}  // namespace

// The counts per zone are gathered first, and the shares and means are worked out from them in one
// later loop, which must stay after all the counting. reprises, retours and tournee fill fields of
// their own.
Remplissage mesureRemplissage(const Grille& g, const Attendus& a, const Verification& v) {
    Remplissage m;
    const auto sol = solJoint(g, a);
    // Cells a patrolling sprite covers at some moment, as prefix sums.
    std::vector<char> ronde(g.cases.size(), 0);
    // A position is the sprite's top-left pixel, so the last pixel covered is CADRE_ENNEMI - 1
    // further: with cells and frame of 32, x = 40 covers 40..71, columns 1 and 2. Rounds not well
    // formed are included here as far as they were walked.
    for (const auto& e : v.rondes)
        for (const auto& p : e.tour.positions)
            for (int r = p.y / TAILLE_CASE; r <= (p.y + CADRE_ENNEMI - 1) / TAILLE_CASE; ++r)
                for (int c = p.x / TAILLE_CASE; c <= (p.x + CADRE_ENNEMI - 1) / TAILLE_CASE; ++c)
                    if (g.dedans(c, r)) ronde[static_cast<std::size_t>(r) * g.largeur + c] = 1;
    // S(c, r) is the number of patrolled cells in the columns before c and the rows before r. The
    // extra row and column of zeros spare the sums a special case at the top and left edges.
    std::vector<int> s(static_cast<std::size_t>(g.largeur + 1) * (g.hauteur + 1), 0);
    auto S = [&](int c, int r) -> int& { return s[static_cast<std::size_t>(r) * (g.largeur + 1) + c]; };
    for (int r = 0; r < g.hauteur; ++r)
        for (int c = 0; c < g.largeur; ++c)
            S(c + 1, r + 1) = S(c, r + 1) + S(c + 1, r) - S(c, r) + ronde[static_cast<std::size_t>(r) * g.largeur + c];
    std::array<int, NB_ZONES> vus{};
    // The checker's fire, when it has run its checks on this level.
    const auto feu = v.feu.size() == g.cases.size() ? v.feu : feux(g, v.rondes);
    const Pressions pressions = pressionParZone(g, sol, feu);
    for (int r = 0; r < g.hauteur; ++r)
        for (int c = 0; c < g.largeur; ++c) {
            if (!sol[static_cast<std::size_t>(r) * g.largeur + c]) continue;
            const int z = zoneDeColonne(c);
            ++m.zones[z].sol;
            // Half-open bounds, as the prefix sums need: column 100 gives 85 to 115. At the edges
            // the window is not centred or is cut short: column 5 gives 0 to 30, and column 195 of
            // 200 gives 180 to 200.
            const int c0 = std::max(0, c - ECRAN_CASES_X / 2), c1 = std::min(g.largeur, c0 + ECRAN_CASES_X);
            const int r0 = std::max(0, r - ECRAN_CASES_Y / 2), r1 = std::min(g.hauteur, r0 + ECRAN_CASES_Y);
            // The corner S(c0, r0) is taken away twice by the two strips, so it is added back.
            // However many patrolled cells the window holds, the floor cell counts once.
            if (S(c1, r1) - S(c0, r1) - S(c1, r0) + S(c0, r0) > 0) ++vus[z];
            const int f = feu[static_cast<std::size_t>(r) * g.largeur + c];
            if (g.at(c, r) == CODE_CROISSANCE) {
                ++m.zones[z].croissance;
                m.zones[z].croissanceSousLeFeu += f > 0;
            }
        }
    for (const auto& k : v.clefs) {
        auto& z = m.zones[zoneDeColonne(k.c)];
        ++z.clefs;
        // The ball takes a key from any side: guarded when a soldier sees
        // the cell itself or one beside it.
        bool garde = false;
        // All nine cells count, diagonals included, and several hits still make one guarded key.
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if (g.dedans(k.c + dc, k.r + dr) && feu[static_cast<std::size_t>(k.r + dr) * g.largeur + k.c + dc] > 0)
                    garde = true;
        z.clefsGardees += garde;
    }
    for (const auto& e : v.rondes) {
        auto& z = m.zones[zoneDeColonne(e.c)];
        ++z.soldats;
        // Such a soldier stays in `soldats` but has no length or kind, so the three kinds may add
        // up to less than `soldats`.
        if (!e.bienFormee) continue;
        const int n = static_cast<int>(e.tour.cases.size());
        // The kinds are counted further down, so a sum of 0 marks the zone's first patrol. Without
        // this case the minimum would stay at its initial 0.
        z.longueurMin = z.lignes + z.boucles + z.detours == 0 ? n : std::min(z.longueurMin, n);
        z.longueurMax = std::max(z.longueurMax, n);
        // Holds the sum for now; the loop over the zones below turns it into the mean.
        z.longueurMoyenne += n;
        if (e.tour.genre == Genre::AllerRetour)
            ++z.lignes;
        else if (e.tour.genre == Genre::Boucle)
            ++z.boucles;
        else
            ++z.detours;
    }
    for (int k = 0; k < NB_ZONES; ++k) {
        auto& z = m.zones[k];
        z.solParSoldat = z.soldats ? static_cast<double>(z.sol) / z.soldats : 0;
        z.partEcrans = z.sol ? static_cast<double>(vus[k]) / z.sol : 0;
        z.partSousLeFeu = pressions[k].partSousLeFeu();
        z.partFeuCroise = pressions[k].partFeuCroise();
        // Divided by the patrols measured, not by `soldats`: lengths 12 and 8 in a zone of three
        // soldiers, one not well formed, give 10.
        const int n = z.lignes + z.boucles + z.detours;
        if (n) z.longueurMoyenne /= n;
    }
    reprises(g, a, v, feu, m);
    retours(g, a, m);
    tournee(g, a, v, m);
    return m;
}

// Three tables and a closing line. The field widths follow the headings above them, so a heading
// and its format have to be changed together.
std::string rapportRemplissage(const Remplissage& m) {
    std::ostringstream o;
    o << "zone  floor  soldiers  floor/soldier  patrol on screen  patrols: line loop corners  length min..max (mean)\n";
    for (int k = 0; k < NB_ZONES; ++k) {
        const auto& z = m.zones[k];
        char l[200];
        std::snprintf(l, sizeof l, "%4d  %5d  %8d  %13.0f  %15.0f%%  %14d %4d %7d  %6d..%d (%.1f)\n", k + 1, z.sol,
                      z.soldats, z.solParSoldat, 100.0 * z.partEcrans, z.lignes, z.boucles, z.detours, z.longueurMin,
                      z.longueurMax, z.longueurMoyenne);
        o << l;
    }
    o << "zone  floor under fire  crossfire  keys guarded  growth cells under fire  (fire and crossfire rise)\n";
    for (int k = 0; k < NB_ZONES; ++k) {
        const auto& z = m.zones[k];
        char l[200];
        // The shares are stored as fractions and turned into percentages only here.
        std::snprintf(l, sizeof l, "%4d  %15.1f%%  %8.1f%%  %7d of %d  %11d of %d\n", k + 1, 100.0 * z.partSousLeFeu,
                      100.0 * z.partFeuCroise, z.clefsGardees, z.clefs, z.croissanceSousLeFeu, z.croissance);
        o << l;
    }
    o << "zone  soldiers watching a restart  growth of its room under fire  way back: median, farthest (at most 30 "
         "s)\n";
    for (int k = 0; k < NB_ZONES; ++k) {
        const auto& z = m.zones[k];
        char l[200];
        std::snprintf(l, sizeof l, "%4d  %27d  %21d of %d  %9d cells (%.0f s), %d (%.0f s)\n", k + 1,
                      z.soldatsSurLaReprise, z.croissanceSalleSousLeFeu, z.croissanceSalle, z.retourMedian,
                      secondesDeRoulement(z.retourMedian), z.retourMax, secondesDeRoulement(z.retourMax));
        o << l;
    }
    char l[200];
    // The minutes are set only by a complete tour, so the other branch prints the cells alone.
    if (m.tourneeComplete)
        std::snprintf(l, sizeof l, "first run, estimated: a tour of %.0f cells, about %.0f minutes\n", m.tourneeCases,
                      m.minutesPremierTour);
    else
        std::snprintf(l, sizeof l, "first run, estimated: the greedy tour got stuck after %.0f cells\n",
                      m.tourneeCases);
    o << l;
    return o.str();
}

}  // namespace niveau
