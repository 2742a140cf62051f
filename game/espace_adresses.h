// The address space the game needs, and the start-up under a limit of it
// (`ulimit -v`): the game starts only where the limit leaves that much, and
// otherwise says so in its error box, before the window and its OpenGL
// library exist. Below its need, Mesa's shader compiler meets a failed
// allocation it does not check, and crashes wherever it happens to be.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// In MB of 2^20 bytes, with every thread allocating from the one heap as
// under a limit. The most the game had mapped at once (VmPeak of
// /proc/PID/status) once the title, tutorial and credits script was played
// with --fast: 361 MB in a 1280 x 1024 X server, 398 MB with the frames shown
// through OpenGL by two rasteriser threads, 403 and 410 MB full screen at
// 3840 x 2160; the complete game's script, 344 MB. With this figure, every
// limit from 200 to 800 MB in steps of 10 (from 440 through OpenGL) ended in
// the box below it and in a game from it up, none by a signal. The margin
// over 410 MB is for what a player's machine adds (a sound server's client).
constexpr std::uint64_t ESPACE_REQUIS_MO = 480;
// Each rasteriser thread beyond two, where LP_NUM_THREADS asks for more: a
// thread's stack and Mesa's own (16 MB a thread, measured from 2 to 15).
constexpr unsigned FILS_COMPRIS = 2;
constexpr std::uint64_t ESPACE_PAR_FIL_MO = 17;

// What the game needs with `filsRasteriseur` rasteriser threads (nothing:
// the game's own choice, never more than two).
std::uint64_t EspaceRequisMo(std::optional<unsigned> filsRasteriseur);

// Empty when a limit of `limite` bytes (nothing: no limit) leaves the game
// the room it needs; else the error box's description, naming both figures.
std::string ManqueEspaceAdresses(std::optional<std::uint64_t> limite, std::optional<unsigned> filsRasteriseur);

// Reads this process's limit: under one, every thread allocates from the
// one heap (engine/system.h); below what the game needs, shows the error box
// and returns false. Called before anything starts a thread.
bool EspaceAdressesSuffisant();
