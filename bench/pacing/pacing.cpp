// The frame limiter on the real clock: 600 frames at 60 a second, each with
// a few milliseconds of busy "game work", then the figures: how late each
// frame started against the start of its slot (50th and 99th percentile), and
// the CPU time spent inside endFrame as a share of one core over the run.
// The first line also gives the lateness of only the frames whose work ended
// before their slot, which is the limiter's own (on a loaded machine the
// others are late because the work itself was held up).
//
//   pacing [frames] [work_ms]
// Last line: late_p50_ms=... late_p99_ms=... wait_core_share=...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <time.h>

#include "engine/frame_timer.h"
#include "engine/window.h"

namespace {

constexpr int kFps = 60;
constexpr int kMaxSkip = 60;
constexpr int kDefaultFrames = 600;
constexpr double kDefaultWorkMs = 3.0;
constexpr std::int64_t kPeriod = 1000000 / kFps;

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void busyFor(std::int64_t micros) {
    const std::int64_t until = tessil::elapsedMicros() + micros;
    while (tessil::elapsedMicros() < until) {}
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : kDefaultFrames;
    const double workMs = argc > 2 ? std::atof(argv[2]) : kDefaultWorkMs;
    const auto workMicros = static_cast<std::int64_t>(workMs * 1000);

    tessil::initEngine();
    tessil::endFrame(kFps, kMaxSkip, 0);  // onto the schedule

    std::vector<double> lateMs;
    std::vector<double> waitedLateMs;
    double waitCpu = 0;
    int skipped = 0;
    const std::int64_t wallStart = tessil::elapsedMicros();
    for (int i = 0; i < frames; ++i) {
        busyFor(workMicros);
        const std::int64_t entered = tessil::elapsedMicros();
        const double cpuBefore = threadCpuSeconds();
        bool skip = tessil::endFrame(kFps, kMaxSkip, 0);
        const std::int64_t started = tessil::elapsedMicros();
        waitCpu += threadCpuSeconds() - cpuBefore;
        if (skip) ++skipped;
        const std::int64_t slotStart = static_cast<std::int64_t>(tessil::frameTimer.nextFrame) * kPeriod;
        const double late = static_cast<double>(started - slotStart) / 1000.0;
        lateMs.push_back(late);
        if (entered < slotStart) waitedLateMs.push_back(late);
    }
    const double wallSeconds = static_cast<double>(tessil::elapsedMicros() - wallStart) / 1e6;

    const double p50 = percentile(lateMs, 0.50);
    const double p99 = percentile(lateMs, 0.99);
    const double worst = *std::max_element(lateMs.begin(), lateMs.end());
    std::printf(
        "frames=%d fps=%d work_ms=%.1f wall_s=%.3f skipped=%d late_max_ms=%.3f "
        "waited_frames=%zu waited_late_p99_ms=%.3f\n",
        frames, kFps, workMs, wallSeconds, skipped, worst, waitedLateMs.size(), percentile(waitedLateMs, 0.99));
    std::printf("late_p50_ms=%.3f late_p99_ms=%.3f wait_core_share=%.4f\n", p50, p99, waitCpu / wallSeconds);
    return 0;
}
