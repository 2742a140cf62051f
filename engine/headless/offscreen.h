// The headless backend's offscreen OpenGL context (a Mesa software context
// drawing into memory), whose functions fill the engine's GL table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessil::headless::offscreen {

// Makes a width x height RGBA context current on the calling thread, replacing
// any earlier one, and fills `tessil::gl` from it.
bool open(int width, int height, std::string& failure);

// Drops the context (the GL table goes back to no-ops).
void close();

// Waits for the drawing to be done.
void finish();

// The picture, top row first; empty without a context.
std::vector<std::uint8_t> pixels();

}  // namespace tessil::headless::offscreen
