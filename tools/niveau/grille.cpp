// Reading and writing the raw layer files; see grille.h.
#include "grille.h"

#include <fstream>
#include <sstream>

namespace niveau {

// Shifting the bytes out lowest first gives the same file on any host: 258 is written as 02 01 00
// 00, and -1 as four FF bytes.
void ecritCouche(const std::string& chemin, const Grille& g) {
    std::string octets;
    octets.reserve(g.cases.size() * 4);
    for (std::int32_t v : g.cases) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) octets.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    if (!f) throw ErreurNiveau(chemin + ": cannot be written");
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!f) throw ErreurNiveau(chemin + ": write failed");
}

Grille litCouche(const std::string& chemin, int largeur, int hauteur) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) throw ErreurNiveau(chemin + ": cannot be read");
    std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const std::size_t attendu = static_cast<std::size_t>(largeur) * hauteur * 4;
    // The size must match exactly, 345600 bytes for 540 x 160; this is also what keeps the
    // indexing of `octets` below within bounds.
    if (octets.size() != attendu) {
        std::ostringstream m;
        m << chemin << ": " << octets.size() << " bytes, a layer of " << largeur << " x " << hauteur << " cells holds "
          << attendu;
        throw ErreurNiveau(m.str());
    }
    Grille g(largeur, hauteur);
    for (std::size_t i = 0; i < g.cases.size(); ++i) {
        std::uint32_t u = 0;
        // Each char goes through unsigned char first: where char is signed, a byte such as 0xFF
        // would otherwise widen to 0xFFFFFFFF and overwrite the higher bytes.
        for (int k = 0; k < 4; ++k)
            u |= static_cast<std::uint32_t>(static_cast<unsigned char>(octets[4 * i + k])) << (8 * k);
        g.cases[i] = static_cast<std::int32_t>(u);
    }
    return g;
}

// Column first, then row, both counted from 0 as in Grille::at.
std::string nomCase(int c, int r) {
    std::ostringstream m;
    m << "cell (" << c << ", " << r << ")";
    return m.str();
}

}  // namespace niveau
