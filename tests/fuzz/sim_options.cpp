// The simulator's key script and command line on any text: each is read or
// refused with a message. For the command line the input is the arguments,
// one a line, in an empty folder: files named by --keys, --codes or --decor
// are not there (paths with a '/' are left out, so nothing outside is read).
// The folder is removed when the run ends.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "sim/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static char dossier[] = "/tmp/fenvoral-fuzz-sim-XXXXXX";
    static const bool pret = [] {
        if (mkdtemp(dossier) == nullptr || chdir(dossier) != 0) std::abort();
        std::atexit([] {
            std::error_code ignoree;
            std::filesystem::current_path("/", ignoree);
            std::filesystem::remove_all(dossier, ignoree);
        });
        return true;
    }();
    (void)pret;
    if (size < 1) return 0;
    const std::string texte(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string erreur;
    if (data[0] % 2 == 0) {
        std::vector<sim::EvenementTouche> touches;
        if (!sim::LisScript(texte, "touches.txt", touches, erreur)) {
            if (erreur.empty()) __builtin_trap();  // a refusal always says why
            return 0;
        }
        // A script read whole is in pass order.
        for (std::size_t i = 1; i < touches.size(); ++i)
            if (touches[i].passe < touches[i - 1].passe) __builtin_trap();
        return 0;
    }
    if (texte.find('/') != std::string::npos) return 0;
    std::vector<std::string> arguments;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        const std::size_t fin = texte.find('\n', debut);
        arguments.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        if (fin == std::string::npos) break;
        debut = fin + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    sim::OptionsSim options;
    if (sim::LisOptions(static_cast<int>(argv.size()), argv.data(), options, erreur)) {
        for (const sim::Cliche& c : options.cliches)
            if (c.passe >= options.passes) __builtin_trap();
    } else if (erreur.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    return 0;
}
