// The goal choice; see objectifs.h.
#include "objectifs.h"

#include <algorithm>

#include "game/boule.h"
#include "game/clefs_portes.h"
#include "journal.h"

namespace joueur {
namespace {

// Growth ground within this many pixels comes before any other goal.
constexpr int PRES_CROISSANCE = 2500;
// Before the growth ground: first of all choices.
constexpr double PRIORITE_CROISSANCE = -1;
// A goal not reached within this many passes, plus one per two pixels of
// its distance, is given up.
constexpr std::uint32_t DELAI_OBJECTIF = 900;

}  // namespace

std::vector<int> Sources(const Joueur& j, const Objectif& o) {
    const Carte& carte = j.carte;
    switch (o.genre) {
    case Genre::Ennemi: {
        // A soldier looks ahead and to its sides, never behind: the way
        // in is from behind it, then along its walk.
        const Ennemi& e = jeu.ennemis[o.indice];
        Rect r = Coeur(e);
        r.x -= e.dx * DERRIERE;
        r.y -= e.dy * DERRIERE;
        std::vector<int> v = carte.Touchant(r, j.cote, RETRAIT_CONTACT);
        bool libre = false;
        for (int n : v) libre = libre || carte.ouvert(n % carte.nx(), n / carte.nx());
        return libre ? v : carte.Touchant(Coeur(e), j.cote, RETRAIT_CONTACT);
    }
    case Genre::Clef: {
        const Clef& c = jeu.clefs[o.indice];
        return carte.Touchant({c.x + DECALAGE_PRISE, c.y + DECALAGE_PRISE, COTE_PRISE, COTE_PRISE}, j.cote,
                              RETRAIT_CONTACT);
    }
    case Genre::Porte: {
        const Porte& p = jeu.portes[o.indice];
        return carte.Touchant({p.x, p.y, LARGEUR_PORTE, HAUTEUR_PORTE}, j.cote, 0, MARGE + 1);
    }
    case Genre::Croissance: return carte.CentreSur(CODE_CROISSANCE, j.cote);
    case Genre::Trou: return carte.ProchesDe(CODE_TROU, j.cote, PAS);
    case Genre::Aucun: break;
    }
    return {};
}

bool Atteint(const Objectif& o) {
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

bool Evite(const Joueur& j, const Objectif& o, std::uint32_t passe) {
    for (const auto& e : j.evites)
        if (e.first == o && passe < e.second) return true;
    return false;
}

int PorteSuivante(const Joueur& j) {
    for (int d : j.ordrePortes)
        if (d < jeu.nbPortes && !jeu.portes[d].ouverte && jeu.portes[d].etat != PORTE_S_OUVRE) return d;
    return -1;
}

double Eloignement(const Joueur& j, const Objectif& o) {
    const Carte& carte = j.carte;
    std::int32_t m = LOIN;
    for (int s : Sources(j, o)) m = std::min(m, j.depuisBoule[s]);
    if (o.genre == Genre::Porte) {
        // Their sources are solid: reach them from an open neighbour.
        m = LOIN;
        for (int s : Sources(j, o)) {
            const int i = s % carte.nx(), k = s / carte.nx();
            for (int dk = -1; dk <= 1; ++dk)
                for (int di = -1; di <= 1; ++di)
                    if (carte.ouvert(i + di, k + dk)) m = std::min(m, j.depuisBoule[(k + dk) * carte.nx() + i + di]);
        }
    }
    return m == LOIN ? HORS_DE_PORTEE : m * PAR_UNITE;
}

void Choisit(Joueur& j, std::uint32_t passe) {
    const Boule& b = jeu.boule;
    Carte& carte = j.carte;
    std::vector<int> ici;
    const int n = carte.Indice(b.position.x, b.position.y);
    for (int dk = -VOISINAGE; dk <= VOISINAGE; ++dk)
        for (int di = -VOISINAGE; di <= VOISINAGE; ++di)
            if (carte.ouvert(n % carte.nx() + di, n / carte.nx() + dk)) ici.push_back(n + dk * carte.nx() + di);
    if (ici.empty()) ici.push_back(n);
    carte.Distances(ici, j.depuisBoule);
    std::vector<std::pair<double, Objectif>> choix;
    const auto ajoute = [&](Genre g, int i) {
        const Objectif o{g, i};
        if (Evite(j, o, passe)) return;
        const double d = Eloignement(j, o);
        if (d < HORS_DE_PORTEE) choix.push_back({d, o});
    };
    if (j.scenario->temeraire) {
        // Straight at the soldiers, small and heedless of their shots.
        ajoute(Genre::Trou, 0);
        for (int i = 0; i < jeu.nbEnnemis; ++i)
            if (jeu.ennemis[i].etat != ENNEMI_MORT) ajoute(Genre::Ennemi, i);
    } else {
        if (b.niveau < NIVEAU_VISE) {
            const Objectif o{Genre::Croissance, 0};
            const double d = Evite(j, o, passe) ? HORS_DE_PORTEE : Eloignement(j, o);
            if (d < PRES_CROISSANCE) choix.push_back({PRIORITE_CROISSANCE, o});
        }
        for (int i = 0; i < jeu.nbEnnemis; ++i)
            if (jeu.ennemis[i].etat != ENNEMI_MORT) ajoute(Genre::Ennemi, i);
        for (int i = 0; i < jeu.nbClefs; ++i)
            if (jeu.clefs[i].presente) ajoute(Genre::Clef, i);
        const int d = PorteSuivante(j);
        if (d >= 0 && jeu.clefsTenues[jeu.portes[d].couleur] > 0) ajoute(Genre::Porte, d);
        if (choix.empty()) {
            // The checker's next door out of reach: any door it can open,
            // in the checker's order.
            for (int p : j.ordrePortes)
                if (choix.empty() && p < jeu.nbPortes && !jeu.portes[p].ouverte &&
                    jeu.portes[p].etat != PORTE_S_OUVRE && jeu.clefsTenues[jeu.portes[p].couleur] > 0)
                    ajoute(Genre::Porte, p);
        }
    }
    std::sort(choix.begin(), choix.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
    if (choix.empty()) {
        if (j.journal) JournalRienAPortee(j, passe);
        // Nothing in reach: everything given up comes back, and a ball
        // grown too wide for the way starts again small (R).
        j.evites.clear();
        j.objectif = Objectif{};
        if (b.niveau > 0 && !j.scenario->temeraire) j.recommence = true;
        return;
    }
    j.objectif = choix.front().second;
    j.debutObjectif = passe;
    j.delai = DELAI_OBJECTIF + static_cast<std::uint32_t>(choix.front().first / 2);
    FaitChamp(j);
}

void FaitChamp(Joueur& j) {
    j.carte.Distances(Sources(j, j.objectif), j.champ);
    if (j.objectif.genre == Genre::Ennemi) {
        j.ennemiX = jeu.ennemis[j.objectif.indice].x;
        j.ennemiY = jeu.ennemis[j.objectif.indice].y;
    }
}

}  // namespace joueur
