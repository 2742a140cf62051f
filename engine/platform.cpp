// The platform currently in use, and the minimal one used when no backend
// library is linked (engine unit tests): it has a steady clock and writes
// message boxes to standard error, but can open no window.
#include "engine/platform.h"

#include <cstdio>

namespace tessil {

namespace {

class MinimalPlatform : public Platform {
public:
    Clock& clock() override { return clock_; }

    bool openWindow(const char*, int, int, bool, std::string& failure) override {
        failure = "No window system is linked into this program";
        return false;
    }

    bool createContext(bool, std::string& failure) override {
        failure = "No OpenGL context can be made without a window";
        return false;
    }

    void swapBuffers() override {}

    void showMessageBox(const char* caption, const char* text) override {
        std::fprintf(stderr, "%s: %s\n", caption, text);
    }

private:
    SteadyClock clock_;
};

MinimalPlatform& minimalPlatform() {
    static MinimalPlatform instance;
    return instance;
}

// Constant-initialised, so a backend's static initialiser may set it before
// or after this file's dynamic initialisation runs.
Platform* installed = nullptr;

}  // namespace

Platform& platform() { return installed != nullptr ? *installed : minimalPlatform(); }

void installPlatform(Platform* backend) { installed = backend; }

}  // namespace tessil
