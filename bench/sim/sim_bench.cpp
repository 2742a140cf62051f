// How fast the simulator plays: 100,000 passes of play with the ball steered
// in circles (a quarter turn every 30 passes), no pictures, no dumps, over
// the shipped level and data. Prints the figures; the last line is
// passes_per_s=... . Usage: sim [DATA_FOLDER] (the folder holding data/;
// the project's folder by default).
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/keyboard.h"
#include "sim/options.h"
#include "sim/simulation.h"

namespace {
constexpr std::uint32_t PASSES = 100000;
constexpr std::uint32_t QUART_DE_TOUR = 30;
constexpr int CERCLE[] = {tessil::VK_RIGHT, tessil::VK_DOWN, tessil::VK_LEFT, tessil::VK_UP};
}  // namespace

int main(int argc, char** argv)
{
    std::error_code erreur;
    std::filesystem::current_path(argc > 1 ? argv[1] : FENVORAL_RACINE, erreur);
    if (erreur) {
        std::fprintf(stderr, "sim: %s: %s\n", argc > 1 ? argv[1] : FENVORAL_RACINE, erreur.message().c_str());
        return 2;
    }
    sim::OptionsSim options;
    options.passes = PASSES;
    for (std::uint32_t p = 0; p < PASSES; p += QUART_DE_TOUR) {
        const std::uint32_t tour = p / QUART_DE_TOUR;
        if (p > 0)
            options.touches.push_back({p, tessil::KeyEvent::Up, CERCLE[(tour + 3) % 4]});
        options.touches.push_back({p, tessil::KeyEvent::Down, CERCLE[tour % 4]});
    }

    const auto debut = std::chrono::steady_clock::now();
    const int code = sim::ExecuteSimulation(options, stdout);
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    if (code != 0) {
        std::fprintf(stderr, "sim: the run failed with exit code %d\n", code);
        return code;
    }
    std::printf("passes=%u\nseconds=%.3f (start-up included)\npasses_per_s=%.0f\n", PASSES, secondes,
                PASSES / secondes);
    return 0;
}
