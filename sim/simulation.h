// One run of the game over the headless engine, as the command line asks:
// the same start-up and loops as the real game, with keys from the script,
// fields set after start-up, dumps and pictures taken at the end of the
// chosen passes, and the sounds recorded instead of played.
#pragma once

#include <cstdio>

#include "sim/options.h"

namespace sim {

// Exit code of a run refused before it starts (bad layers, bad --set).
constexpr int CODE_MAUVAIS_ARGUMENTS = 2;

// Runs the game; dump lines go to `sortie`, messages to standard error.
// Returns the process's exit code: 0 after a normal end, 2 when the options
// are refused, 1 after a failure of the game or of a picture's writing.
// Runs once per process: the game's state and the engine are global.
int ExecuteSimulation(const OptionsSim& options, std::FILE* sortie);

}  // namespace sim
