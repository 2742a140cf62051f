// fenvoral-joueur: a player program that finishes the game by key events
// alone, and writes them as a key script that fenvoral-sim replays.
//
//     fenvoral-joueur [--scenario partie|porte|morts] [--sortie FILE]
//
// Run from the folder that holds data/. It plays as a person reads the
// screen: it knows the level's layers (walls, pits, growth ground, doors,
// keys), where the soldiers, keys and doors are and what state they are in,
// and the door order of the level checker. Each goal in turn (the nearest
// soldier, key or door it can reach; growth ground first while the ball is
// small) gets a distance field over the open positions; every few passes the
// player tries each way of holding the arrows a short while ahead in the real
// game (state kept and put back) and keeps the one that brings the ball
// nearest the goal without a hit, a death or a door it did not mean to open.
// So soldiers are approached where they do not look, and a shot is taken only
// when nothing else moves the ball on.
//
// Scenarios: partie plays to the ending with every soldier dead; porte stops
// a little after the first door starts to open (the start of partie); morts
// goes for the nearest pit or soldier, heedless of shots, until it has died
// twice.
//
// The script's last lines: `# passes N` (replay with fenvoral-sim --title
// --keys FILE --frames N) and the figures `# passes=P temps=H:MM:SS morts=D
// touches=H` (P the pass the ending starts, the play clock then, deaths,
// hits taken).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "champ.h"
#include "engine/file_replace.h"
#include "engine/key_script.h"
#include "engine/system.h"
#include "game/boule.h"
#include "game/cases.h"
#include "game/clefs_portes.h"
#include "game/ennemis.h"
#include "game/etat_jeu.h"
#include "game/jeu.h"
#include "game/niveau.h"
#include "partie.h"
#include "verification.h"

namespace {

using namespace joueur;

constexpr int HORIZON = 20;            // passes tried ahead
constexpr int DECISION = 4;            // passes played per choice
constexpr int MARGE = 2;               // pixels the open positions keep off walls (less for a ball too wide for them)
constexpr int CORRIDOR = 64;           // the narrowest way: two cells
constexpr int VOISINAGE = 4;           // positions looked around a ball grazing a wall
constexpr int NIVEAU_VISE = 1;         // the size it grows to (52 pixels: every corridor of two cells, with room)
constexpr int PRES_CROISSANCE = 2500;  // pixels it goes out of its way to grow
constexpr int PASSES_FIN = 300;        // the ending's passes played before the script ends
constexpr int APRES_PORTE = 240;
constexpr int DERRIERE = 90;             // pixels behind a soldier the approach aims at
constexpr int COEUR = 20;                // an enemy's core: 20 x 20, 20 pixels in
constexpr double PAR_UNITE = PAS / 2.0;  // pixels per unit of distance (a straight step is 2)
constexpr std::uint32_t PASSES_MAX = 600000;
constexpr double SAUT = 24;
constexpr int RETRAIT_BOITE =
    6;  // the box's rim a wall's push leaves grazing corners       // pixels in one pass that only a push through a wall makes

enum class Genre { Ennemi, Clef, Porte, Croissance, Trou, Aucun };

struct Objectif {
    Genre genre = Genre::Aucun;
    int indice = -1;
    bool operator==(const Objectif& o) const { return genre == o.genre && indice == o.indice; }
};

struct Joueur {
    Carte carte;
    std::vector<int> ordrePortes;  // the checker's order
    std::string scenario = "partie";

    Objectif objectif;
    std::vector<std::int32_t> champ;
    int ennemiX = 0, ennemiY = 0;  // where the enemy was when its field was made
    std::uint32_t debutObjectif = 0, delai = 0;
    std::vector<std::pair<Objectif, std::uint32_t>> evites;  // goals given up, until a pass
    int cote = 0;
    std::vector<int> etatsPortes;
    std::vector<std::int32_t> depuisBoule;

    int morts = 0, touches = 0;
    bool recommence = false;
    bool journal = false;
    std::uint32_t dernierJournal = 0;
    std::uint32_t premierePorte = 0;

    explicit Joueur(const std::int32_t* codes) : carte(codes, LARGEUR_NIVEAU, HAUTEUR_NIVEAU) {}

    static Rect Coeur(const Ennemi& e) { return {e.x + COEUR, e.y + COEUR, COEUR, COEUR}; }

    // The open positions for the ball as it is and the doors as they are.
    void Rouvre() {
        std::vector<Rect> fermes;
        etatsPortes.clear();
        for (int d = 0; d < jeu.nbPortes; ++d) {
            const Porte& p = jeu.portes[d];
            etatsPortes.push_back(p.ouverte * 2 + (p.etat == PORTE_S_OUVRE));
            if (!p.ouverte && p.etat != PORTE_S_OUVRE) fermes.push_back({p.x, p.y, LARGEUR_PORTE, HAUTEUR_PORTE});
        }
        cote = static_cast<int>(jeu.boule.taille.x);
        // On a grid of PAS pixels a corridor of two cells holds a ball wider
        // than 52 pixels at one position only, with no margin.
        carte.Ouvre(cote, cote + 2 * MARGE + PAS <= CORRIDOR ? MARGE : 0, fermes);
        objectif = Objectif{};
    }

    bool PortesChangees() const {
        for (int d = 0; d < jeu.nbPortes; ++d) {
            const Porte& p = jeu.portes[d];
            if (etatsPortes[d] != p.ouverte * 2 + (p.etat == PORTE_S_OUVRE)) return true;
        }
        return false;
    }

    std::vector<int> Sources(const Objectif& o) const {
        switch (o.genre) {
        case Genre::Ennemi: {
            // A soldier looks ahead and to its sides, never behind: the way
            // in is from behind it, then along its walk.
            const Ennemi& e = jeu.ennemis[o.indice];
            Rect r = Coeur(e);
            r.x -= e.dx * DERRIERE;
            r.y -= e.dy * DERRIERE;
            std::vector<int> v = carte.Touchant(r, cote, RETRAIT_CONTACT);
            bool libre = false;
            for (int n : v) libre = libre || carte.ouvert(n % carte.nx(), n / carte.nx());
            return libre ? v : carte.Touchant(Coeur(e), cote, RETRAIT_CONTACT);
        }
        case Genre::Clef: {
            const Clef& c = jeu.clefs[o.indice];
            return carte.Touchant({c.x + 10, c.y + 10, 20, 20}, cote, RETRAIT_CONTACT);
        }
        case Genre::Porte: {
            const Porte& p = jeu.portes[o.indice];
            return carte.Touchant({p.x, p.y, LARGEUR_PORTE, HAUTEUR_PORTE}, cote, 0, MARGE + 1);
        }
        case Genre::Croissance: return carte.CentreSur(CODE_CROISSANCE, cote);
        case Genre::Trou: return carte.ProchesDe(CODE_TROU, cote, PAS);
        case Genre::Aucun: break;
        }
        return {};
    }

    bool Atteint(const Objectif& o) const {
        switch (o.genre) {
        case Genre::Ennemi: return jeu.ennemis[o.indice].etat == ENNEMI_MORT;
        case Genre::Clef: return jeu.clefs[o.indice].presente == 0;
        case Genre::Porte: return jeu.portes[o.indice].etat == PORTE_S_OUVRE || jeu.portes[o.indice].ouverte;
        case Genre::Croissance: return jeu.boule.niveau >= NIVEAU_VISE;
        case Genre::Trou: return jeu.compteMort > 0;
        case Genre::Aucun: break;
        }
        return true;
    }

    bool Evite(const Objectif& o, std::uint32_t passe) const {
        for (const auto& e : evites)
            if (e.first == o && passe < e.second) return true;
        return false;
    }

    // The next door of the checker's order that is still closed.
    int PorteSuivante() const {
        for (int d : ordrePortes)
            if (d < jeu.nbPortes && !jeu.portes[d].ouverte && jeu.portes[d].etat != PORTE_S_OUVRE) return d;
        return -1;
    }

    // Distance in pixels from the ball to the goal, LOIN when out of reach.
    double Eloignement(const Objectif& o) const {
        std::int32_t m = LOIN;
        for (int s : Sources(o)) m = std::min(m, depuisBoule[s]);
        if (o.genre == Genre::Porte) {
            // Their sources are solid: reach them from an open neighbour.
            m = LOIN;
            for (int s : Sources(o)) {
                const int i = s % carte.nx(), j = s / carte.nx();
                for (int dj = -1; dj <= 1; ++dj)
                    for (int di = -1; di <= 1; ++di)
                        if (carte.ouvert(i + di, j + dj)) m = std::min(m, depuisBoule[(j + dj) * carte.nx() + i + di]);
            }
        }
        return m == LOIN ? 1e18 : m * PAR_UNITE;
    }

    void Choisit(std::uint32_t passe) {
        const Boule& b = jeu.boule;
        std::vector<int> ici;
        const int n = carte.Indice(b.position.x, b.position.y);
        for (int dj = -VOISINAGE; dj <= VOISINAGE; ++dj)
            for (int di = -VOISINAGE; di <= VOISINAGE; ++di)
                if (carte.ouvert(n % carte.nx() + di, n / carte.nx() + dj)) ici.push_back(n + dj * carte.nx() + di);
        if (ici.empty()) ici.push_back(n);
        carte.Distances(ici, depuisBoule);
        std::vector<std::pair<double, Objectif>> choix;
        const auto ajoute = [&](Genre g, int i, double biais) {
            const Objectif o{g, i};
            if (Evite(o, passe)) return;
            const double d = Eloignement(o);
            if (d < 1e17) choix.push_back({d + biais, o});
        };
        if (scenario == "morts") {
            // Straight at the soldiers, small and heedless of their shots.
            ajoute(Genre::Trou, 0, 0);
            for (int i = 0; i < jeu.nbEnnemis; ++i)
                if (jeu.ennemis[i].etat != ENNEMI_MORT) ajoute(Genre::Ennemi, i, 0);
        } else {
            if (b.niveau < NIVEAU_VISE) {
                const Objectif o{Genre::Croissance, 0};
                const double d = Evite(o, passe) ? 1e18 : Eloignement(o);
                if (d < PRES_CROISSANCE) choix.push_back({-1, o});
            }
            for (int i = 0; i < jeu.nbEnnemis; ++i)
                if (jeu.ennemis[i].etat != ENNEMI_MORT) ajoute(Genre::Ennemi, i, 0);
            for (int i = 0; i < jeu.nbClefs; ++i)
                if (jeu.clefs[i].presente) ajoute(Genre::Clef, i, 0);
            const int d = PorteSuivante();
            if (d >= 0 && jeu.clefsTenues[jeu.portes[d].couleur] > 0) ajoute(Genre::Porte, d, 0);
        }
        if (choix.empty() && scenario != "morts") {
            // The checker's next door out of reach: any door it can open,
            // in the checker's order.
            for (int d : ordrePortes)
                if (choix.empty() && d < jeu.nbPortes && !jeu.portes[d].ouverte &&
                    jeu.portes[d].etat != PORTE_S_OUVRE && jeu.clefsTenues[jeu.portes[d].couleur] > 0)
                    ajoute(Genre::Porte, d, 0);
        }
        std::sort(choix.begin(), choix.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
        if (choix.empty() && journal) {
            int atteints = 0;
            for (auto d : depuisBoule) atteints += d != LOIN;
            std::fprintf(stderr, "pass %u: nothing in reach (%d positions reached; keys %d %d %d %d; next door %d)\n",
                         passe, atteints, jeu.clefsTenues[0], jeu.clefsTenues[1], jeu.clefsTenues[2],
                         jeu.clefsTenues[3], PorteSuivante());
            if (PorteSuivante() >= 0) {
                const Objectif o{Genre::Porte, PorteSuivante()};
                std::fprintf(stderr, "  door %d at %d,%d colour %d: %zu sources, %g away, avoided %d\n", o.indice,
                             jeu.portes[o.indice].x, jeu.portes[o.indice].y, jeu.portes[o.indice].couleur,
                             Sources(o).size(), Eloignement(o), Evite(o, passe));
            }
        }
        if (choix.empty()) {
            // Nothing in reach: everything given up comes back, and a ball
            // grown too wide for the way starts again small (R).
            evites.clear();
            objectif = Objectif{};
            if (b.niveau > 0 && scenario != "morts") recommence = true;
            return;
        }
        objectif = choix.front().second;
        debutObjectif = passe;
        delai = 900 + static_cast<std::uint32_t>(choix.front().first / 2);
        Champ();
    }

    void Champ() {
        carte.Distances(Sources(objectif), champ);
        if (objectif.genre == Genre::Ennemi) {
            ennemiX = jeu.ennemis[objectif.indice].x;
            ennemiY = jeu.ennemis[objectif.indice].y;
        }
    }

    // The field at the ball; where the ball's own position is not open (it
    // grazes a wall), the best open one near it, plus the way there.
    double Valeur(double x, double y) const {
        const int n = carte.Indice(x, y);
        std::int32_t d = champ[n];
        if (d != LOIN) return d * PAR_UNITE;
        const int i = n % carte.nx(), j = n / carte.nx();
        double meilleure = 1e7;
        for (int dj = -VOISINAGE; dj <= VOISINAGE; ++dj)
            for (int di = -VOISINAGE; di <= VOISINAGE; ++di) {
                if (!carte.ouvert(i + di, j + dj)) continue;
                const std::int32_t v = champ[(j + dj) * carte.nx() + i + di];
                if (v != LOIN) meilleure = std::min(meilleure, v * PAR_UNITE + PAS * std::hypot(di, dj));
            }
        return meilleure;
    }

    // One way of holding the arrows, tried HORIZON passes ahead from the
    // kept state; lower is better.
    double Essai(unsigned touches, double penaliteTouche) {
        Reprend();
        const int mortsAvant = jeu.compteMort;
        const int niveauAvant = jeu.boule.niveau;
        std::vector<int> portes(jeu.nbPortes);
        for (int d = 0; d < jeu.nbPortes; ++d) portes[d] = jeu.portes[d].etat;
        int tues = 0;
        for (int i = 0; i < jeu.nbEnnemis; ++i) tues += jeu.ennemis[i].etat == ENNEMI_MORT;
        const int croissanceAvant = jeu.boule.compteurCroissance;
        double penalite = 0;
        int atteint = -1;
        for (int t = 0; t < HORIZON; ++t) {
            const Vecteur avant = jeu.boule.position;
            if (!Essaie(touches)) return -1e12;  // the last soldier falls
            // Reached, but played on to the horizon: what comes right after
            // (a shot, a push through a wall) counts too.
            if (atteint < 0 && Atteint(objectif)) atteint = t;
            if (jeu.compteMort > 0 && mortsAvant == 0 && scenario != "morts") return 1e10 - t;
            if (jeu.boule.protection == DUREE_PROTECTION) penalite += penaliteTouche;
            // A wall's push can carry a ball that grew against it far
            // through the wall: never taken.
            if (std::fabs(jeu.boule.position.x - avant.x) + std::fabs(jeu.boule.position.y - avant.y) > SAUT ||
                !carte.BoiteLibre(jeu.boule.position.x, jeu.boule.position.y, static_cast<int>(jeu.boule.taille.x),
                                  RETRAIT_BOITE))
                return 1e10 - t;
            for (int d = 0; d < jeu.nbPortes; ++d)
                if (jeu.portes[d].etat != portes[d] && !(objectif.genre == Genre::Porte && objectif.indice == d))
                    penalite += 1e8;
        }
        if (atteint >= 0) return -1e9 + atteint + penalite;
        int tuesApres = 0;
        for (int i = 0; i < jeu.nbEnnemis; ++i) tuesApres += jeu.ennemis[i].etat == ENNEMI_MORT;
        penalite -= 2000.0 * (tuesApres - tues);
        const Boule& b = jeu.boule;
        double v = Valeur(b.position.x, b.position.y);
        if (objectif.genre == Genre::Ennemi) {
            // Once behind it, straight at its core.
            const Rect c = Coeur(jeu.ennemis[objectif.indice]);
            const double d =
                std::hypot(b.position.x + b.taille.x / 2 - c.x - 10, b.position.y + b.taille.y / 2 - c.y - 10);
            if (v < 2 * DERRIERE) v = std::min(v, 0.0) + d;
        }
        // Past the size aimed at, a ball no longer fits the corridors of two cells.
        if (b.niveau > std::max(niveauAvant, NIVEAU_VISE)) penalite += 3000;
        if (objectif.genre == Genre::Croissance)
            penalite -= 40.0 * (b.compteurCroissance - croissanceAvant) + 400.0 * (b.niveau - niveauAvant);
        // Moving on counts a little: a ball at rest in a good place is worth
        // less than one rolling there.
        return v + penalite - 0.5 * std::hypot(b.vitesse.x, b.vitesse.y);
    }

    unsigned Decide(std::uint32_t passe) {
        static const unsigned CHOIX[] = {0,           GAUCHE,        DROITE,       HAUT,
                                         BAS,         GAUCHE | HAUT, GAUCHE | BAS, DROITE | HAUT,
                                         DROITE | BAS};
        const bool bloque = passe - debutObjectif > delai / 2 && jeu.boule.niveau >= 1;
        // A hit costs a size (and buys 60 passes in which no soldier shoots):
        // worth a detour of some hundred pixels, less when nothing else works.
        const double penaliteTouche = scenario == "morts" ? -1000 : bloque ? 150 : 800;
        Garde();
        unsigned meilleur = 0;
        double meilleure = 1e300;
        for (unsigned t : CHOIX) {
            const double s = Essai(t, penaliteTouche);
            if (s < meilleure) {
                meilleure = s;
                meilleur = t;
            }
        }
        Reprend();
        return meilleur;
    }

    int Vivants() const {
        int n = 0;
        for (int i = 0; i < jeu.nbEnnemis; ++i) n += jeu.ennemis[i].etat != ENNEMI_MORT;
        return n;
    }

    // Plays until the scenario is over; false when it gave up.
    bool Joue() {
        Rouvre();
        int mortsVues = 0;
        unsigned fleches = 0;
        while (!Finie()) {
            const std::uint32_t passe = PasseReelle();
            if (passe > PASSES_MAX) return false;
            if (jeu.compteMort > 0) {
                // Dead: the restart comes by itself.
                if (!mortsVues) {
                    ++morts;
                    mortsVues = 1;
                    if (scenario == "morts" && morts == 2) {
                        for (int i = 0; i < DUREE_MORT + 60; ++i) joueur::Joue(0, 0);
                        return true;
                    }
                }
                joueur::Joue(0, PASSES_FIN);
                continue;
            }
            if (mortsVues) {
                mortsVues = 0;
                objectif = Objectif{};
            }
            if (cote != static_cast<int>(jeu.boule.taille.x) || PortesChangees()) Rouvre();
            if (scenario == "porte" && premierePorte && passe >= premierePorte + APRES_PORTE) return true;
            if (objectif.genre == Genre::Aucun || Atteint(objectif)) {
                Choisit(passe);
            } else if (passe - debutObjectif > delai) {
                if (journal)
                    std::fprintf(stderr, "joueur: pass %u: goal %d/%d given up\n", passe,
                                 static_cast<int>(objectif.genre), objectif.indice);
                evites.push_back({objectif, passe + 3000});
                Choisit(passe);
            } else if (objectif.genre == Genre::Ennemi) {
                const Ennemi& e = jeu.ennemis[objectif.indice];
                if (std::abs(e.x - ennemiX) + std::abs(e.y - ennemiY) >= 2 * PAS) Champ();
            }
            if (journal && passe / 1200 != dernierJournal) {
                dernierJournal = passe / 1200;
                std::fprintf(stderr, "pass %u: ball %.0f,%.0f size %d, goal %d/%d, %d alive, deaths %d, hits %d\n",
                             passe, jeu.boule.position.x, jeu.boule.position.y, jeu.boule.niveau,
                             static_cast<int>(objectif.genre), objectif.indice, Vivants(), morts, touches);
            }
            if (recommence) {
                recommence = false;
                joueur::Recommence();
                continue;
            }
            if (objectif.genre == Genre::Aucun) {
                // Nothing to go for: roll about a little and look again.
                fleches = (passe / 60) % 2 ? DROITE : GAUCHE;
            } else {
                fleches = Decide(passe);
            }
            for (int k = 0; k < DECISION && !Finie() && jeu.compteMort == 0; ++k) {
                const Vecteur avant = jeu.boule.position;
                const int niv = jeu.boule.niveau;
                joueur::Joue(fleches, PASSES_FIN);
                if (journal &&
                    std::fabs(jeu.boule.position.x - avant.x) + std::fabs(jeu.boule.position.y - avant.y) > SAUT)
                    std::fprintf(stderr, "jump at pass %u: %.1f,%.1f -> %.1f,%.1f size %d -> %d, keys %u, k %d\n",
                                 PasseReelle(), avant.x, avant.y, jeu.boule.position.x, jeu.boule.position.y, niv,
                                 jeu.boule.niveau, fleches, k);
                if (jeu.boule.protection == DUREE_PROTECTION) ++touches;
                if (!premierePorte)
                    for (int d = 0; d < jeu.nbPortes; ++d)
                        if (jeu.portes[d].etat == PORTE_S_OUVRE) premierePorte = PasseReelle();
            }
        }
        return Vivants() == 0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Its scripts are compared byte for byte with the files written here.
    tessil::os::useBinaryOutput(stdout);
    std::string scenario = "partie", sortie;
    bool journal = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--scenario" && i + 1 < argc)
            scenario = argv[++i];
        else if (a == "--journal")
            journal = true;
        else if (a == "--sortie" && i + 1 < argc)
            sortie = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: fenvoral-joueur [--scenario partie|porte|morts] [--sortie FILE] [--journal]\n");
            return 2;
        }
    }
    if (scenario != "partie" && scenario != "porte" && scenario != "morts") {
        std::fprintf(stderr, "fenvoral-joueur: unknown scenario '%s'\n", scenario.c_str());
        return 2;
    }

    std::string erreur;
    if (!Demarre(erreur)) {
        std::fprintf(stderr, "fenvoral-joueur: %s\n", erreur.c_str());
        return 1;
    }
    if (journal)
        std::fprintf(stderr, "start: pass %u, loop %d, ball %.0f,%.0f\n", PasseReelle(), static_cast<int>(jeu.boucle),
                     jeu.boule.position.x, jeu.boule.position.y);
    Joueur j(couches.codes);
    j.scenario = scenario;
    j.journal = journal;
    {
        niveau::Grille g(LARGEUR_NIVEAU, HAUTEUR_NIVEAU);
        std::copy(couches.codes, couches.codes + LARGEUR_NIVEAU * HAUTEUR_NIVEAU, g.cases.begin());
        niveau::Attendus a;
        // The checker walks the patrols with the game's own enemy step, over
        // the game's state, and the layers it points the game at, are kept
        // aside meanwhile.
        static EtatJeu partie;
        partie = jeu;
        const CouchesNiveau niveauDuJeu = couches;
        j.ordrePortes = niveau::verifie(g, a, nullptr).parcours.ordre;
        jeu = partie;
        couches = niveauDuJeu;
    }
    const bool fini = j.Joue();
    const std::uint32_t passes = PasseReelle();

    std::string texte = "# fenvoral-joueur --scenario " + scenario + ": keys from the first pass of the title screen\n";
    for (const tessil::ScriptedKey& k : Script())
        if (k.pass < passes) texte += tessil::keyScriptLine(k);
    texte += "# passes " + std::to_string(passes) + "\n";
    const std::uint32_t fin = Finie() ? PasseDeFin() : passes;
    char chiffres[160];
    std::snprintf(chiffres, sizeof chiffres, "passes=%u temps=%d:%02d:%02d morts=%d touches=%d", fin, jeu.heures,
                  jeu.minutes, jeu.secondes, j.morts, j.touches);
    texte += std::string("# ") + chiffres + "\n";
    if (!sortie.empty() && !tessil::replaceFile(sortie, texte, erreur)) {
        std::fprintf(stderr, "fenvoral-joueur: %s\n", erreur.c_str());
        return 1;
    }
    if (sortie.empty()) std::fputs(texte.c_str(), stdout);
    std::printf("%s\n", chiffres);
    if (!fini) {
        std::fprintf(stderr, "fenvoral-joueur: the scenario was not finished (%d soldiers alive)\n", j.Vivants());
        return 1;
    }
    return 0;
}
