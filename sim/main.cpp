// fenvoral-sim: the game over the headless engine, driven by a key script,
// with dumps of its state and pictures of chosen passes. See simulation.h.
#include <cstdio>
#include <cstring>
#include <string>

#include "sim/options.h"
#include "sim/simulation.h"
#ifdef _WIN32
#include "engine/windows_calls.h"
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    tessil::windows::binaryStandardOutput();  // the dumps' bytes are the same on every system
#endif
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
