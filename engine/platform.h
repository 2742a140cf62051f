// The seam between the engine and the system it runs on.
//
// Everything the engine needs from outside (a window owned by its own message
// thread, an OpenGL context current on the main thread, a monotonic clock and
// a way to wait on it, a modal message box) is asked of one `Platform`. Two
// libraries implement it: tessil_sdl (the real window) and tessil_headless (no
// window, a clock that only moves when the game waits, scripted keys). Each
// installs itself during static initialisation when it is linked in; with
// neither, a minimal platform without a window answers (steady clock, message
// box on standard error), which is what the engine's own unit tests get.
#pragma once

#include <cstdint>
#include <string>

namespace tessil {

// A monotonic clock in ticks of its own frequency, and the two ways of waiting
// on it. Tests replace it with a clock they move by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t ticks() = 0;
    virtual std::int64_t ticksPerSecond() = 0;
    // Sleeps about this long (never much less); may return late.
    virtual void sleepMicros(std::int64_t micros) = 0;
    // Gives up the rest of the thread's time slice.
    virtual void yield() = 0;
    // How long before a deadline timed sleeping stops and yielding takes over,
    // so that oversleeping cannot make a frame late.
    virtual std::int64_t sleepMarginMicros() = 0;
};

// std::chrono::steady_clock in nanoseconds; sleeps with a 1 ns timer slack.
class SteadyClock : public Clock {
public:
    std::int64_t ticks() override;
    std::int64_t ticksPerSecond() override;
    void sleepMicros(std::int64_t micros) override;
    void yield() override;
    std::int64_t sleepMarginMicros() override;
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual Clock& clock() = 0;

    // Before anything else of the program: where the platform can only take
    // a setting in a new process, it runs this program again with it, waits
    // for it and gives its exit code (true). False: go on in this process.
    virtual bool runAgainIfNeeded(int& exitCode) {
        (void)exitCode;
        return false;
    }

    // Starts the window of the given client size on its message thread and
    // returns once it exists. On failure returns false with `failure` saying
    // why; it never waits without end.
    virtual bool openWindow(const char* title, int width, int height, bool doubleBuffered, std::string& failure) = 0;

    // Creates the OpenGL context of the window, makes it current on the
    // calling thread and fills `tessil::gl`. False with `failure` on failure.
    virtual bool createContext(bool doubleBuffered, std::string& failure) = 0;

    // Shows the back buffer (double-buffered contexts only).
    virtual void swapBuffers() = 0;

    // A modal box with one OK button; returns when it is closed. Both texts
    // are UTF-8. Where no box can be shown, the text goes to standard error.
    virtual void showMessageBox(const char* caption, const char* text) = 0;

    // Called again and again while the game is paused, some 25 times a
    // second: the window shows the held frame anew (with its pause mark or
    // the options screen).
    virtual void whilePaused() {}

    // Called at the end of every `endFrame` with the pass number (from 0).
    virtual void passEnded(std::uint32_t pass) { (void)pass; }
};

// The platform in use: the installed one, or the minimal one without window.
Platform& platform();

// Installed by a backend's static initialiser; the last one installed wins.
// Passing null goes back to the minimal platform.
void installPlatform(Platform* backend);

// A backend's static object of this type installs it at program start.
struct PlatformInstaller {
    explicit PlatformInstaller(Platform* backend) { installPlatform(backend); }
};

}  // namespace tessil
