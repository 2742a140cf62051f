// The window's message thread: SDL video set-up, the window, and the event
// loop that turns SDL events into key events and window commands.
//
// The thread that creates an SDL window must be the one that pumps its
// events, so everything about the window happens here; the main thread only
// makes the OpenGL context of the window current on itself (sdl_platform.cpp).
// The OpenGL attributes must be set before the window is created, because the
// window's visual is chosen from them.
//
// The commands: the Pause key or P toggles pause (" [Pause]" in the title),
// Ctrl+Q and the close box (and Escape while escapeCloses) are close
// requests; F11 and Alt+Enter switch between the window and the full screen;
// M mutes and unmutes, - and + (main row and keypad) step the volumes. Their
// keys are still posted to the keyboard like any other (but Alt+Enter, as
// every key pressed with Alt). Controllers (sdl_gamepad.h) are read here too.
//
// Escape (unless it closes) and a controller's Start pause the game and open
// the options screen (options_menu.h), which takes every key until it closes
// and resumes the game. The keys the game gets are the player's own, turned
// into the game's virtual keys (key_bindings.h). When the window loses the
// keyboard and the player asked for it, the game pauses until they resume.
//
// The window opens at the largest size of the game's frame that fits the
// desktop's usable area (frame_layout.h), at the factor the settings ask for,
// or at the size the player last gave it by resizing it; that size is saved
// once the player has stopped dragging for a moment. What the main thread
// needs to show a frame (the drawable's size, full screen or not, the last
// volume change) is published through atomics.
#include "engine/sdl/sdl_window.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/errors.h"
#include "engine/frame_layout.h"
#include "engine/key_feed.h"
#include "engine/keyboard.h"
#include "engine/options_menu.h"
#include "engine/player_settings.h"
#include "engine/sdl/sdl_display_loss.h"
#include "engine/sdl/sdl_exit.h"
#include "engine/sdl/sdl_gamepad.h"
#include "engine/sdl/sdl_keys.h"
#include "engine/sdl/sdl_rasteriser.h"
#include "engine/sdl/sdl_window_fit.h"
#ifdef _WIN32
#include "engine/sdl/sdl_win32.h"
#endif
#include "engine/system.h"
#include "engine/window.h"

namespace tessil::sdl {

namespace {

constexpr std::uint32_t kCloseHintDelayMs = 500;
constexpr const char* kCloseHint = " (click again to force closing...)";
constexpr const char* kPauseMark = " [Pause]";
constexpr auto kStartPoll = std::chrono::milliseconds(10);
constexpr auto kStartTimeout = std::chrono::seconds(20);
constexpr std::size_t kTitleUtf8Size = 256 * 3 + 1;

enum class Start { Pending, Ready, Failed };

// Written by the message thread before it publishes `start`, read by the main
// thread after it has seen the change.
std::atomic<Start> start{Start::Pending};
std::string startFailure;
SDL_Window* theWindow = nullptr;

constexpr std::uint32_t kVolumeShownMs = 1500;
// A size the player drags the window to is kept once it has held this long.
constexpr std::uint32_t kResizeSettleMs = 500;
constexpr int VK_M = 0x4D;
constexpr int VK_F11 = VK_F1 + 10;

// Published by the message thread for the main thread.
std::atomic<int> outputWidth{0};
std::atomic<int> outputHeight{0};
std::atomic<bool> outputFullScreen{false};
std::atomic<std::uint32_t> outputExposures{0};
std::atomic<std::uint32_t> volumeSerial{0};
std::atomic<int> shownMusic{kVolumeSteps};
std::atomic<int> shownEffects{kVolumeSteps};
std::atomic<bool> shownMuted{false};
std::atomic<std::uint32_t> volumeUntil{0};

// The options screen as the message thread last left it.
std::mutex menuLock;
OptionsMenu shownMenu;
std::uint32_t menuSerial = 0;

// The message thread's own state: the title with its marks, and the settings.
struct WindowState {
    std::string base;  // UTF-8
    bool pauseMark = false;
    bool hintShown = false;
    bool hintPending = false;
    std::uint32_t hintDue = 0;
    PlayerSettings settings;
    int frameWidth = 0;
    int frameHeight = 0;
    // The size the window was last given here, and one the player dragged it
    // to, not yet kept.
    WindowSize given;
    bool decorated = false;  // fitted with the decorations' sizes
    bool resizePending = false;
    int draggedWidth = 0;
    int draggedHeight = 0;
    std::uint32_t resizeDue = 0;
    OptionsMenu menu;
    bool held[256] = {};  // the game's keys this thread has posted down
};

void publishOutput() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(theWindow, &w, &h);
    outputWidth = w;
    outputHeight = h;
    outputFullScreen = (SDL_GetWindowFlags(theWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The window at the size its settings give it in the usable area; a factor
// that does not fit is said once.
void fitWindow(WindowState& title) {
    int areaWidth = 0, areaHeight = 0;
    title.given = fittedSize(theWindow, title.frameWidth, title.frameHeight, title.settings, areaWidth, areaHeight);
    resizeWithin(theWindow, title.given);
    static bool told = false;
    if (title.given.clamped && !told) {
        told = true;
        reportScaleClamped(title.settings.windowScale, areaWidth, areaHeight, title.given.width, title.given.height);
    }
}

// The largest whole factor whose window fits the usable area less the
// decorations: the options screen's window sizes go up to it.
int largestFit(const WindowState& title) {
    int areaWidth = 0, areaHeight = 0;
    fittedSize(theWindow, title.frameWidth, title.frameHeight, title.settings, areaWidth, areaHeight);
    return largestWholeFactor(title.frameWidth, title.frameHeight, areaWidth, areaHeight);
}

void applyFullScreen(WindowState& title) {
#ifdef _WIN32
    // The menu bar would take the top of the full screen.
    if (title.settings.fullScreen) showMenu(theWindow, false, 0, 0);
#endif
    SDL_SetWindowFullscreen(theWindow, title.settings.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!title.settings.fullScreen) {
        fitWindow(title);
#ifdef _WIN32
        int w = 0, h = 0;
        SDL_GetWindowSize(theWindow, &w, &h);
        showMenu(theWindow, true, w, h);
#endif
    }
    publishOutput();
}

void changeSettings(WindowState& title, const PlayerSettings& settings) {
    if (settings == title.settings) return;
    title.settings = settings;
    reportSettingsChanged(settings);
}

void fullScreenCommand(WindowState& title) {
    PlayerSettings settings = title.settings;
    settings.fullScreen = !settings.fullScreen;
    changeSettings(title, settings);
    applyFullScreen(title);
}

void volumeCommand(WindowState& title, const PlayerSettings& settings) {
    changeSettings(title, settings);
    shownMusic = settings.musicVolume;
    shownEffects = settings.effectsVolume;
    shownMuted = settings.muted;
    volumeUntil = SDL_GetTicks() + kVolumeShownMs;
    ++volumeSerial;
}

// The window resized from outside (the player, the window manager): a size
// other than the one given here is the player's choice once it holds.
void windowResized(WindowState& title, int width, int height) {
    if ((SDL_GetWindowFlags(theWindow) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) != 0) return;
    if (width == title.given.width && height == title.given.height) {
        title.resizePending = false;
        return;
    }
    title.resizePending = true;
    title.draggedWidth = width;
    title.draggedHeight = height;
    title.resizeDue = SDL_GetTicks() + kResizeSettleMs;
}

// The decorations are known only once the window manager has framed the
// window: it is fitted again then, unless it is full screen or was resized.
void fitWhenDecorated(WindowState& title) {
    if (title.decorated || !decorationsKnown(theWindow)) return;
    title.decorated = true;
    int w = 0, h = 0;
    SDL_GetWindowSize(theWindow, &w, &h);
    const bool asGiven = w == title.given.width && h == title.given.height;
    if (asGiven && !title.resizePending && (SDL_GetWindowFlags(theWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0)
        fitWindow(title);
}

void keepDraggedSize(WindowState& title) {
    title.resizePending = false;
    title.given = WindowSize{title.draggedWidth, title.draggedHeight, false};
    PlayerSettings settings = title.settings;
    // The size now says what the factor said.
    settings.windowScale = 0;
    settings.windowWidth = std::min(title.draggedWidth, kMaxWindowSide);
    settings.windowHeight = std::min(title.draggedHeight, kMaxWindowSide);
    changeSettings(title, settings);
}

void showTitle(const WindowState& title) {
    std::string text = title.base;
    if (title.pauseMark) text += kPauseMark;
    if (title.hintShown) text += kCloseHint;
    SDL_SetWindowTitle(theWindow, text.c_str());
}

void closeCommand(WindowState& title) {
    if (requestClose() == CloseRequest::Repeated) {
        // The forced end: a demo being recorded is put in place first.
        std::string failure;
        if (!finishKeyRecording(failure)) std::fprintf(stderr, "%s\n", failure.c_str());
        std::_Exit(0);
    }
    title.hintPending = true;
    title.hintDue = SDL_GetTicks() + kCloseHintDelayMs;
#ifdef _WIN32
    checkQuit();
#endif
}

void pauseCommand(WindowState& title) {
    title.pauseMark = togglePause();
#ifdef _WIN32
    checkPause(title.pauseMark);
#endif
    showTitle(title);
}

void publishMenu(const WindowState& title) {
    std::lock_guard<std::mutex> lock(menuLock);
    shownMenu = title.menu;
    ++menuSerial;
}

// The player's key as the game's, posted; a key the game has down is let go
// with the key that pressed it, whatever the bindings became meanwhile.
void postGameKey(WindowState& title, int vk, KeyEvent event) {
    const int game = gameKeyFor(title.settings.keys, vk);
    if (game <= 0 || game > 255) return;
    if (event == KeyEvent::Up) {
        if (!title.held[game]) return;
        title.held[game] = false;
    } else {
        // A key held through the options screen comes back with its repeats:
        // the first one is a press.
        if (event == KeyEvent::Repeat && !title.held[game]) event = KeyEvent::Down;
        title.held[game] = true;
    }
    postKeyEvent(game, event);
}

void openMenu(WindowState& title) {
    // The game sees its keys let go: the bindings may change before it runs again.
    for (int vk = 1; vk < 256; ++vk)
        if (title.held[vk]) {
            title.held[vk] = false;
            postKeyEvent(vk, KeyEvent::Up);
        }
    if (!paused) togglePause();
    title.pauseMark = true;
    showTitle(title);
    title.menu.open(title.settings, largestFit(title));
    publishMenu(title);
}

void closeMenu(WindowState& title) {
    title.menu.close();
    if (paused) togglePause();
    title.pauseMark = false;
    showTitle(title);
    publishMenu(title);
}

void menuAction(WindowState& title, OptionsMenu::Action action) {
    switch (action) {
    case OptionsMenu::Nothing: break;
    case OptionsMenu::Changed: {
        const PlayerSettings before = title.settings;
        PlayerSettings after = title.menu.appliedTo(title.settings);
        // A size chosen on the screen replaces the one the window was dragged to.
        if (after.windowScale != before.windowScale) after.windowWidth = after.windowHeight = 0;
        changeSettings(title, after);
        if (before.fullScreen != title.settings.fullScreen || before.windowScale != title.settings.windowScale)
            applyFullScreen(title);
        break;
    }
    case OptionsMenu::Close: closeMenu(title); break;
    case OptionsMenu::QuitGame:
        closeMenu(title);
        closeCommand(title);
        break;
    }
    publishMenu(title);
}

// A key while the options screen is open: a binding when it waits for one,
// else a move.
void menuKey(WindowState& title, int vk, bool repeat) {
    if (title.menu.waitingForKey() || title.menu.waitingForButton()) {
        if (!repeat) menuAction(title, title.menu.pressKey(vk));
        return;
    }
    switch (vk) {
    case VK_UP: menuAction(title, title.menu.move(OptionsMenu::Up)); break;
    case VK_DOWN: menuAction(title, title.menu.move(OptionsMenu::Down)); break;
    case VK_LEFT: menuAction(title, title.menu.move(OptionsMenu::Left)); break;
    case VK_RIGHT: menuAction(title, title.menu.move(OptionsMenu::Right)); break;
    case VK_RETURN:
        if (!repeat) menuAction(title, title.menu.move(OptionsMenu::Enter));
        break;
    case VK_ESCAPE:
        if (!repeat) menuAction(title, title.menu.move(OptionsMenu::Back));
        break;
    default: break;
    }
}

// A controller's button while the options screen is open.
bool menuButton(WindowState& title, int button) {
    if (!title.menu.isOpen()) return false;
    if (title.menu.waitingForButton()) {
        // Start gives up, as Escape does; any other button is the binding.
        const bool giveUp = button == SDL_CONTROLLER_BUTTON_START;
        menuAction(title, giveUp ? title.menu.move(OptionsMenu::Back) : title.menu.pressButton(button));
        return true;
    }
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: menuAction(title, title.menu.move(OptionsMenu::Up)); break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: menuAction(title, title.menu.move(OptionsMenu::Down)); break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: menuAction(title, title.menu.move(OptionsMenu::Left)); break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: menuAction(title, title.menu.move(OptionsMenu::Right)); break;
    case SDL_CONTROLLER_BUTTON_A: menuAction(title, title.menu.move(OptionsMenu::Enter)); break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START: menuAction(title, title.menu.move(OptionsMenu::Back)); break;
    default: break;
    }
    return true;
}

void focusLost(WindowState& title) {
    if (title.settings.pauseOnFocusLoss && !paused && !title.menu.isOpen()) pauseCommand(title);
}

void keyDown(const SDL_KeyboardEvent& key, WindowState& title) {
    int vk = virtualKey(key.keysym.sym);
    if (vk == 0) return;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (title.menu.isOpen() && !alt) {
        if (vk == VK_Q && (key.keysym.mod & KMOD_CTRL) != 0 && !key.repeat) return closeCommand(title);
        return menuKey(title, vk, key.repeat);
    }
    if (alt && vk == VK_RETURN && !key.repeat) fullScreenCommand(title);
    // Keys pressed with Alt, Alt itself and F10 are the system's, not the game's.
    if (alt || vk == VK_MENU || vk == VK_F10) return;
    if (vk == VK_ESCAPE && escapeOpensOptions && !escapeCloses) {
        if (!key.repeat) openMenu(title);
        return;
    }
    postGameKey(title, vk, key.repeat ? KeyEvent::Repeat : KeyEvent::Down);

    if (vk == VK_ESCAPE && escapeCloses) closeCommand(title);
    // Held, the volume keys go on stepping, as typing would.
    if (vk == VK_OEM_MINUS || vk == VK_SUBTRACT) volumeCommand(title, quieter(title.settings));
    if (vk == VK_OEM_PLUS || vk == VK_ADD) volumeCommand(title, louder(title.settings));
    if (key.repeat) return;
    if (vk == VK_PAUSE || vk == VK_P) pauseCommand(title);
    if (vk == VK_Q && (key.keysym.mod & KMOD_CTRL) != 0) closeCommand(title);
    if (vk == VK_F11) fullScreenCommand(title);
    if (vk == VK_M) volumeCommand(title, muteToggled(title.settings));
}

// A controller's commands are the window's.
class WindowPadCommands : public PadCommands {
public:
    explicit WindowPadCommands(WindowState& title) : title_(title) {}
    void pause() override {
        if (escapeOpensOptions)
            openMenu(title_);
        else
            pauseCommand(title_);
    }
    void quit() override { closeCommand(title_); }
    bool takeButton(int button) override { return menuButton(title_, button); }
    const KeyBindings& bindings() override { return title_.settings.keys; }

private:
    WindowState& title_;
};

void keyUp(const SDL_KeyboardEvent& key, WindowState& title) {
    // Always posted, even with Alt held, so that no key stays down for the game.
    int vk = virtualKey(key.keysym.sym);
    if (vk != 0) postGameKey(title, vk, KeyEvent::Up);
}

void handle(const SDL_Event& event, WindowState& title, Gamepads& pads) {
    if (pads.handle(event, SDL_GetTicks())) return;
    switch (event.type) {
    case SDL_KEYDOWN: keyDown(event.key, title); break;
    case SDL_KEYUP: keyUp(event.key, title); break;
    case SDL_WINDOWEVENT:
        fitWhenDecorated(title);
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeCommand(title);
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) publishOutput();
        if (event.window.event == SDL_WINDOWEVENT_RESIZED) windowResized(title, event.window.data1, event.window.data2);
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) ++outputExposures;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLost(title);
        break;
#ifdef _WIN32
    case SDL_SYSWMEVENT:
        if (menuCommand(event) == MenuCommand::Pause) pauseCommand(title);
        if (menuCommand(event) == MenuCommand::Quit) closeCommand(title);
        break;
#endif
    case SDL_QUIT:
        // Closing the window never makes one (see the hint below); only a
        // signal does, if SDL was started with its handlers by someone else.
        closeCommand(title);
        break;
    default: break;
    }
}

void sooner(bool pending, std::uint32_t when, bool& any, std::uint32_t& due) {
    if (!pending || (any && static_cast<std::int32_t>(when - due) >= 0)) return;
    due = when;
    any = true;
}

// The next moment the loop must wake without an event: the close hint, a
// dragged size to keep, or a controller's auto-repeat.
bool nextDeadline(const WindowState& title, const Gamepads& pads, std::uint32_t& due) {
    bool any = pads.repeatPending(due);
    sooner(title.hintPending, title.hintDue, any, due);
    sooner(title.resizePending, title.resizeDue, any, due);
    return any;
}

[[noreturn]] void eventLoop(WindowState& title) {
    WindowPadCommands commands(title);
    Gamepads pads(commands);
    pads.start();
    for (;;) {
        parkIfExiting();
        SDL_Event event;
        bool got;
        std::uint32_t due = 0;
        if (nextDeadline(title, pads, due)) {
            auto left = static_cast<std::int32_t>(due - SDL_GetTicks());
            got = SDL_WaitEventTimeout(&event, left > 0 ? left : 0) != 0;
        } else {
            got = SDL_WaitEvent(&event) != 0;
        }
        if (got) {
            handle(event, title, pads);
            while (SDL_PollEvent(&event)) handle(event, title, pads);
        }
        pads.tick(SDL_GetTicks());
        if (title.hintPending && static_cast<std::int32_t>(SDL_GetTicks() - title.hintDue) >= 0) {
            title.hintPending = false;
            title.hintShown = true;
            showTitle(title);
        }
        if (title.resizePending && static_cast<std::int32_t>(SDL_GetTicks() - title.resizeDue) >= 0)
            keepDraggedSize(title);
    }
}

void fail(const char* what, const char* why) {
    startFailure = std::string(what) + ": " + why;
    start = Start::Failed;
}

void fail(const char* what) { fail(what, SDL_GetError()); }

// With no display SDL falls back on drivers whose windows nobody sees; the
// game would then run blind and never end. They are used only when asked for.
bool invisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && SDL_strcasecmp(asked, driver) == 0) return false;
    return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}

// A window manager frames a new window as it maps it, and says so by a
// property SDL reads from its events: a moment is given for it, so that the
// window is fitted once, with its decorations, when there are any.
void waitForDecorations() {
    constexpr int kTries = 20;
    constexpr Uint32 kTryMs = 10;
    for (int i = 0; i < kTries && !decorationsKnown(theWindow); ++i) {
        SDL_PumpEvents();
        if (!decorationsKnown(theWindow)) SDL_Delay(kTryMs);
    }
}

void messageThread(std::string titleUtf8, int width, int height, bool doubleBuffered) {
    os::raiseThreadPriority();

    // A close must reach the game as a window event, never also as a quit
    // event, or one click would count as two requests.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    nameTheApplication();
    endOnDisplayLoss();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video could not start");
    if (invisibleDriver()) return fail("No display is available", "SDL could start only a video driver without one");
    chooseRasteriserThreads(SDL_GetCurrentVideoDriver());

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, doubleBuffered ? 1 : 0);

    WindowState title;
    title.settings = startSettings();
    title.frameWidth = width;
    title.frameHeight = height;
    // Sized first without its decorations, which only the window manager
    // knows once the window is shown; then fitted again with them.
    int areaWidth = 0, areaHeight = 0;
    title.given = fittedSize(nullptr, width, height, title.settings, areaWidth, areaHeight);
    // Full screen from the start is asked for with the window, so that the
    // window manager sees it before the window is first shown.
    const Uint32 fullScreen = title.settings.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    theWindow =
        SDL_CreateWindow(titleUtf8.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, title.given.width,
                         title.given.height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | fullScreen);
    if (theWindow == nullptr) return fail("SDL_CreateWindow failed");
    SDL_StopTextInput();
#ifdef _WIN32
    attachMenu(theWindow, title.given.width, title.given.height);
    if (title.settings.fullScreen) showMenu(theWindow, false, 0, 0);
#endif
    setIcon(theWindow);
    // Never smaller than the frame: on X11 the game draws into the window's
    // own back buffer, which holds no more than the window does.
    SDL_SetWindowMinimumSize(theWindow, width, height);
    waitForDecorations();
    if (!title.settings.fullScreen) fitWindow(title);
    title.decorated = decorationsKnown(theWindow);
    publishOutput();

    title.base = std::move(titleUtf8);
    parkAtExit();
    start = Start::Ready;
    eventLoop(title);
}

}  // namespace

bool startWindowThread(const char* title, int width, int height, bool doubleBuffered, std::string& failure) {
    if (start != Start::Pending) {
        failure = "The window is already open";
        return false;
    }
    char titleUtf8[kTitleUtf8Size];
    windows1252ToUtf8(title, titleUtf8, sizeof titleUtf8);

    std::thread(messageThread, std::string(titleUtf8), width, height, doubleBuffered).detach();

    const auto giveUp = std::chrono::steady_clock::now() + kStartTimeout;
    while (start == Start::Pending) {
        if (std::chrono::steady_clock::now() > giveUp) {
            failure = "The window system did not answer";
            return false;
        }
        std::this_thread::sleep_for(kStartPoll);
    }
    if (start == Start::Failed) {
        failure = startFailure;
        return false;
    }
    return true;
}

SDL_Window* window() { return theWindow; }

WindowOutput windowOutput() { return WindowOutput{outputWidth, outputHeight, outputFullScreen, outputExposures}; }

MenuNotice menuNotice() {
    std::lock_guard<std::mutex> lock(menuLock);
    return MenuNotice{menuSerial, shownMenu};
}

VolumeNotice volumeNotice() {
    VolumeNotice notice;
    notice.serial = volumeSerial;
    notice.settings.musicVolume = shownMusic;
    notice.settings.effectsVolume = shownEffects;
    notice.settings.muted = shownMuted;
    notice.untilTicks = volumeUntil;
    return notice;
}

}  // namespace tessil::sdl
