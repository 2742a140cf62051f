// The headless platform: the counter clock, scripted keys, the pass hook and
// message boxes on standard error. The offscreen context is in offscreen.cpp.
#include <cstdio>
#include <string>

#include "engine/gl_api.h"
#include "engine/headless/headless.h"
#include "engine/headless/offscreen.h"
#include "engine/platform.h"
#include "engine/window.h"

namespace tessil::headless {

namespace {

constexpr std::int64_t kMicrosPerSecond = 1000000;

// Time moves only when someone waits on it: a sleep reaches its end at once.
// With no margin the frame timer sleeps exactly to the slot start, so each
// endFrame moves the clock by exactly one frame period.
class CounterClock : public Clock {
public:
    std::int64_t ticks() override { return now_; }
    std::int64_t ticksPerSecond() override { return kMicrosPerSecond; }
    void sleepMicros(std::int64_t micros) override {
        if (micros > 0) now_ += micros;
    }
    void yield() override { now_ += 1; }
    std::int64_t sleepMarginMicros() override { return 0; }

private:
    std::int64_t now_ = 0;
};

class HeadlessPlatform : public Platform {
public:
    Clock& clock() override { return clock_; }

    bool openWindow(const char*, int width, int height, bool, std::string&) override {
        width_ = width;
        height_ = height;
        return true;
    }

    bool createContext(bool, std::string& failure) override {
        if (mode_ == Drawing::None) {
            offscreen::close();
            loadNoOpGl();
            return true;
        }
        return offscreen::open(width_, height_, failure);
    }

    void swapBuffers() override { offscreen::finish(); }

    void showMessageBox(const char* caption, const char* text) override {
        std::fprintf(stderr, "%s: %s\n", caption, text);
    }

    void passEnded(std::uint32_t pass) override {
        passes_ = pass + 1;
        if (hook_) hook_(pass);
    }

    Drawing mode_ = Drawing::Offscreen;
    PassHook hook_;
    std::uint32_t passes_ = 0;

private:
    CounterClock clock_;
    int width_ = 0;
    int height_ = 0;
};

// Never destroyed: the hook and the clock may be used by static destructors
// of the program that runs the engine.
HeadlessPlatform& headless() {
    static HeadlessPlatform* instance = new HeadlessPlatform;
    return *instance;
}

PlatformInstaller installer(&headless());

}  // namespace

void setDrawing(Drawing mode) { headless().mode_ = mode; }
Drawing drawing() { return headless().mode_; }

void postKey(int code, KeyEvent event) { postKeyEvent(code, event); }

void setPassHook(PassHook hook) { headless().hook_ = std::move(hook); }

std::uint32_t passCount() { return headless().passes_; }

std::int64_t clockMicros() { return headless().clock().ticks(); }

void requestQuit() { tessil::requestClose(); }

std::vector<std::uint8_t> readPixels() { return offscreen::pixels(); }

}  // namespace tessil::headless

// Pulled in by the linker option of tessil_headless, so that this file, and
// with it the installer above, is part of every program linking the library.
extern "C" {
int tessil_headless_backend = 1;
}
