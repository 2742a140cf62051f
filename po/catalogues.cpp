// The built-in catalogues read once, when a language is first spoken.
#include "po/catalogues.h"

#include <cstdio>
#include <string>

#include "engine/catalog.h"

namespace {

tessil::Catalog anglais;
bool anglaisLu = false;

}  // namespace

void ParleLangue(tessil::Language langue) {
    if (langue == tessil::Language::French) {
        tessil::speak(langue, nullptr);
        return;
    }
    // The flag is set only after a successful read, so a failed read is tried again at the next
    // call and a good one is never repeated.
    if (!anglaisLu) {
        std::string erreur;
        const std::string octets(reinterpret_cast<const char*>(CATALOGUE_en.octets), CATALOGUE_en.taille);
        if (!anglais.read(octets, erreur)) {
            std::fprintf(stderr, "fenvoral : en.mo : %s ; textes en français\n", erreur.c_str());
            tessil::speak(tessil::Language::French, nullptr);
            return;
        }
        anglaisLu = true;
    }
    // The catalogue is a file-level object, so the address given here stays valid after the
    // return.
    tessil::speak(langue, &anglais);
}
