// Where the game's frame lands on the screen, and how large a window opens.
//
// The game always draws its own frame (960 x 544); the platform shows it in a
// window or on a whole screen. A whole factor k makes every pixel of the frame
// a k x k block, which keeps the pixel art sharp and even. When the largest
// whole factor would leave more than a quarter of the output's height unused
// (a 1920 x 1080 screen fits only factor 1), or does not fit at all (a window
// dragged smaller than the frame), the frame is instead scaled to fill the
// output the sharp way: nearest-neighbour to the next whole factor up, then
// one smooth reduction to the size that fits. Windows and full screens follow
// the same rule, so that a window the player resizes is filled as a screen
// is. Pure arithmetic, so that the rules can be tested without a display.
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

// The frame laid out in an output (a window's drawable or a screen), centred.
FrameLayout layOutFrame(int frameWidth, int frameHeight, int outputWidth, int outputHeight);

// The size a window opens at in an area (the desktop's usable area less the
// window's decorations): a whole factor asked for (`scale` > 0), else a size
// the player chose before (`chosenWidth` x `chosenHeight`, both > 0), else
// the frame's largest layout in the area. A factor whose window does not fit
// gives the largest layout instead, with `clamped` set; a chosen size is cut
// to the area without a word (the screen may have changed since).
struct WindowSize {
    int width = 0;
    int height = 0;
    bool clamped = false;
};
WindowSize windowSize(int frameWidth, int frameHeight, int scale, int chosenWidth, int chosenHeight, int areaWidth,
                      int areaHeight);

}  // namespace tessil
