// How fast the simulator plays: 100,000 passes of play with the ball steered
// in circles (a quarter turn every 30 passes), no pictures, over the shipped
// level and data. Prints the figures; the last line is passes_per_s=... over
// the passes that follow the first one, i.e. without the start-up (loading
// every picture and sound, once per run, whatever the number of passes); the
// figure with the start-up included comes before it. Usage: sim [DATA_FOLDER]
// (the folder holding data/; the project's folder by default).
//
// The first pass is told by its dump, the only one asked for, arriving on an
// unbuffered stream of the benchmark's own.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include <sys/types.h>

#include "engine/keyboard.h"
#include "sim/options.h"
#include "sim/simulation.h"

namespace {
constexpr std::uint32_t PASSES = 100000;
constexpr std::uint32_t QUART_DE_TOUR = 30;
constexpr int CERCLE[] = {tessil::VK_RIGHT, tessil::VK_DOWN, tessil::VK_LEFT, tessil::VK_UP};

using Horloge = std::chrono::steady_clock;

struct FinDeDemarrage {
    Horloge::time_point quand;
    bool vue = false;
};

ssize_t NoteLaPremierePasse(void* cookie, const char*, size_t taille) {
    auto* fin = static_cast<FinDeDemarrage*>(cookie);
    if (!fin->vue) {
        fin->quand = Horloge::now();
        fin->vue = true;
    }
    return static_cast<ssize_t>(taille);
}
}  // namespace

int main(int argc, char** argv) {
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
        if (p > 0) options.touches.push_back({p, tessil::KeyEvent::Up, CERCLE[(tour + 3) % 4]});
        options.touches.push_back({p, tessil::KeyEvent::Down, CERCLE[tour % 4]});
    }
    options.dump = sim::ModeDump::Liste;
    options.passesDump = {0};

    FinDeDemarrage fin;
    std::FILE* premierePasse = fopencookie(&fin, "w", {nullptr, NoteLaPremierePasse, nullptr, nullptr});
    if (premierePasse == nullptr || std::setvbuf(premierePasse, nullptr, _IONBF, 0) != 0) {
        std::fprintf(stderr, "sim: no stream for the first pass\n");
        return 1;
    }
    const auto debut = Horloge::now();
    const int code = sim::ExecuteSimulation(options, premierePasse);
    const auto arret = Horloge::now();
    std::fclose(premierePasse);
    if (code != 0) {
        std::fprintf(stderr, "sim: the run failed with exit code %d\n", code);
        return code;
    }
    if (!fin.vue) {
        std::fprintf(stderr, "sim: the first pass was never dumped\n");
        return 1;
    }
    const double secondes = std::chrono::duration<double>(arret - debut).count();
    const double demarrage = std::chrono::duration<double>(fin.quand - debut).count();
    const double jeu = std::chrono::duration<double>(arret - fin.quand).count();
    std::printf(
        "passes=%u\nseconds=%.3f (start-up included)\nstartup_seconds=%.3f (to the end of the first pass)\n"
        "passes_per_s_with_startup=%.0f\npasses_per_s=%.0f\n",
        PASSES, secondes, demarrage, PASSES / secondes, (PASSES - 1) / jeu);
    return 0;
}
