// The window's flags, the close protocol and `createWindow`'s order of work:
// the window first (on its message thread), then the drawing context on the
// calling thread.
#include "engine/window.h"

#include <cstring>
#include <string>

#include "engine/exceptions.h"
#include "engine/font.h"
#include "engine/frame_stats.h"
#include "engine/frame_timer.h"
#include "engine/gl_context.h"
#include "engine/platform.h"
#include "engine/render_state.h"
#include "engine/system.h"

namespace tessil {

namespace {

constexpr std::size_t kTitleBufferSize = 256;
char titleBuffer[kTitleBufferSize] = "";

[[noreturn]] void failToStart(const char* what, const std::string& why) {
    std::string text = std::string(what) + ": " + why;
    throw GeneralError(text.c_str());
}

}  // namespace

std::uint16_t screenWidth = 0;
std::uint16_t screenHeight = 0;
bool escapeCloses = true;
bool escapeOpensOptions = false;
std::atomic<bool> quitRequested{false};
std::atomic<bool> paused{false};

namespace {
std::atomic<bool> noSound{false};
}  // namespace

bool runAgainIfNeeded(int& exitCode) { return platform().runAgainIfNeeded(exitCode); }

bool initEngine() {
    frameTimer.start(platform().clock());
    startFrameStats();
    initStateStack();
    return true;
}

bool createWindow(const char* title, int width, int height, bool doubleBuffered) {
    screenWidth = static_cast<std::uint16_t>(width);
    screenHeight = static_cast<std::uint16_t>(height);

    if (title == nullptr) title = "";
    std::size_t length = std::strlen(title);
    if (length > kTitleBufferSize - 1) length = kTitleBufferSize - 1;
    std::memcpy(titleBuffer, title, length);
    titleBuffer[length] = '\0';

    // The face is looked for now, inside the program's handler, so that a
    // missing one ends in the error box like any failure of start-up.
    defaultFont.load();

    std::string failure;
    if (!platform().openWindow(titleBuffer, screenWidth, screenHeight, doubleBuffered, failure))
        failToStart("The window could not be opened", failure);
    if (!initDrawing(doubleBuffered, &failure)) failToStart("The OpenGL context could not be created", failure);
    return true;
}

const char* windowTitle() { return titleBuffer; }

namespace {

std::string appId;
std::string iconPath;

}  // namespace

void setWindowIdentity(const std::string& id, const std::string& icon) {
    appId = id;
    iconPath = icon;
}
const std::string& windowAppId() { return appId; }
const std::string& windowIconPath() { return iconPath; }

CloseRequest requestClose() {
    if (quitRequested.exchange(true)) return CloseRequest::Repeated;
    paused = false;
    return CloseRequest::First;
}

namespace {

// In a signal handler: the close request is an atomic exchange and a store.
bool takeStopRequest() { return requestClose() == CloseRequest::First; }

}  // namespace

void closeOnSystemRequests() { os::onStopRequests(takeStopRequest); }

bool togglePause() {
    // Only the message thread writes the flag, so load and store need not be
    // one step; the close request clears it from the same thread.
    bool now = !paused.load();
    paused = now;
    return now;
}

void noteNoSound() { noSound = true; }

bool noSoundNoted() { return noSound.load(); }

}  // namespace tessil
