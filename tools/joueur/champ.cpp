// The open positions and the distance fields.
#include "champ.h"

#include <algorithm>
#include <cmath>

#include "game/cases.h"

namespace joueur {

namespace {
// Costs in the ratio 2 to 3 keep distances whole while staying near the true 1 to 1.41. The queue
// in Distances relies on the larger one being below its number of buckets.
constexpr int DROIT = 2, DIAGONAL = 3;
}  // namespace

// Keeps the pointer to `codes` without copying, so the array must outlive the map. The sums are
// built here once: a cell changed later would show in code() but not in Bloque().
Carte::Carte(const std::int32_t* codes, int largeur, int hauteur)
    : codes_(codes),
      largeur_(largeur),
      hauteur_(hauteur),
      nx_(largeur * TAILLE_CASE / PAS),
      ny_(hauteur * TAILLE_CASE / PAS) {
    // The extra row and column of zeros let a range starting at cell 0 be summed without a special
    // case.
    somme_.assign(static_cast<std::size_t>(largeur + 1) * (hauteur + 1), 0);
    for (int r = 0; r < hauteur; ++r)
        for (int c = 0; c < largeur; ++c) {
            const int v = codes[r * largeur + c];
            const int b = v == CODE_MUR || v == CODE_TROU;
            somme_[(r + 1) * (largeur + 1) + c + 1] = b + somme_[r * (largeur + 1) + c + 1] +
                                                      somme_[(r + 1) * (largeur + 1) + c] -
                                                      somme_[r * (largeur + 1) + c];
        }
}

// Outside the level everything reads as wall, so callers may pass cells past the edge.
int Carte::code(int c, int r) const {
    if (c < 0 || r < 0 || c >= largeur_ || r >= hauteur_) return CODE_MUR;
    return codes_[r * largeur_ + c];
}

// Takes inclusive cell bounds and answers from four prefix sums, whatever the size of the range.
bool Carte::Bloque(int c0, int r0, int c1, int r1) const {
    if (c0 < 0 || r0 < 0 || c1 >= largeur_ || r1 >= hauteur_) return true;
    const int L = largeur_ + 1;
    return somme_[(r1 + 1) * L + c1 + 1] - somme_[r0 * L + c1 + 1] - somme_[(r1 + 1) * L + c0] + somme_[r0 * L + c0] >
           0;
}

// Rebuilds every position from scratch, so doors from an earlier call are forgotten. Must run
// before Distances or ProchesDe, which read the result.
void Carte::Ouvre(int cote, int marge, const std::vector<Rect>& fermes) {
    ouvert_.assign(static_cast<std::size_t>(nx_) * ny_, 0);
    for (int j = 0; j < ny_; ++j)
        for (int i = 0; i < nx_; ++i) {
            const int x0 = i * PAS - marge, y0 = j * PAS - marge;
            const int x1 = i * PAS + cote + marge - 1, y1 = j * PAS + cote + marge - 1;
            // Negative pixels are refused before dividing, since -1 / TAILLE_CASE truncates to
            // cell 0 and would pass as inside.
            if (x0 < 0 || y0 < 0 || Bloque(x0 / TAILLE_CASE, y0 / TAILLE_CASE, x1 / TAILLE_CASE, y1 / TAILLE_CASE))
                continue;
            bool libre = true;
            // x1 and y1 are the box's last pixels, while f.x + f.w is one past the door: a box
            // ending at 63 does not meet a door starting at 64.
            for (const Rect& f : fermes)
                if (x0 < f.x + f.w && f.x <= x1 && y0 < f.y + f.h && f.y <= y1) libre = false;
            ouvert_[j * nx_ + i] = libre;
        }
}

void Carte::Distances(const std::vector<int>& sources, std::vector<std::int32_t>& distance) const {
    distance.assign(static_cast<std::size_t>(nx_) * ny_, LOIN);
    // A bucket queue: costs are small, so the buckets of the next few
    // distances are enough.
    constexpr int SEAUX = 4;
    // Entries waiting lie between d and d + 3, so four buckets never mix two distances. A step
    // adds 2 or 3, so nothing is pushed into the bucket being walked.
    std::vector<int> seaux[SEAUX];
    // Negative indices are skipped, and a repeated source is queued once because its distance is
    // already 0.
    for (int s : sources)
        if (s >= 0 && distance[s] != 0) {
            distance[s] = 0;
            seaux[0].push_back(s);
        }
    std::int32_t d = 0;
    std::size_t restants = seaux[0].size();
    static const int DI[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static const int DJ[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (restants > 0) {
        std::vector<int>& seau = seaux[d % SEAUX];
        for (std::size_t k = 0; k < seau.size(); ++k) {
            const int n = seau[k];
            --restants;
            // A position queued at 3 and then reached at 2 stays in both buckets; the outdated
            // entry is dropped here, though still counted in `restants`.
            if (distance[n] != d) continue;
            const int i = n % nx_, j = n / nx_;
            for (int m = 0; m < 8; ++m) {
                const int ii = i + DI[m], jj = j + DJ[m];
                if (!ouvert(ii, jj)) continue;
                // A diagonal needs both straight neighbours open, or the ball would clip a corner.
                if (m >= 4 && (!ouvert(ii, j) || !ouvert(i, jj))) continue;
                const std::int32_t nd = d + (m < 4 ? DROIT : DIAGONAL);
                const int nn = jj * nx_ + ii;
                if (nd < distance[nn]) {
                    distance[nn] = nd;
                    seaux[nd % SEAUX].push_back(nn);
                    ++restants;
                }
            }
        }
        // Emptied before moving on, as distance d + 4 uses the same bucket.
        seau.clear();
        ++d;
    }
}

// Closed positions are returned too, which Distances accepts as sources. With r.x = 100, r.w = 20,
// cote = 40, retrait = 10 and pres = 0, x may run from 70 to 110, giving grid positions 72 to 104.
std::vector<int> Carte::Touchant(const Rect& r, int cote, int retrait, int pres) const {
    // Touche: ball.x + cote - retrait >= r.x and r.x + r.w >= ball.x + retrait.
    const int xmin = r.x - cote + retrait - pres, xmax = r.x + r.w - retrait + pres;
    const int ymin = r.y - cote + retrait - pres, ymax = r.y + r.h - retrait + pres;
    std::vector<int> v;
    for (int j = std::max(0, (ymin + PAS - 1) / PAS); j * PAS <= ymax && j < ny_; ++j)
        for (int i = std::max(0, (xmin + PAS - 1) / PAS); i * PAS <= xmax && i < nx_; ++i) v.push_back(j * nx_ + i);
    return v;
}

std::vector<int> Carte::CentreSur(int c, int cote) const {
    std::vector<int> v;
    for (int j = 0; j < ny_; ++j)
        for (int i = 0; i < nx_; ++i)
            if (code((i * PAS + cote / 2) / TAILLE_CASE, (j * PAS + cote / 2) / TAILLE_CASE) == c)
                v.push_back(j * nx_ + i);
    return v;
}

// Tests the exact pixel position rather than the grid, and ignores closed doors.
bool Carte::BoiteLibre(double x, double y, int cote, int retrait) const {
    const int x0 = static_cast<int>(x) + retrait, y0 = static_cast<int>(y) + retrait;
    const int x1 = static_cast<int>(x) + cote - 1 - retrait, y1 = static_cast<int>(y) + cote - 1 - retrait;
    return x0 >= 0 && y0 >= 0 && !Bloque(x0 / TAILLE_CASE, y0 / TAILLE_CASE, x1 / TAILLE_CASE, y1 / TAILLE_CASE);
}

std::vector<int> Carte::ProchesDe(int c, int cote, int pres) const {
    std::vector<int> v;
    for (int j = 0; j < ny_; ++j)
        for (int i = 0; i < nx_; ++i) {
            if (!ouvert_[j * nx_ + i]) continue;
            // Only the low end is clamped; past the far edge code() answers wall.
            const int c0 = std::max(0, (i * PAS - pres) / TAILLE_CASE), c1 = (i * PAS + cote + pres - 1) / TAILLE_CASE;
            const int r0 = std::max(0, (j * PAS - pres) / TAILLE_CASE), r1 = (j * PAS + cote + pres - 1) / TAILLE_CASE;
            bool proche = false;
            for (int r = r0; r <= r1 && !proche; ++r)
                for (int k = c0; k <= c1 && !proche; ++k) proche = code(k, r) == c;
            if (proche) v.push_back(j * nx_ + i);
        }
    return v;
}

// Rounds to the nearest position, so x = 11 gives column 1 and x = 12 column 2. The result may be
// a closed position.
int Carte::Indice(double x, double y) const {
    const int i = std::clamp(static_cast<int>(std::lround(x / PAS)), 0, nx_ - 1);
    const int j = std::clamp(static_cast<int>(std::lround(y / PAS)), 0, ny_ - 1);
    return j * nx_ + i;
}

}  // namespace joueur
