// The run's frame figures (frame_stats.h), written at exit.
#include "engine/frame_stats.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/system.h"

namespace tessil {

namespace {

// Lateness in steps of a tenth of a millisecond, up to a tenth of a second;
// later frames count in the last step and in the maximum.
constexpr int STEPS = 1000;
constexpr std::int64_t STEP_MICROS = 100;

// The passes of the first skipped drawings, to tell start-up from play.
constexpr int SKIPS_NOTED = 16;

struct Figures {
    std::int64_t passes = 0, drawn = 0, skipped = 0;
    std::int64_t skippedAt[SKIPS_NOTED] = {};
    std::int64_t late[STEPS] = {};
    std::int64_t lateMax = 0;
    std::int64_t firstPresentNs = -1;
};

Figures figures;
std::string* target = nullptr;  // never freed: read at exit

double percentileMs(double p) {
    const auto rank = static_cast<std::int64_t>(p * static_cast<double>(figures.passes - 1) + 0.5);
    std::int64_t seen = 0;
    for (int i = 0; i < STEPS; ++i) {
        seen += figures.late[i];
        if (seen > rank) return static_cast<double>(i * STEP_MICROS) / 1000.0;
    }
    return static_cast<double>(figures.lateMax) / 1000.0;
}

void write() {
    std::FILE* out = os::openFile(*target, "wb");
    if (!out) {
        std::fprintf(stderr, "TESSIL_FRAME_STATS: cannot write %s\n", target->c_str());
        return;
    }
    std::fprintf(out,
                 "passes=%lld drawn=%lld skipped=%lld late_p50_ms=%.1f late_p99_ms=%.1f late_max_ms=%.3f "
                 "first_present_ns=%lld\n",
                 static_cast<long long>(figures.passes), static_cast<long long>(figures.drawn),
                 static_cast<long long>(figures.skipped), percentileMs(0.50), percentileMs(0.99),
                 static_cast<double>(figures.lateMax) / 1000.0, static_cast<long long>(figures.firstPresentNs));
    std::fprintf(out, "skipped_passes=");
    for (int i = 0; i < SKIPS_NOTED && i < figures.skipped; ++i)
        std::fprintf(out, "%s%lld", i ? "," : "", static_cast<long long>(figures.skippedAt[i]));
    std::fprintf(out, "\n");
    std::fclose(out);
}

}  // namespace

void startFrameStats() {
    figures = Figures();
    const std::optional<std::string> path = os::environmentValue("TESSIL_FRAME_STATS");
    if (!path || path->empty() || target != nullptr) return;
    target = new std::string(*path);
    std::atexit(write);
}

void noteFrame(bool drawn, std::int64_t lateMicros) {
    ++figures.passes;
    if (drawn) {
        ++figures.drawn;
        if (figures.firstPresentNs < 0) {
            figures.firstPresentNs = os::monotonicNanos();
        }
    } else {
        if (figures.skipped < SKIPS_NOTED) figures.skippedAt[figures.skipped] = figures.passes - 1;
        ++figures.skipped;
    }
    if (lateMicros < 0) lateMicros = 0;
    if (lateMicros > figures.lateMax) figures.lateMax = lateMicros;
    const std::int64_t step = lateMicros / STEP_MICROS;
    ++figures.late[step < STEPS ? step : STEPS - 1];
}

}  // namespace tessil
