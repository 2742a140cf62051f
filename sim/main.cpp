// fenvoral-sim: the game over the headless engine, driven by a key script,
// with dumps of its state and pictures of chosen passes. See simulation.h.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/system.h"
#include "sim/options.h"
#include "sim/simulation.h"

int main(int argc, char** argv) {
    // The dumps are compared byte for byte with other systems' and with files.
    tessil::os::useBinaryOutput(stdout);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(sim::USAGE, stdout);
            return 0;
        }
    }
    sim::OptionsSim options;
    std::string erreur;
    if (!sim::LisOptions(argc - 1, argv + 1, options, erreur)) {
        std::fprintf(stderr, "fenvoral-sim: %s\n%s", erreur.c_str(), sim::USAGE);
        return sim::CODE_MAUVAIS_ARGUMENTS;
    }
    return sim::ExecuteSimulation(options, stdout);
}
