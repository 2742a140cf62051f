// How a finished frame reaches the window: the game draws its frame into a
// framebuffer of its own size, and presenting copies it to the window's
// framebuffer, scaled as a FrameLayout says, with the platform's labels laid
// over the copy (never into the frame, which stays the last frame the game
// drew, to be shown again while the game is paused).
//
// Everything is framebuffer blits, which llvmpipe does as copies: a whole
// factor is one nearest-neighbour blit from the frame to the window; sharp
// scaling is one blit to a framebuffer at the next whole factor up and one
// smooth blit from there. Only OpenGL state no other part of the engine keeps
// is touched (framebuffer bindings, the scissor box), and the texture binding
// is put back after a label is uploaded. The benchmarks drive this class
// directly on an offscreen context.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/frame_layout.h"
#include "engine/label_picture.h"

namespace tessil {

class FramePresenter {
public:
    // The labels the platform may lay over the frame, each at its own place.
    enum Label { PauseLabel = 0, VolumeLabel = 1, MenuLabel = 2, NoSoundLabel = 3, LabelCount = 4 };

    // Makes the frame's framebuffer (8 bits a channel, blue first) and binds it for drawing
    // and reading. False, with nothing bound, where the context has no
    // framebuffer objects: the game then draws straight into the window.
    bool start(int frameWidth, int frameHeight);
    bool started() const { return frame_.framebuffer != 0; }
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }

    // Gives a label its picture, centred at (centreX, top) in frame pixels.
    void setLabel(Label label, const LabelPicture& picture, int centreX, int top);
    void showLabel(Label label, bool shown) { labels_[label].shown = shown && labels_[label].target.framebuffer != 0; }

    // The frame's pixels as words 0xAARRGGBB (blue in the low byte), the
    // bottom row first, frameWidth x frameHeight of them.
    void readFrame(std::uint32_t* pixels);

    // Copies the frame, with the labels shown, into the window's framebuffer
    // of outputWidth x outputHeight, black outside `layout`. Does not swap;
    // leaves the frame's framebuffer bound for the game's next frame.
    void present(int outputWidth, int outputHeight, const FrameLayout& layout);

private:
    struct Target {
        std::uint32_t framebuffer = 0;
        std::uint32_t storage = 0;  // its texture
        int width = 0;
        int height = 0;
    };
    // Rows [top, bottom) of a label whose opaque pixels span [left, right):
    // a blit copies every pixel, so a label's rounded corners are left out by
    // copying it run by run.
    struct LabelRun {
        int top, bottom, left, right;
    };
    struct LabelSlot {
        Target target;
        int x = 0;
        int y = 0;
        bool shown = false;
        std::vector<LabelRun> runs;
    };

    bool makeTarget(Target& target, int width, int height);
    void dropTarget(Target& target);
    // Where the copy to the window reads from: the frame, or a copy of it with the labels.
    std::uint32_t composed();
    void clearBars(int outputWidth, int outputHeight, const FrameLayout& layout);

    int frameWidth_ = 0;
    int frameHeight_ = 0;
    Target frame_;
    Target withLabels_;  // the frame with the labels over it
    Target enlarged_;    // the nearest stage of sharp scaling
    LabelSlot labels_[LabelCount];
};

}  // namespace tessil
