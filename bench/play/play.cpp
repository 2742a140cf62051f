// Play benchmark: the real game in a window under this benchmark's own Xvfb,
// playing route.keys (the title, then 1,800 passes of play through the part
// of the level near the start where most soldiers come on screen) at 60
// passes a second, with LP_NUM_THREADS unset (the rasteriser threads the
// game chooses itself, engine/sdl/sdl_rasteriser.cpp) and with
// LP_NUM_THREADS=2, three rounds of each taken in turns, the first of each
// round swapped, so that a change in the machine's load touches both alike:
// first the way the game shows its frames on X11 (as images), then through
// OpenGL (TESSIL_PRESENT=opengl) at factors 1 and 2 (--scale).
// The game reports its frames (engine/frame_stats.h), a preloaded counter
// its allocations, swaps and the rasteriser's batches (alloc_count.c: with
// 2 threads the batches can be counted); the process's CPU time and peak
// memory come from the system when it ends. Once the game says the script's
// last key is played, the benchmark closes its window as a window manager's
// close box does.
//
// For each run it prints frames drawn per second (over the swaps of play),
// CPU time per pass (user + system, every thread) as a share of the 16.7 ms
// pass, the 99th percentile of frame-start lateness, the drawings skipped,
// peak resident memory, the time from start to the first drawn frame, and
// heap allocations per drawn frame once play has settled, and with 2 threads
// the rasteriser's batches a frame. Then the complete
// game (tests/data/partie_complete.keys with --fast, the game's own threads)
// for its peak memory, which it reaches with every picture uploaded. Last
// line:
//   fps_default=... fps_2threads=... cpu_share_default=... cpu_share_2threads=...
//   late_p99_ms=... skipped=... rss_mb=... first_frame_s=... allocs_per_frame=...
//   rss_complete_mb=... batches_x11=...
//   fps_gl_x1_default=... fps_gl_x1_2threads=... cpu_share_gl_x1_default=...
//   cpu_share_gl_x1_2threads=... batches_gl_x1=... (the same for x2) died=...
// (frames, CPU, batches and first frame: the median of the rounds, the first
// frame the default's; late, skipped, rss and allocations: the worst run's,
// on X11; died: the runs whose game crashed or failed, said as they come and
// left out of the figures.)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "../common/xvfb.h"

namespace {

constexpr double PASS_MS = 1000.0 / 60;
constexpr int ROUNDS = 3;
constexpr int RUN_TIMEOUT_MS = 180000;
// The complete game says nothing until its script's end, minutes later.
constexpr int COMPLETE_GAME_TIMEOUT_MS = 1800000;
// Swaps before this one (the title, the first seconds of play) are left out
// of the frame rate and of the allocations per frame.
constexpr int STEADY_FROM_SWAP = 300;
constexpr const char* SCRIPT_DONE = "le clavier reprend la main";

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// key=value pairs of the first line of a file (none when there is no file:
// a game built before the frame figures existed writes none).
std::map<std::string, double> figuresIn(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line)) {
        std::fprintf(stderr, "play: no figures in %s\n", path.c_str());
        return {};
    }
    std::map<std::string, double> figures;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        const auto eq = word.find('=');
        if (eq != std::string::npos) figures[word.substr(0, eq)] = std::atof(word.c_str() + eq + 1);
    }
    return figures;
}

// Asks every top-level window of the display to close (WM_DELETE_WINDOW);
// the game's is the only one on this private server.
void closeWindows(const std::string& display) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x) throw std::runtime_error("cannot open " + display);
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count);
    const Atom protocols = XInternAtom(x, "WM_PROTOCOLS", False);
    const Atom remove = XInternAtom(x, "WM_DELETE_WINDOW", False);
    for (unsigned i = 0; i < count; ++i) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = children[i];
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(remove);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, children[i], False, NoEventMask, &event);
    }
    if (children) XFree(children);
    XSync(x, False);
    XCloseDisplay(x);
}

struct Run {
    double fps, cpuShare, lateP99, skipped, rssMb, firstFrameS, allocsPerFrame, passes, batchesPerFrame;
};

// How the game shows its frames and with how many rasteriser threads.
struct Way {
    bool twoThreads = false;
    bool openGl = false;  // TESSIL_PRESENT=opengl
    int scale = 0;        // --scale, or none
    // The scratch files' names for a run of this way.
    std::string tag() const {
        return std::string(openGl ? "gl" : "x11") + std::to_string(scale) + (twoThreads ? "-2" : "-default");
    }
};

// The game's run of a script: the route at 60 passes a second, or another
// script with --fast.
struct Script {
    const char* path;
    bool fast;
    int quietMs;  // longest wait for a line from the game
};
const Script ROUTE{PLAY_SCRIPT, false, RUN_TIMEOUT_MS};
const Script COMPLETE_GAME{FENVORAL_SOURCE_DIR "/tests/data/partie_complete.keys", true, COMPLETE_GAME_TIMEOUT_MS};

// A run whose game did not end well: a crash is a figure of its own.
struct Died : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Run play(const std::string& display, const Way& way, const std::string& scratch, const Script& script = ROUTE) {
    const std::string frames = scratch + "/frames-" + way.tag();
    const std::string allocs = scratch + "/allocs-" + way.tag();
    int err[2];
    if (pipe(err) != 0) throw std::runtime_error("no pipe");
    const long long started = monotonicNs();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start the game");
    if (pid == 0) {
        dup2(err[1], 2);
        close(err[0]);
        close(err[1]);
        if (chdir(FENVORAL_SOURCE_DIR) != 0) _exit(126);
        setenv("DISPLAY", display.c_str(), 1);
        if (way.twoThreads)
            setenv("LP_NUM_THREADS", "2", 1);
        else
            unsetenv("LP_NUM_THREADS");
        if (way.openGl)
            setenv("TESSIL_PRESENT", "opengl", 1);
        else
            unsetenv("TESSIL_PRESENT");
        setenv("LD_PRELOAD", ALLOC_COUNT_LIBRARY, 1);
        setenv("TESSIL_FRAME_STATS", frames.c_str(), 1);
        setenv("ALLOC_COUNT_FILE", allocs.c_str(), 1);
        setenv("ALLOC_FROM_SWAP", std::to_string(STEADY_FROM_SWAP).c_str(), 1);
        // In French, whose word for the script's end is looked for.
        std::vector<std::string> words{FENVORAL_GAME, "--lang", "fr", "--play", script.path};
        if (script.fast) words.push_back("--fast");
        if (way.scale > 0) words.insert(words.end(), {"--scale", std::to_string(way.scale)});
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        execv(FENVORAL_GAME, argv.data());
        _exit(127);
    }
    close(err[1]);
    std::string pending;
    bool closed = false;
    pollfd p{err[0], POLLIN, 0};
    for (;;) {
        if (poll(&p, 1, script.quietMs) <= 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            throw std::runtime_error("the game did not finish its script in time");
        }
        char buffer[512];
        const ssize_t n = read(err[0], buffer, sizeof buffer);
        if (n <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!closed && line.find(SCRIPT_DONE) != std::string::npos) {
                closeWindows(display);
                closed = true;
            } else if (line.find(SCRIPT_DONE) == std::string::npos) {
                std::fprintf(stderr, "game: %s\n", line.c_str());
            }
        }
    }
    close(err[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (WIFSIGNALED(status))
        throw Died(std::string(closed ? "the game died" : "the game died before its script's end") + ", by signal " +
                   std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")");
    if (!closed) throw Died("the game ended before its script did");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Died("the game failed, exit code " + std::to_string(WEXITSTATUS(status)));

    auto f = figuresIn(frames);
    auto a = figuresIn(allocs);
    const double none = std::nan("");
    for (const char* key : {"passes", "late_p99_ms", "skipped", "first_present_ns"})
        if (!f.count(key)) f[key] = none;
    const double cpuS = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    Run r{};
    // Without the game's own count, its frames shown: a demo draws every pass.
    r.passes = std::isnan(f["passes"]) ? a["swaps"] : f["passes"];
    r.fps = a["steady_swaps"] / ((a["last_ns"] - a["from_ns"]) / 1e9);
    r.cpuShare = cpuS * 1000.0 / r.passes / PASS_MS;
    r.lateP99 = f["late_p99_ms"];
    r.skipped = f["skipped"];
    r.rssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    r.firstFrameS = (f["first_present_ns"] - static_cast<double>(started)) / 1e9;
    r.allocsPerFrame = a["steady_allocations"] / a["steady_swaps"];
    // Each of the 2 threads signals every batch's fence once.
    r.batchesPerFrame = way.twoThreads ? a["steady_rasteriser_wakes"] / 2 / a["steady_swaps"] : none;
    std::remove(frames.c_str());
    std::remove(allocs.c_str());
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Medians of what the rounds measure alike; the worst of what must never
// happen or must stay under a ceiling.
Run summary(const std::vector<Run>& runs) {
    auto each = [&](double Run::*field) {
        std::vector<double> v;
        for (const Run& r : runs) v.push_back(r.*field);
        return v;
    };
    auto worst = [&](double Run::*field) {
        const auto v = each(field);
        return *std::max_element(v.begin(), v.end());
    };
    Run s{};
    s.passes = median(each(&Run::passes));
    s.batchesPerFrame = median(each(&Run::batchesPerFrame));
    s.fps = median(each(&Run::fps));
    s.cpuShare = median(each(&Run::cpuShare));
    s.firstFrameS = median(each(&Run::firstFrameS));
    s.lateP99 = worst(&Run::lateP99);
    s.skipped = worst(&Run::skipped);
    s.rssMb = worst(&Run::rssMb);
    s.allocsPerFrame = worst(&Run::allocsPerFrame);
    return s;
}

void print(const std::string& what, const Run& r) {
    std::printf(
        "%s: %.0f passes, %.1f frames drawn a second, CPU %.3f of each pass, late p99 %.1f ms, "
        "%.0f drawings skipped, peak %.1f MB, first frame after %.3f s, %.1f allocations a frame",
        what.c_str(), r.passes, r.fps, r.cpuShare, r.lateP99, r.skipped, r.rssMb, r.firstFrameS, r.allocsPerFrame);
    if (!std::isnan(r.batchesPerFrame)) std::printf(", %.1f batches a frame", r.batchesPerFrame);
    std::printf("\n");
}

// ROUNDS rounds of a way with the game's threads and with 2, in turns, the
// first of each round swapped, so that a load rising or falling through the
// rounds does not favour one; the two summaries.
struct Pair {
    Run standard, two;
    int died = 0;  // runs whose game did not end well, left out of the figures
};
Pair rounds(const std::string& display, Way way, const std::string& scratch, const std::string& what) {
    std::vector<Run> defaults, twos;
    int died = 0;
    for (int round = 1; round <= ROUNDS; ++round)
        for (const bool two : {round % 2 == 0, round % 2 != 0}) {
            std::vector<Run>& runs = two ? twos : defaults;
            way.twoThreads = two;
            const std::string run =
                what + "round " + std::to_string(round) + (two ? ", LP_NUM_THREADS=2" : ", LP_NUM_THREADS unset");
            try {
                runs.push_back(play(display, way, scratch));
            } catch (const Died& e) {
                std::printf("%s: %s\n", run.c_str(), e.what());
                ++died;
                continue;
            }
            print(run, runs.back());
        }
    if (defaults.empty() || twos.empty()) throw std::runtime_error(what + "every run of one setting failed");
    const Pair p{summary(defaults), summary(twos), died};
    print(what + "LP_NUM_THREADS unset, over the rounds", p.standard);
    print(what + "LP_NUM_THREADS=2, over the rounds", p.two);
    return p;
}

}  // namespace

int main() {
    try {
        if (FILE* load = std::fopen("/proc/loadavg", "r")) {
            double busy = 0;
            if (std::fscanf(load, "%lf", &busy) == 1) std::printf("load average when started: %.2f\n", busy);
            std::fclose(load);
        }
        char scratchTemplate[] = "/tmp/bench-play-XXXXXX";
        if (!mkdtemp(scratchTemplate)) throw std::runtime_error("no scratch folder");
        const std::string scratch = scratchTemplate;
        const bench::Xvfb server("1280x1024x24");
        const Pair x11 = rounds(server.display(), Way{}, scratch, "");
        const Run &standard = x11.standard, &two = x11.two;
        // Every picture is on screen at some point of the complete game, so
        // by its end every one is uploaded: its peak is the one a player who
        // plays to the end sees.
        const Run complete = play(server.display(), Way{}, scratch, COMPLETE_GAME);
        std::printf("the complete game (tests/data/partie_complete.keys, --fast): %.0f passes, peak %.1f MB\n",
                    complete.passes, complete.rssMb);
        // Through OpenGL, at factor 2 too: a screen that holds its window.
        const bench::Xvfb large("2560x1440x24");
        Pair gl[2];
        for (int scale = 1; scale <= 2; ++scale) {
            Way way;
            way.openGl = true;
            way.scale = scale;
            gl[scale - 1] =
                rounds(large.display(), way, scratch, "through OpenGL at factor " + std::to_string(scale) + ", ");
        }
        rmdir(scratch.c_str());
        std::printf(
            "fps_default=%.1f fps_2threads=%.1f cpu_share_default=%.3f cpu_share_2threads=%.3f "
            "late_p99_ms=%.1f skipped=%.0f rss_mb=%.1f first_frame_s=%.3f allocs_per_frame=%.1f rss_complete_mb=%.1f "
            "batches_x11=%.1f",
            standard.fps, two.fps, standard.cpuShare, two.cpuShare, std::fmax(standard.lateP99, two.lateP99),
            std::fmax(standard.skipped, two.skipped), std::fmax(standard.rssMb, two.rssMb), standard.firstFrameS,
            std::fmax(standard.allocsPerFrame, two.allocsPerFrame), complete.rssMb, two.batchesPerFrame);
        for (int scale = 1; scale <= 2; ++scale) {
            const Pair& p = gl[scale - 1];
            std::printf(
                " fps_gl_x%d_default=%.1f fps_gl_x%d_2threads=%.1f cpu_share_gl_x%d_default=%.3f "
                "cpu_share_gl_x%d_2threads=%.3f batches_gl_x%d=%.1f",
                scale, p.standard.fps, scale, p.two.fps, scale, p.standard.cpuShare, scale, p.two.cpuShare, scale,
                p.two.batchesPerFrame);
        }
        std::printf(" died=%d\n", x11.died + gl[0].died + gl[1].died);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "play: %s\n", e.what());
        return 1;
    }
}
