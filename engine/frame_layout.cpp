// The scaling rules of engine/frame_layout.h.
#include "engine/frame_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessil {

namespace {

// More unused height than this share of the output calls for sharp scaling.
constexpr int kUnusedShareDivisor = 4;

FrameLayout centred(int width, int height, int outputWidth, int outputHeight) {
    FrameLayout layout;
    layout.width = width;
    layout.height = height;
    layout.x = (outputWidth - width) / 2;
    layout.y = (outputHeight - height) / 2;
    return layout;
}

}  // namespace

int largestWholeFactor(int frameWidth, int frameHeight, int areaWidth, int areaHeight) {
    if (frameWidth <= 0 || frameHeight <= 0) return 1;
    return std::max(1, std::min(areaWidth / frameWidth, areaHeight / frameHeight));
}

// True when the frame scaled to the output's width has the output's height,
// to the pixel: an output of the frame's own shape, such as a window opened
// at the sharp size, which the frame then fills.
bool frameShaped(int frameWidth, int frameHeight, int outputWidth, int outputHeight) {
    const long across = static_cast<long>(outputWidth) * frameHeight,
               down = static_cast<long>(outputHeight) * frameWidth;
    return std::abs(across - down) < std::max(frameWidth, frameHeight);
}

FrameLayout layOutFrame(int frameWidth, int frameHeight, int outputWidth, int outputHeight) {
    const int whole = largestWholeFactor(frameWidth, frameHeight, outputWidth, outputHeight);
    const bool fits = whole * frameWidth <= outputWidth && whole * frameHeight <= outputHeight;
    const int unused = outputHeight - whole * frameHeight;
    const bool filled =
        outputWidth > 0 && outputHeight > 0 && frameShaped(frameWidth, frameHeight, outputWidth, outputHeight);
    if (outputWidth <= 0 || outputHeight <= 0 ||
        (fits && (unused == 0 || !filled) && unused * kUnusedShareDivisor <= outputHeight)) {
        FrameLayout layout = centred(whole * frameWidth, whole * frameHeight, outputWidth, outputHeight);
        layout.factor = whole;
        return layout;
    }
    // The largest size of the frame's shape that fits, in whole pixels.
    const double scale = std::min(double(outputWidth) / frameWidth, double(outputHeight) / frameHeight);
    const int width = std::max(1, std::min(outputWidth, int(std::lround(frameWidth * scale))));
    const int height = std::max(1, std::min(outputHeight, int(std::lround(frameHeight * scale))));
    if (width == whole * frameWidth && height == whole * frameHeight) {
        // The output's width is what limits: the whole factor is already the largest size.
        FrameLayout layout = centred(width, height, outputWidth, outputHeight);
        layout.factor = whole;
        return layout;
    }
    FrameLayout layout = centred(width, height, outputWidth, outputHeight);
    layout.factor = std::max(1, int(std::ceil(scale)));
    layout.smooth = true;
    return layout;
}

WindowSize windowSize(int frameWidth, int frameHeight, int scale, int chosenWidth, int chosenHeight, int areaWidth,
                      int areaHeight) {
    WindowSize size;
    if (scale > 0) {
        size.width = frameWidth * scale;
        size.height = frameHeight * scale;
        if (size.width <= areaWidth && size.height <= areaHeight) return size;
        size.clamped = true;
    } else if (chosenWidth > 0 && chosenHeight > 0) {
        size.width = std::min(chosenWidth, areaWidth);
        size.height = std::min(chosenHeight, areaHeight);
        if (size.width > 0 && size.height > 0) return size;
    }
    const FrameLayout largest = layOutFrame(frameWidth, frameHeight, areaWidth, areaHeight);
    size.width = largest.width;
    size.height = largest.height;
    return size;
}

}  // namespace tessil
