// The SDL window's side of presenting (sdl_show_frame.h): what to lay over
// the frame and at which layout, from what the message thread published.
#include "engine/sdl/sdl_show_frame.h"

#include <SDL2/SDL.h>

#include "engine/font.h"
#include "engine/frame_presenter.h"
#include "engine/sdl/sdl_window.h"
#include "engine/window.h"

namespace tessil::sdl {

namespace {

// The labels are drawn in the engine's font at twice its size, in frame
// pixels, so that they scale with the frame.
constexpr int kLabelZoom = 2;
constexpr int kPauseZoom = 3;  // the pause mark is the one label that must be seen from afar
constexpr int kVolumeTop = 16;
constexpr const char* kPauseText = "Pause";

FramePresenter presenter;
std::uint32_t volumeShown = 0;  // serial of the volume label's picture

void updateLabels() {
    presenter.showLabel(FramePresenter::PauseLabel, paused.load());
    const VolumeNotice notice = volumeNotice();
    if (notice.serial != volumeShown) {
        volumeShown = notice.serial;
        presenter.setLabel(FramePresenter::VolumeLabel,
                           drawLabel(defaultFont, volumeText(notice.settings).c_str(), kLabelZoom),
                           presenter.frameWidth() / 2, kVolumeTop);
    }
    const bool showing = notice.serial != 0 && static_cast<std::int32_t>(notice.untilTicks - SDL_GetTicks()) > 0;
    presenter.showLabel(FramePresenter::VolumeLabel, showing);
}

}  // namespace

void startShowingFrames(int frameWidth, int frameHeight) {
    if (!presenter.start(frameWidth, frameHeight)) return;
    const LabelPicture pause = drawLabel(defaultFont, kPauseText, kPauseZoom);
    presenter.setLabel(FramePresenter::PauseLabel, pause, frameWidth / 2, (frameHeight - pause.height) / 2);
}

void showFrame() {
    if (presenter.started()) {
        updateLabels();
        const WindowOutput output = windowOutput();
        const FrameLayout layout = layOutFrame(presenter.frameWidth(), presenter.frameHeight(), output.width,
                                               output.height, output.fullScreen);
        presenter.present(output.width, output.height, layout);
    }
    SDL_GL_SwapWindow(window());
}

}  // namespace tessil::sdl
