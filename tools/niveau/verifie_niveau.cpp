// fenvoral-verifie-niveau: checks a compiled logic layer (codes.bin) against
// every rule the game relies on and proves that it can be finished; prints
// each fault with its cell and reason, or the level's short report.
//
//   fenvoral-verifie-niveau CODES.bin NOMS.txt
// Exit status: 0 sound, 1 faults found, 2 unreadable input.
#include <iostream>

#include "remplissage.h"
#include "source.h"
#include "verification.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " CODES.bin NOMS.txt\n";
        return 2;
    }
    try {
        const niveau::Grille g = niveau::litCouche(argv[1]);
        const auto noms = niveau::compteNoms(niveau::litFichier(argv[2]), argv[2]);
        const niveau::Attendus attendus;
        const auto v = niveau::verifie(g, attendus, &noms);
        std::cout << niveau::rapport(g, v);
        std::cout << niveau::rapportRemplissage(niveau::mesureRemplissage(g, attendus, v));
        if (!v.fautes.empty()) {
            std::cout << v.fautes.size() << " fault(s) in " << argv[1] << ":\n";
            for (const auto& f : v.fautes) std::cout << "  " << f.texte() << "\n";
            return 1;
        }
        std::cout << "the level is sound and can be finished\n";
    } catch (const niveau::ErreurNiveau& e) {
        std::cerr << "fenvoral-verifie-niveau: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
