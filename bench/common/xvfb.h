// A private X server for a benchmark: Xvfb started with -displayfd, so the
// server picks a free display number (other programs on the machine run
// their own), and stopped when the object goes.
#pragma once

#include <string>

#include <sys/types.h>

namespace bench {

class Xvfb {
public:
    // Starts the server with one screen of this size; throws when it does not
    // answer within a few seconds.
    explicit Xvfb(const char* screen = "1280x1024x24");
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace bench
