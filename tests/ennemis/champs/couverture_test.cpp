// The dump is the game: every byte of the game state belongs to a field of
// the simulator's registry, but for the padding the compiler puts between
// members. A member added to EtatJeu (or to a struct nested in it) without
// its field in the dump leaves bytes no field covers, and this names them.
// (A member of a byte or two that fits in what would otherwise be padding
// cannot be told from it: the check sees the layout, not the declarations.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/etat_jeu.h"
#include "sim/champs.h"

namespace {

struct Morceau {
    std::size_t debut, taille, alignement;
    std::string nom;
};

const char* const ETAT = reinterpret_cast<const char*>(&jeu);

// The leaves of a field's layout at `debut` bytes into the state. A record
// or an array is aligned as its most aligned leaf: its first leaf says so.
void Aplatis(const sim::Type& t, std::size_t debut, const std::string& nom, std::vector<Morceau>& out) {
    const std::size_t premier = out.size();
    switch (t.genre) {
    case sim::Genre::Entier:
    case sim::Genre::Flottant: out.push_back({debut, 4, 4, nom}); break;
    case sim::Genre::Reel: out.push_back({debut, 8, 8, nom}); break;
    case sim::Genre::Booleen: out.push_back({debut, 1, 1, nom}); break;
    case sim::Genre::Texte: out.push_back({debut, t.taille, 1, nom}); break;
    case sim::Genre::Enregistrement:
        for (int i = 0; i < t.nbMembres; ++i)
            Aplatis(*t.membres[i].type, debut + t.membres[i].decalage, nom + "." + t.membres[i].nom, out);
        break;
    case sim::Genre::Tableau:
        // The whole capacity: the slots not in use are state too.
        for (int i = 0; i < t.capacite; ++i)
            Aplatis(*t.element, debut + i * t.pas, nom + "[" + std::to_string(i) + "]", out);
        // The count of slots in use, which the dump shows as the length.
        if (t.nombre != nullptr) {
            const char* nombre = reinterpret_cast<const char*>(t.nombre);
            if (nombre >= ETAT && nombre < ETAT + sizeof jeu)
                out.push_back({static_cast<std::size_t>(nombre - ETAT), sizeof *t.nombre, alignof(std::int32_t),
                               nom + "'s count"});
        }
        break;
    }
    if (out.size() > premier) {
        std::size_t alignement = 1;
        for (std::size_t i = premier; i < out.size(); ++i) alignement = std::max(alignement, out[i].alignement);
        out[premier].alignement = alignement;
    }
}

std::size_t Aligne(std::size_t n, std::size_t a) { return (n + a - 1) / a * a; }

}  // namespace

TEST(ChampsCouverture, LeDumpCouvreToutLEtatDuJeu) {
    const char* const etat = ETAT;
    std::vector<Morceau> morceaux;
    for (const sim::Champ& c : sim::Champs()) {
        const char* adresse = static_cast<const char*>(c.adresse);
        if (adresse < etat || adresse >= etat + sizeof jeu) continue;
        const auto debut = static_cast<std::size_t>(adresse - etat);
        if (c.type != nullptr)
            Aplatis(*c.type, debut, c.nom, morceaux);
        else if (c.octets > 0)
            morceaux.push_back({debut, c.octets, std::min<std::size_t>(c.octets, alignof(double)), c.nom});
    }
    // The screens' states are dumped member by member, as fields of their
    // own: each starts where its struct's alignment puts it.
    const struct {
        const void* adresse;
        std::size_t alignement;
    } etatsEnMembres[] = {{&jeu.titre, alignof(EtatTitre)}, {&jeu.credits, alignof(EtatCredits)}};
    for (const auto& e : etatsEnMembres)
        for (Morceau& m : morceaux)
            if (m.debut == static_cast<std::size_t>(static_cast<const char*>(e.adresse) - etat))
                m.alignement = std::max(m.alignement, e.alignement);
    std::sort(morceaux.begin(), morceaux.end(), [](const Morceau& a, const Morceau& b) { return a.debut < b.debut; });
    // One count may give the length of two arrays.
    morceaux.erase(std::unique(morceaux.begin(), morceaux.end(),
                               [](const Morceau& a, const Morceau& b) {
                                   return a.debut == b.debut && a.taille == b.taille;
                               }),
                   morceaux.end());
    std::size_t fin = 0;
    std::string avant = "the start of the state";
    for (const Morceau& m : morceaux) {
        EXPECT_GE(m.debut, fin) << m.nom << " overlaps " << avant;
        EXPECT_EQ(m.debut, std::max(fin, Aligne(fin, m.alignement)))
            << "bytes " << fin << " to " << m.debut << " of the state, between " << avant << " and " << m.nom
            << ", are in no field of the dump";
        fin = std::max(fin, m.debut + m.taille);
        avant = m.nom;
    }
    EXPECT_EQ(Aligne(fin, alignof(EtatJeu)), sizeof(EtatJeu))
        << "bytes " << fin << " to " << sizeof(EtatJeu) << " of the state, after " << avant
        << ", are in no field of the dump";
}
