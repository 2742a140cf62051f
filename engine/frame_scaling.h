// The frame scaled on the CPU, into the pixels of a window: the cheap way to
// show it on a software rasteriser, where every copy into the window that
// OpenGL makes is a shaded pass over each pixel (on llvmpipe with 2 threads a
// nearest-neighbour blit to 1920 x 1088 costs some 10 ms, this about 1 ms).
//
// The frame comes as the presenter reads it back (words 0xAARRGGBB, the
// bottom row first); the window's pixels are words 0x00RRGGBB (the X
// server's 24-bit TrueColor), the top row first. Everything outside the layout's rectangle is
// left as it is: the caller clears the bars once when the layout changes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/frame_layout.h"

namespace tessil {

class FrameScaler {
public:
    // Writes the frame into `out` (outputWidth x outputHeight words, rows of
    // `stride` words) at `layout`: whole factors as k x k blocks, sharp
    // scaling as nearest to layout.factor then a bilinear reduction.
    void scale(const std::uint32_t* frame, int frameWidth, int frameHeight, const FrameLayout& layout,
               std::uint32_t* out, int outputWidth, int outputHeight, int stride);

private:
    struct Tap {
        int first;   // frame column (or row) of the left (upper) sample
        int second;  // the right (lower) one: the same or the next
        int weight;  // of the second, out of 256
    };
    void prepareTaps(int frameSize, int factor, int size, std::vector<Tap>& taps);

    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    FrameLayout tapsFor_;
    int tapsFrameWidth_ = 0;
    std::vector<std::uint32_t> row_;
};

// A frame pixel as a window word: without its alpha.
inline std::uint32_t windowWord(std::uint32_t argb) { return argb & 0xFFFFFFu; }

// An engine colour (red in the low byte) as a frame pixel.
inline std::uint32_t framePixel(std::uint32_t rgba) {
    return (rgba & 0xFF00FF00u) | ((rgba & 0xFFu) << 16) | ((rgba >> 16) & 0xFFu);
}

}  // namespace tessil
