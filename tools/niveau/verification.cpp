// The level checker's rules; see verification.h.
#include "verification.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "game/ennemis.h"
#include "game/regle_vue.h"
#include "game/tailles_boule.h"
#include "recul.h"
#include "source.h"
#include "tuiles.h"
#include "vue.h"

namespace niveau {
namespace {

constexpr int COTE_MIN_BOULE = static_cast<int>(TAILLES_BOULE[0]);
constexpr int COTE_MAX_BOULE = static_cast<int>(TAILLES_BOULE[NB_TAILLES_BOULE - 1]);
constexpr int PAS_ESPACE = 4;  // pixels between two positions of the reach analysis
constexpr int HAUTEUR_TROUEE = 3, MURS_AU_DESSUS = 4;

std::string nomCouleur(int couleur) { return std::string(1, static_cast<char>('A' + couleur)); }

void ajoute(std::vector<Faute>& f, int c, int r, std::string raison) { f.push_back({c, r, std::move(raison)}); }

bool codeConnu(std::int32_t v) { return v >= CODE_SOL && v <= CODE_CHEMIN_HORIZONTAL && v != CODE_SANS_SENS; }

// Every position of an enemy along its walk (the game's own, marche_rondes.h),
// with the row it walks in; `pas` keeps one in so many.
template <class F>
void pourChaquePosition(const Ronde& e, F f, std::size_t pas = 1) {
    const auto& p = e.tour.positions;
    for (std::size_t i = 0; i < p.size(); i += pas) f(p[i].x, p[i].y, p[i].marche);
}

}  // namespace

std::string Faute::texte() const {
    if (c < 0) return raison;
    return nomCase(c, r) + ": " + raison;
}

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

void verifieCodes(const Grille& g, const Attendus& a, std::vector<Faute>& f) {
    if (g.largeur != a.largeur || g.hauteur != a.hauteur) {
        ajoute(f, -1, -1,
               "the level is " + std::to_string(g.largeur) + " x " + std::to_string(g.hauteur) + " cells, it must be " +
                   std::to_string(a.largeur) + " x " + std::to_string(a.hauteur));
    }
    for (int r = 0; r < g.hauteur; ++r)
        for (int c = 0; c < g.largeur; ++c) {
            const std::int32_t v = g.at(c, r);
            if (!codeConnu(v))
                ajoute(f, c, r, "code " + std::to_string(v) + " has no meaning in the game");
            else if (v >= CODE_VERS_HAUT_GAUCHE && v <= CODE_DIAGONALE_DESCENDANTE && v != CODE_VERS_DROITE &&
                     v != CODE_VERS_GAUCHE)
                ajoute(f, c, r,
                       "code " + std::to_string(v) +
                           " belongs to diagonal patrols, whose rising path code is also a pit");
        }
}

std::array<int, NB_TYPES_ENNEMIS> compteTypes(const std::vector<std::int32_t>& cases) {
    std::array<int, NB_TYPES_ENNEMIS> n{};
    for (std::int32_t x : cases)
        if (estTypeEnnemi(x)) ++n[x - CODE_ENNEMI_1];
    return n;
}

std::vector<std::string> fautesNoms(const std::array<int, NB_TYPES_ENNEMIS>& ennemis,
                                    const std::array<int, NB_TYPES_ENNEMIS>& noms, bool exact) {
    std::vector<std::string> raisons;
    for (int t = 0; t < NB_TYPES_ENNEMIS; ++t)
        if (noms[t] < ennemis[t] || (exact && noms[t] != ennemis[t]))
            raisons.push_back("the names list gives " + std::to_string(noms[t]) + " names of type " +
                              std::to_string(t + 1) + " for " + std::to_string(ennemis[t]) + " enemies");
    return raisons;
}

void verifieEnnemis(const Grille& g, const Attendus& a, const std::array<int, NB_TYPES_ENNEMIS>* noms,
                    Verification& v) {
    auto& f = v.fautes;
    v.rondes = trouveRondes(g);
    v.comptesTypes = compteTypes(g.cases);
    // The game counts a type code in the last cell but creates no enemy for
    // it: that enemy would be left on the counter for ever.
    if (!g.cases.empty() && estTypeEnnemi(g.cases.back()))
        ajoute(f, g.largeur - 1, g.hauteur - 1, "an enemy type code in the level's last cell starts no enemy");
    const int total = static_cast<int>(v.rondes.size());
    if (total > a.maxEnnemis)
        ajoute(f, -1, -1, std::to_string(total) + " enemies, the game has room for " + std::to_string(a.maxEnnemis));
    for (int t = 0; t < NB_TYPES_ENNEMIS; ++t) {
        const std::string type = "type " + std::to_string(t + 1);
        if (v.comptesTypes[t] != a.ennemis[t])
            ajoute(f, -1, -1,
                   std::to_string(v.comptesTypes[t]) + " enemies of " + type + ", the level must hold " +
                       std::to_string(a.ennemis[t]));
    }
    if (noms)
        for (const std::string& raison : fautesNoms(v.comptesTypes, *noms, true)) ajoute(f, -1, -1, raison);
    for (const Ronde& e : v.rondes) {
        if (!e.bienFormee) {
            ajoute(f, e.cDefaut, e.rDefaut, "enemy at " + nomCase(e.c, e.r) + ": " + e.defaut);
            continue;
        }
        // The 60-pixel sprite at every position of the walk keeps off the walls.
        std::vector<std::pair<int, int>> murs;
        bool dehors = false;
        pourChaquePosition(e, [&](int x, int y, Marche) {
            for (int r = y / TAILLE_CASE; r <= (y + CADRE_ENNEMI - 1) / TAILLE_CASE; ++r)
                for (int c = x / TAILLE_CASE; c <= (x + CADRE_ENNEMI - 1) / TAILLE_CASE; ++c) {
                    if (!g.dedans(c, r))
                        dehors = true;
                    else if (g.at(c, r) == CODE_MUR &&
                             std::find(murs.begin(), murs.end(), std::make_pair(c, r)) == murs.end())
                        murs.push_back({c, r});
                }
        });
        if (dehors) ajoute(f, e.c, e.r, "the enemy's patrol takes its sprite out of the level");
        for (const auto& [c, r] : murs) ajoute(f, c, r, "enemy at " + nomCase(e.c, e.r) + " walks into this wall");
    }
    // Every marker and path cell belongs to one patrol: a stray one turns any
    // enemy that walks over it.
    const auto occupees = casesDesRondes(g, v.rondes);
    std::vector<int> fois(g.cases.size(), 0);
    for (const Ronde& e : v.rondes) {
        if (!e.bienFormee) continue;
        for (const auto& [c, r] : e.tour.cases) ++fois[static_cast<std::size_t>(r) * g.largeur + c];
    }
    for (int r = 0; r < g.hauteur; ++r)
        for (int c = 0; c < g.largeur; ++c) {
            const std::int32_t x = g.at(c, r);
            const bool ronde = estMarqueur(x) || x == CODE_CHEMIN_HORIZONTAL || x == CODE_CHEMIN_VERTICAL ||
                               x == CODE_DIAGONALE_DESCENDANTE;
            const std::size_t i = static_cast<std::size_t>(r) * g.largeur + c;
            if (ronde && !occupees[i])
                ajoute(f, c, r, "patrol code " + std::to_string(x) + " belongs to no enemy's patrol");
            if (fois[i] > 1) ajoute(f, c, r, "two patrols share this cell");
        }
}

void verifieClefsPortes(const Grille& g, const Attendus& a, Verification& v) {
    auto& f = v.fautes;
    v.clefs.clear();
    v.portes.clear();
    for (int r = 0; r < g.hauteur; ++r)
        for (int c = 0; c < g.largeur; ++c) {
            const std::int32_t x = g.at(c, r);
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
        if (!g.dedans(c + 2, r + HAUTEUR_TROUEE) || !g.dedans(c - 1, r - MURS_AU_DESSUS)) {
            ajoute(f, c, r, porte + "too close to the level's edge for its gap and the wall above it");
            continue;
        }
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
        for (int dr = 0; dr < HAUTEUR_TROUEE; ++dr) {
            if (g.at(c - 1, r + dr) == CODE_MUR)
                ajoute(f, c - 1, r + dr, porte + "the wall must be two cells thick: the way through is blocked here");
            if (g.at(c + 2, r + dr) == CODE_MUR)
                ajoute(f, c + 2, r + dr, porte + "the wall must be two cells thick: the way through is blocked here");
        }
    }
}

void verifieEnceinte(const Grille& g, const Attendus& a, std::vector<Faute>& f) {
    // Everything joined to a checkpoint through non-wall cells, corners
    // included, must stay off the level's outer rows and columns.
    std::vector<char> vu(g.cases.size(), 0);
    std::vector<std::pair<int, int>> pile;
    for (const auto& p : a.reprises) {
        const int c = p.x / TAILLE_CASE, r = p.y / TAILLE_CASE;
        if (g.dedans(c, r) && g.at(c, r) != CODE_MUR && !vu[static_cast<std::size_t>(r) * g.largeur + c]) {
            vu[static_cast<std::size_t>(r) * g.largeur + c] = 1;
            pile.push_back({c, r});
        }
    }
    bool signale = false;
    while (!pile.empty()) {
        auto [c, r] = pile.back();
        pile.pop_back();
        if (!signale && (c == 0 || r == 0 || c == g.largeur - 1 || r == g.hauteur - 1)) {
            ajoute(f, c, r, "the walls leave a way out to the level's edge here");
            signale = true;
        }
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int cc = c + dc, rr = r + dr;
                if (!g.dedans(cc, rr)) continue;
                const std::size_t i = static_cast<std::size_t>(rr) * g.largeur + cc;
                if (vu[i] || g.at(cc, rr) == CODE_MUR) continue;
                vu[i] = 1;
                pile.push_back({cc, rr});
            }
    }
}

void verifieReprises(const Grille& g, const Attendus& a, const std::vector<Ronde>& rondes, std::vector<Faute>& f) {
    for (std::size_t n = 0; n < a.reprises.size(); ++n) {
        const auto& p = a.reprises[n];
        const std::string nom =
            "checkpoint " + std::to_string(n + 1) + " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + "): ";
        const int c0 = p.x / TAILLE_CASE, r0 = p.y / TAILLE_CASE;
        const int c1 = (p.x + COTE_MIN_BOULE - 1) / TAILLE_CASE, r1 = (p.y + COTE_MIN_BOULE - 1) / TAILLE_CASE;
        if (!g.dedans(c0, r0) || !g.dedans(c1, r1)) {
            ajoute(f, -1, -1, nom + "outside the level");
            continue;
        }
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                if (g.at(c, r) != CODE_SOL)
                    ajoute(f, c, r,
                           nom + "the ball must come back on plain floor, this cell holds code " +
                               std::to_string(g.at(c, r)));
        // No enemy may see the ball where it comes back, or it would be hit
        // again before it can move.
        for (const Ronde& e : rondes) {
            if (!e.bienFormee) continue;
            bool vu = false;
            pourChaquePosition(e, [&](int x, int y, Marche m) { vu = vu || voitBoule(g, x, y, m, p.x, p.y); });
            if (vu) ajoute(f, e.c, e.r, nom + "in sight of the enemy that patrols from here");
        }
    }
}

void verifieTirs(const Grille& g, const std::vector<Ronde>& rondes, std::vector<Faute>& f) {
    constexpr int PAS_PATROUILLE = 16, PAS_BOULE = 8, PORTEE_RECUL = 14;
    constexpr int TAILLES[] = {COTE_MIN_BOULE, 64};
    struct Zone {
        Marche cote;
        int hx, hy, bx0, bx1, by0, by1;  // where the test can pass, relative to the enemy
    };
    auto dansUnMur = [&](int x, int y, int cote) {
        for (int r = y / TAILLE_CASE; r <= (y + cote - 1) / TAILLE_CASE; ++r)
            for (int c = x / TAILLE_CASE; c <= (x + cote - 1) / TAILLE_CASE; ++c)
                if (g.lit(c, r) == CODE_MUR) return true;
        return false;
    };
    // Cells from each cell to the nearest pit, looking right, left, down and
    // up (the cell itself counts), so that a throw with no pit in reach is
    // passed over at once.
    constexpr int LOIN = 1 << 20;
    const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::vector<int> versTrou[4];
    for (int d = 0; d < 4; ++d) {
        auto& t = versTrou[d];
        t.assign(g.cases.size(), LOIN);
        const int dc = dirs[d][0], dr = dirs[d][1];
        // Walk each line against the direction, carrying the distance.
        const bool horizontal = dr == 0;
        const int lignes = horizontal ? g.hauteur : g.largeur, longueur = horizontal ? g.largeur : g.hauteur;
        for (int l = 0; l < lignes; ++l) {
            int dist = LOIN;
            for (int k = 0; k < longueur; ++k) {
                const int p = (dc + dr) > 0 ? longueur - 1 - k : k;
                const int c = horizontal ? p : l, r = horizontal ? l : p;
                dist = g.at(c, r) == CODE_TROU ? 0 : (dist == LOIN ? LOIN : dist + 1);
                t[static_cast<std::size_t>(r) * g.largeur + c] = dist;
            }
        }
    }
    auto trouDevant = [&](int x, int y, int cote, int hx, int hy) {
        const int c0 = x / TAILLE_CASE, c1 = (x + cote - 1) / TAILLE_CASE;
        const int r0 = y / TAILLE_CASE, r1 = (y + cote - 1) / TAILLE_CASE;
        const int d = hx > 0 ? 0 : hx < 0 ? 1 : hy > 0 ? 2 : 3;
        // From the box's trailing edge, so that pits under the box count too.
        const int cDepart = hx > 0 ? c0 : c1, rDepart = hy > 0 ? r0 : r1;
        const int portee = PORTEE_RECUL + (hx != 0 ? c1 - c0 : r1 - r0);
        if (hx != 0) {
            for (int r = r0; r <= r1; ++r)
                if (g.dedans(cDepart, r) && versTrou[d][static_cast<std::size_t>(r) * g.largeur + cDepart] <= portee)
                    return true;
        } else {
            for (int c = c0; c <= c1; ++c)
                if (g.dedans(c, rDepart) && versTrou[d][static_cast<std::size_t>(rDepart) * g.largeur + c] <= portee)
                    return true;
        }
        return false;
    };
    for (const Ronde& e : rondes) {
        if (!e.bienFormee) continue;
        bool trouve = false;
        int ct = 0, rt = 0;
        pourChaquePosition(
            e,
            [&](int x, int y, Marche m) {
                if (trouve) return;
                // The ranges of the sight rule, the ball taken as its frame.
                using namespace vue;
                const int bande0 = BORD_BANDE - ETENDUE_BOULE, bande1 = PROCHE;
                const Zone zones[] = {
                    {Marche::Droite, 1, 0, x + PROCHE, x + PORTEE_AVANT, y + bande0, y + bande1},
                    {Marche::Gauche, -1, 0, x - PORTEE_ARRIERE, x + PROCHE - ETENDUE_BOULE, y + bande0, y + bande1},
                    {Marche::Bas, 0, 1, x + bande0, x + bande1, y + PROCHE, y + PORTEE_AVANT},
                    {Marche::Haut, 0, -1, x + bande0, x + bande1, y - PORTEE_ARRIERE, y + PROCHE_HAUT - ETENDUE_BOULE},
                };
                for (const Zone& z : zones) {
                    if (!regardeDuCote(m, z.cote)) continue;
                    for (int by = std::max(0, z.by0); by <= z.by1 && !trouve; by += PAS_BOULE)
                        for (int bx = std::max(0, z.bx0); bx <= z.bx1 && !trouve; bx += PAS_BOULE)
                            for (int cote : TAILLES) {
                                if (dansUnMur(bx, by, cote) || !trouDevant(bx, by, cote, z.hx, z.hy)) continue;
                                const int cc = (bx + cote / 2) / TAILLE_CASE, rc = (by + cote / 2) / TAILLE_CASE;
                                if (g.lit(cc, rc) == CODE_TROU) continue;
                                if (!voitDuCote(g, x, y, m, z.cote, bx, by)) continue;
                                if (reculeDansUnTrou(g, bx, by, cote, z.hx, z.hy, ct, rt)) {
                                    trouve = true;
                                    break;
                                }
                            }
                }
            },
            PAS_PATROUILLE);
        if (trouve)
            ajoute(f, e.c, e.r,
                   "a shot from the enemy patrolling from here can throw the ball into the pit at " + nomCase(ct, rt) +
                       " however fast the player steers against it");
    }
}

void verifieParcours(const Grille& g, const Attendus& a, Verification& v) {
    if (a.reprises.empty()) return;
    if (v.portes.size() > MAX_PORTES_PARCOURS) {
        ajoute(v.fautes, -1, -1,
               std::to_string(v.portes.size()) + " doors, the reach analysis follows at most " +
                   std::to_string(MAX_PORTES_PARCOURS));
        return;
    }
    std::vector<Cible> cibles;
    for (const Ronde& e : v.rondes) {
        Cible t;
        t.nom = "enemy";
        t.c = e.c;
        t.r = e.r;
        if (e.bienFormee) {
            pourChaquePosition(
                e,
                [&](int x, int y, Marche) {
                    t.rectangles.push_back({x + DECALAGE_COEUR, y + DECALAGE_COEUR, COTE_COEUR, COTE_COEUR});
                },
                PAS_ESPACE);
        }
        t.rectangles.push_back(
            {e.c * TAILLE_CASE + DECALAGE_COEUR, e.r * TAILLE_CASE + DECALAGE_COEUR, COTE_COEUR, COTE_COEUR});
        cibles.push_back(t);
    }
    for (std::size_t n = 1; n < a.reprises.size(); ++n) {
        const auto& p = a.reprises[n];
        Cible t;
        t.nom = "checkpoint " + std::to_string(n + 1);
        t.c = p.x / TAILLE_CASE;
        t.r = p.y / TAILLE_CASE;
        // The largest ball's box holds the checkpoint's box.
        t.rectangles.push_back({p.x, p.y, COTE_MIN_BOULE, COTE_MIN_BOULE});
        t.retrait = 0;
        cibles.push_back(t);
    }
    const auto& d = a.reprises[0];
    v.parcours = parcourt(g, v.clefs, v.portes, cibles, d.x, d.y, COTE_MIN_BOULE, COTE_MAX_BOULE, PAS_ESPACE);
    const auto& res = v.parcours;
    auto& f = v.fautes;
    auto nomCible = [&](int t) {
        if (t < 0) {
            const auto& k = v.clefs[-1 - t];
            return std::make_pair(std::make_pair(k.c, k.r), "key " + nomCouleur(k.couleur));
        }
        return std::make_pair(std::make_pair(cibles[t].c, cibles[t].r), cibles[t].nom);
    };
    if (!res.departLibre) {
        ajoute(f, d.x / TAILLE_CASE, d.y / TAILLE_CASE, "no room for the largest ball at the first checkpoint");
        return;
    }
    for (int t : res.ciblesHorsDePortee) {
        auto [cr, nom] = nomCible(t);
        ajoute(f, cr.first, cr.second, nom + " is out of reach of the largest ball even with every door open");
    }
    for (int d : res.portesContournables)
        ajoute(f, v.portes[d].c, v.portes[d].r, "the ball can go around this door: it guards nothing");
    if (res.tropDEtats) ajoute(f, -1, -1, "too many orders of opening the doors to try them all");
    if (!res.ciblesHorsDePortee.empty()) return;
    if (res.impasse) {
        std::ostringstream m;
        m << "opening the doors in the order";
        if (res.ordreImpasse.empty()) m << " (none)";
        for (int dd : res.ordreImpasse)
            m << " " << nomCouleur(v.portes[dd].couleur) << "(" << v.portes[dd].c << "," << v.portes[dd].r << ")";
        m << " leaves the ball stuck";
        int c = -1, r = -1;
        if (res.porteBloquante >= 0) {
            const auto& b = v.portes[res.porteBloquante];
            m << " at this door of colour " << nomCouleur(b.couleur) << " with no key of its colour left";
            c = b.c;
            r = b.r;
        }
        if (!res.ciblesManquantes.empty()) {
            auto [cr, nom] = nomCible(res.ciblesManquantes.front());
            m << "; out of reach: " << nom << " at " << nomCase(cr.first, cr.second);
            if (res.ciblesManquantes.size() > 1) m << " and " << res.ciblesManquantes.size() - 1 << " more";
            if (c < 0) c = cr.first, r = cr.second;
        }
        ajoute(f, c, r, m.str());
    } else if (!res.finissable && !res.tropDEtats) {
        ajoute(f, -1, -1, "no order of opening the doors reaches everything");
    }
}

Verification verifie(const Grille& g, const Attendus& a, const std::array<int, NB_TYPES_ENNEMIS>* noms) {
    Verification v;
    verifieCodes(g, a, v.fautes);
    verifieEnnemis(g, a, noms, v);
    verifieClefsPortes(g, a, v);
    verifieEnceinte(g, a, v.fautes);
    verifieReprises(g, a, v.rondes, v.fautes);
    verifieTirs(g, v.rondes, v.fautes);
    if (a.verifieParcours) verifieParcours(g, a, v);
    return v;
}

std::string rapport(const Grille& g, const Verification& v) {
    std::ostringstream o;
    o << "zone  columns   type1 type2 type3  keys A B C D  doors A B C D\n";
    for (int z = 0; z < NB_ZONES; ++z) {
        const int c0 = z == 0 ? 0 : DEBUT_ZONES[z - 1];
        const int c1 = z == NB_ZONES - 1 ? g.largeur - 1 : DEBUT_ZONES[z] - 1;
        std::array<int, 3> t{};
        std::array<int, 4> k{}, d{};
        for (const auto& e : v.rondes)
            if (zoneDeColonne(e.c) == z) ++t[e.type - 1];
        for (const auto& x : v.clefs)
            if (zoneDeColonne(x.c) == z) ++k[x.couleur];
        for (const auto& x : v.portes)
            if (zoneDeColonne(x.c) == z) ++d[x.couleur];
        char ligne[160];
        std::snprintf(ligne, sizeof ligne, "%4d  %3d..%3d  %5d %5d %5d       %d %d %d %d        %d %d %d %d\n", z + 1,
                      c0, c1, t[0], t[1], t[2], k[0], k[1], k[2], k[3], d[0], d[1], d[2], d[3]);
        o << ligne;
    }
    o << "doors in an order that finishes the level:";
    if (!v.parcours.finissable) o << " none found";
    for (int d : v.parcours.ordre)
        o << " " << nomCouleur(v.portes[d].couleur) << "(" << v.portes[d].c << "," << v.portes[d].r << ")";
    o << "\n";
    char ligne[160];
    std::snprintf(ligne, sizeof ligne,
                  "door states tried: %ld; share of the level the largest ball can reach: %.1f%%\n", v.parcours.etats,
                  100.0 * v.parcours.part);
    o << ligne;
    return o.str();
}

}  // namespace niveau
