// The SDL window's side of presenting (sdl_show_frame.h): what to lay over
// the frame and at which layout, from what the message thread published.
//
// On an X11 window the frame is read back, the labels are laid over that
// copy, and it is scaled on the CPU straight into the window's pixels
// (frame_scaling.h, sdl_x11_output.h): on a software rasteriser that costs a
// fraction of any OpenGL copy into the window. Elsewhere the presenter's
// blits and the buffer swap do the same work in OpenGL; TESSIL_PRESENT=opengl
// asks for that way on X11 too (the tests check both ways).
#include "engine/sdl/sdl_show_frame.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/font.h"
#include "engine/frame_presenter.h"
#include "engine/frame_scaling.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/sdl_x11_output.h"
#include "engine/window.h"

namespace tessil::sdl {

namespace {

// The labels are drawn in the engine's font, in frame pixels, so that they
// scale with the frame.
constexpr int kLabelZoom = 2;
constexpr int kPauseZoom = 3;  // the pause mark is the one label that must be seen from afar
constexpr int kVolumeTop = 16;
constexpr const char* kPauseText = "Pause";

struct PlacedLabel {
    LabelPicture picture;
    int x = 0;
    int y = 0;
    bool shown = false;
};

FramePresenter presenter;
PlacedLabel labels[FramePresenter::LabelCount];
std::uint32_t volumeShown = 0;  // serial of the volume label's picture

// Never destroyed: at exit Xlib may already be past use (see sdl_exit.h), and
// the shared memory goes with the process.
X11Output& x11 = *new X11Output;
bool x11Tried = false;
std::vector<std::uint32_t> frameCopy;
FrameScaler scaler;
FrameLayout lastLayout;

void placeLabel(FramePresenter::Label which, LabelPicture picture, int top) {
    PlacedLabel& label = labels[which];
    label.x = presenter.frameWidth() / 2 - picture.width / 2;
    label.y = top;
    label.picture = std::move(picture);
    presenter.setLabel(which, label.picture, presenter.frameWidth() / 2, top);
}

void updateLabels() {
    labels[FramePresenter::PauseLabel].shown = paused.load();
    const VolumeNotice notice = volumeNotice();
    if (notice.serial != volumeShown) {
        volumeShown = notice.serial;
        placeLabel(FramePresenter::VolumeLabel, drawLabel(defaultFont, volumeText(notice.settings).c_str(), kLabelZoom),
                   kVolumeTop);
    }
    labels[FramePresenter::VolumeLabel].shown =
        notice.serial != 0 && static_cast<std::int32_t>(notice.untilTicks - SDL_GetTicks()) > 0;
    for (int i = 0; i < FramePresenter::LabelCount; ++i)
        presenter.showLabel(static_cast<FramePresenter::Label>(i), labels[i].shown);
}

// The labels over the copy of the frame (its rows go up from the bottom).
void layLabels(std::uint32_t* frame, int width, int height) {
    for (const PlacedLabel& label : labels) {
        if (!label.shown) continue;
        for (int ly = 0; ly < label.picture.height; ++ly) {
            const int y = label.y + ly;
            if (y < 0 || y >= height) continue;
            std::uint32_t* row = frame + static_cast<std::size_t>(height - 1 - y) * width;
            for (int lx = 0; lx < label.picture.width; ++lx) {
                const int x = label.x + lx;
                if (x >= 0 && x < width) row[x] = framePixel(label.picture.at(lx, ly).value());
            }
        }
    }
}

// False when the window's pixels cannot be put directly.
bool showThroughX11(const WindowOutput& output, const FrameLayout& layout) {
    if (!x11Tried) {
        x11Tried = true;
        const char* asked = std::getenv("TESSIL_PRESENT");
        if (asked == nullptr || std::strcmp(asked, "opengl") != 0) x11.open(window());
    }
    if (!x11.ready()) return false;
    int stride = 0;
    bool fresh = false;
    std::uint32_t* pixels = x11.pixels(output.width, output.height, stride, fresh);
    if (pixels == nullptr) return false;
    const int w = presenter.frameWidth(), h = presenter.frameHeight();
    frameCopy.resize(static_cast<std::size_t>(w) * h);
    presenter.readFrame(frameCopy.data());
    layLabels(frameCopy.data(), w, h);
    // The bars are black from a fresh image; a layout that moved leaves old
    // pixels where the bars now are.
    const bool moved = layout.x != lastLayout.x || layout.y != lastLayout.y || layout.width != lastLayout.width ||
                       layout.height != lastLayout.height;
    if (moved && !fresh)
        for (int y = 0; y < output.height; ++y)
            std::fill(pixels + static_cast<std::size_t>(y) * stride, pixels + static_cast<std::size_t>(y) * stride + output.width, 0u);
    lastLayout = layout;
    scaler.scale(frameCopy.data(), w, h, layout, pixels, output.width, output.height, stride);
    x11.show();
    return true;
}

}  // namespace

void startShowingFrames(int frameWidth, int frameHeight) {
    if (!presenter.start(frameWidth, frameHeight)) return;
    LabelPicture pause = drawLabel(defaultFont, kPauseText, kPauseZoom);
    const int top = (frameHeight - pause.height) / 2;
    placeLabel(FramePresenter::PauseLabel, std::move(pause), top);
}

void showFrame() {
    if (presenter.started()) {
        updateLabels();
        const WindowOutput output = windowOutput();
        const FrameLayout layout = layOutFrame(presenter.frameWidth(), presenter.frameHeight(), output.width,
                                               output.height, output.fullScreen);
        if (showThroughX11(output, layout)) return;
        presenter.present(output.width, output.height, layout);
    }
    SDL_GL_SwapWindow(window());
}

}  // namespace tessil::sdl
