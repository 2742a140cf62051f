// The SDL window's side of presenting (sdl_show_frame.h): what to lay over
// the frame and at which layout, from what the message thread published.
//
// On an X11 window the game draws into the window's back buffer as it always
// did, and the buffers are never swapped: the frame is read back (a plain
// copy on llvmpipe, 0.1 ms), kept as the held frame, the labels are laid over
// a copy of it, and it is scaled on the CPU straight into the window's pixels
// (frame_scaling.h, sdl_x11_output.h). On a software rasteriser that costs a
// fraction of any OpenGL copy into the window (a nearest blit to 1920 x 1088
// is some 10 ms with 2 threads), and the game's own copies stay memory
// copies into a buffer of the window's order and orientation. Elsewhere the
// game draws into the presenter's framebuffer and its blits and the buffer
// swap do the work in OpenGL; TESSIL_PRESENT=opengl asks for that way on X11
// too (the tests check both ways).
#include "engine/sdl/sdl_show_frame.h"

#include <algorithm>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/font.h"
#include "engine/frame_presenter.h"
#include "engine/frame_scaling.h"
#include "engine/gl_api.h"
#include "engine/language.h"
#include "engine/options_picture.h"
#include "engine/sdl/sdl_rasteriser.h"
#include "engine/sdl/sdl_wayland_output.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/sdl_x11_output.h"
#include "engine/window.h"

namespace tessil::sdl {

namespace {

// The labels are drawn in frame pixels, so that they scale with the frame,
// in the top band of the playing area, left of the head-up panel and above
// the band the camera keeps the ball in: the pause mark first, the volume
// under it. The options screen is in the middle of the playing area.
constexpr int kHudWidth = 64;
constexpr int kLabelTop = 10;
constexpr int kLabelGap = 6;
constexpr int kNoSoundBottom = 16;          // from the frame's bottom edge
constexpr std::uint32_t kNoSoundMs = 6000;  // shown from the first frame on
constexpr const char* kNoSoundText = trLater("Pas de son : aucune sortie audio");
Font labelFont("Tahoma", 20, true, false);
Font menuTitleFont("Tahoma", 26, true, false);

struct PlacedLabel {
    LabelPicture picture;
    int x = 0;
    int y = 0;
    bool shown = false;
};

int frameWidth = 0;
int frameHeight = 0;
FramePresenter presenter;
PlacedLabel labels[FramePresenter::LabelCount];
std::uint32_t volumeShown = 0;   // serial of the volume label's picture
std::uint32_t menuShown = 0;     // serial of the options screen's picture
int playCentre = 0;              // the playing area's middle, left of the panel
std::uint32_t noSoundUntil = 0;  // SDL ticks; 0 until the note is placed

// Never destroyed: at exit Xlib may already be past use (see sdl_exit.h), and
// the shared memory goes with the process.
X11Output& x11 = *new X11Output;
bool throughX11 = false;
WaylandOutput& wayland = *new WaylandOutput;
bool throughWayland = false;
std::vector<std::uint32_t> heldFrame;  // the last frame drawn, as read back
std::vector<std::uint32_t> withLabels;
FrameScaler scaler;
FrameLayout lastLayout;
std::uint32_t lastExposures = 0;

void placeLabel(FramePresenter::Label which, LabelPicture picture, int top) {
    PlacedLabel& label = labels[which];
    label.x = playCentre - picture.width / 2;
    label.y = top;
    label.picture = std::move(picture);
    presenter.setLabel(which, label.picture, playCentre, top);
}

void updateLabels() {
    const MenuNotice menu = menuNotice();
    if (menu.serial != menuShown && menu.menu.isOpen()) {
        menuShown = menu.serial;
        LabelPicture picture = drawOptionsMenu(menuTitleFont, labelFont, menu.menu);
        const int top = std::max(0, (frameHeight - picture.height) / 2);
        placeLabel(FramePresenter::MenuLabel, std::move(picture), top);
    }
    labels[FramePresenter::MenuLabel].shown = paused.load() && menu.menu.isOpen();
    labels[FramePresenter::PauseLabel].shown = paused.load() && !menu.menu.isOpen();
    const VolumeNotice notice = volumeNotice();
    if (notice.serial != volumeShown) {
        volumeShown = notice.serial;
        const int top = kLabelTop + labels[FramePresenter::PauseLabel].picture.height + kLabelGap;
        placeLabel(FramePresenter::VolumeLabel, drawLabel(labelFont, volumeText(notice.settings).c_str()), top);
    }
    labels[FramePresenter::VolumeLabel].shown =
        notice.serial != 0 && static_cast<std::int32_t>(notice.untilTicks - SDL_GetTicks()) > 0;
    if (noSoundUntil == 0 && noSoundNoted()) {
        LabelPicture note = drawLabel(labelFont, utf8ToWindows1252(tr(kNoSoundText)).c_str());
        const int top = frameHeight - kNoSoundBottom - note.height;
        placeLabel(FramePresenter::NoSoundLabel, std::move(note), top);
        noSoundUntil = SDL_GetTicks() + kNoSoundMs;
        if (noSoundUntil == 0) noSoundUntil = 1;
    }
    labels[FramePresenter::NoSoundLabel].shown =
        noSoundUntil != 0 && static_cast<std::int32_t>(noSoundUntil - SDL_GetTicks()) > 0;
    for (int i = 0; i < FramePresenter::LabelCount; ++i)
        presenter.showLabel(static_cast<FramePresenter::Label>(i), labels[i].shown);
}

// The held frame, or a copy of it with the labels over it (its rows go up
// from the bottom).
const std::uint32_t* framePixelsWithLabels() {
    if (std::none_of(std::begin(labels), std::end(labels), [](const PlacedLabel& l) { return l.shown; }))
        return heldFrame.data();
    withLabels = heldFrame;
    for (const PlacedLabel& label : labels) {
        if (!label.shown) continue;
        for (int ly = 0; ly < label.picture.height; ++ly) {
            const int y = label.y + ly;
            if (y < 0 || y >= frameHeight) continue;
            std::uint32_t* row = withLabels.data() + static_cast<std::size_t>(frameHeight - 1 - y) * frameWidth;
            for (int lx = 0; lx < label.picture.width; ++lx) {
                const int x = label.x + lx;
                const Color c = label.picture.at(lx, ly);
                if (x >= 0 && x < frameWidth && c.alpha() != 0) row[x] = framePixel(c.value());
            }
        }
    }
    return withLabels.data();
}

void showThroughX11(bool newFrame, const WindowOutput& output, const FrameLayout& layout) {
    if (newFrame) {
        // The back buffer, in the window's own order: a plain copy.
        gl.ReadPixels(0, 0, frameWidth, frameHeight, GL_BGRA, GL_UNSIGNED_BYTE, heldFrame.data());
    }
    int stride = 0;
    bool fresh = false;
    std::uint32_t* pixels = x11.pixels(output.width, output.height, stride, fresh);
    if (pixels == nullptr) return;
    // The bars are black from a fresh image; a layout that moved leaves old
    // pixels where the bars now are.
    const bool moved = layout.x != lastLayout.x || layout.y != lastLayout.y || layout.width != lastLayout.width ||
                       layout.height != lastLayout.height;
    if (moved && !fresh)
        for (int y = 0; y < output.height; ++y) {
            std::uint32_t* line = pixels + static_cast<std::size_t>(y) * stride;
            std::fill(line, line + output.width, 0u);
        }
    lastLayout = layout;
    const std::uint32_t* frame = framePixelsWithLabels();
    // The bars only when the screen may not hold them: the rest of the time
    // the frame's rectangle is all that changes (at 3840 x 2160 the bars are
    // over 40 % of the pixels), scaled and put band by band.
    const bool exposed = output.exposures != lastExposures;
    lastExposures = output.exposures;
    if (fresh || moved || exposed) {
        scaler.scale(frame, frameWidth, frameHeight, layout, pixels, output.width, output.height, stride);
        x11.show();
        return;
    }
    x11.show(layout.x, layout.y, layout.width, layout.height, [&](int top, int bottom) {
        scaler.scaleRows(frame, frameWidth, frameHeight, layout, pixels, output.width, top, bottom, stride);
    });
}

// The same on Wayland, into the buffer the compositor has let go: each
// buffer's bars are black from its making, and the layout changes only with
// the size, which makes new buffers.
void showThroughWayland(bool newFrame, const WindowOutput& output, const FrameLayout& layout) {
    if (newFrame) gl.ReadPixels(0, 0, frameWidth, frameHeight, GL_BGRA, GL_UNSIGNED_BYTE, heldFrame.data());
    int stride = 0;
    bool fresh = false;
    std::uint32_t* pixels = wayland.pixels(output.width, output.height, stride, fresh);
    if (pixels == nullptr) return;
    scaler.scale(framePixelsWithLabels(), frameWidth, frameHeight, layout, pixels, output.width, output.height, stride);
    wayland.show(layout.x, layout.y, layout.width, layout.height);
}

void show(bool newFrame) {
    updateLabels();
    const WindowOutput output = windowOutput();
    const FrameLayout layout = layOutFrame(frameWidth, frameHeight, output.width, output.height);
    if (throughX11) return showThroughX11(newFrame, output, layout);
    if (throughWayland) return showThroughWayland(newFrame, output, layout);
    if (presenter.started()) presenter.present(output.width, output.height, layout);
    SDL_GL_SwapWindow(window());
}

}  // namespace

void startShowingFrames(int width, int height) {
    frameWidth = width;
    frameHeight = height;
    const bool cpu = framesThroughX11Wanted();
    throughX11 = cpu && x11.open(window());
    throughWayland = cpu && !throughX11 && wayland.open(window());
    if (throughX11 || throughWayland) {
        heldFrame.assign(static_cast<std::size_t>(width) * height, 0);
    } else if (!presenter.start(width, height)) {
        return;
    }
    playCentre = (width - kHudWidth) / 2;
    labelFont.load();
    menuTitleFont.load();
    placeLabel(FramePresenter::PauseLabel, drawLabel(labelFont, utf8ToWindows1252(tr("Pause")).c_str()), kLabelTop);
}

void showFrame() { show(true); }

void showHeldFrame() { show(false); }

}  // namespace tessil::sdl
