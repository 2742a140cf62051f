// Where the game's frame lands on the screen.
//
// The game always draws its own frame (960 x 544); the platform shows it in a
// window or on a whole screen. A whole factor k makes every pixel of the frame
// a k x k block, which keeps the pixel art sharp and even. When the largest
// whole factor would leave more than a quarter of a full screen's height
// unused (a 1920 x 1080 screen fits only factor 1), the frame is instead
// scaled to fill the screen the sharp way: nearest-neighbour to the next whole
// factor up, then one smooth reduction to the size that fits. Pure arithmetic,
// so that the rules can be tested without a display.
#pragma once

namespace tessil {

struct FrameLayout {
    // The whole factor of the nearest-neighbour stage (1 or more).
    int factor = 1;
    // True when a smooth reduction from factor x the frame follows.
    bool smooth = false;
    // The frame's place in the output, in output pixels from the top-left
    // corner; the rest of the output is black bars.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest whole factor at which a frame fits in the area, at least 1.
int largestWholeFactor(int frameWidth, int frameHeight, int areaWidth, int areaHeight);

// The frame laid out in an output, centred. In a window (`fullScreen` false)
// the factor is always whole; on a full screen the sharp scaling above takes
// over when the whole factor leaves more than a quarter of the height unused.
FrameLayout layOutFrame(int frameWidth, int frameHeight, int outputWidth, int outputHeight, bool fullScreen);

}  // namespace tessil
