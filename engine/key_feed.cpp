// The demo feed: events held per pass, the script posted, the record written.
//
// The window's thread only appends to `arrived` under its lock; everything
// else runs on the main thread at the end of a pass, but for the forced end,
// which finishes the record from the window's thread under the file's lock.
#include "engine/key_feed.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/file_replace.h"
#include "engine/system.h"
#include "engine/window.h"

namespace tessil {

namespace {

// Window events go to the feed instead of the keyboard.
std::atomic<bool> holding{false};
// A playback runs: the window's events are dropped.
std::atomic<bool> playing{false};

std::mutex arrivedLock;
std::vector<ScriptedKey> arrived;  // pass unused; under arrivedLock

std::vector<ScriptedKey> script;
std::size_t nextScripted = 0;

struct Record {
    std::mutex lock;
    std::FILE* file = nullptr;
    std::string path;
    std::string scratch;
    std::uint32_t passes = 0;  // passes ended, up to the one that saw the quit
    bool quitSeen = false;     // a pass ended after the close request
    bool failed = false;       // a write failed: reported by finishKeyRecording
};
Record record;

void writeKey(const ScriptedKey& key) {
    const std::string line = keyScriptLine(key);
    if (std::fwrite(line.data(), 1, line.size(), record.file) != line.size()) record.failed = true;
}

// Posts the events to the keyboard and writes them to the record, if any.
void post(const std::vector<ScriptedKey>& keys, std::size_t from, std::size_t to, std::uint32_t pass) {
    std::lock_guard<std::mutex> guard(record.lock);
    for (std::size_t i = from; i < to; ++i) {
        deliverKeyEvent(keys[i].code, keys[i].event);
        if (record.file != nullptr) writeKey({pass, keys[i].event, keys[i].code});
    }
    if (record.file != nullptr && to > from && std::fflush(record.file) != 0) record.failed = true;
}

// Posts the script's events of `pass`; those of passes already gone are
// dropped, as the simulator drops them.
void postScripted(std::uint32_t pass) {
    while (nextScripted < script.size() && script[nextScripted].pass < pass) ++nextScripted;
    const std::size_t from = nextScripted;
    while (nextScripted < script.size() && script[nextScripted].pass == pass) ++nextScripted;
    post(script, from, nextScripted, pass);
    if (nextScripted == script.size()) playing = false;
}

bool recording() {
    std::lock_guard<std::mutex> guard(record.lock);
    return record.file != nullptr;
}

}  // namespace

bool startKeyRecording(const std::string& path, const std::string& header, std::string& error) {
    std::lock_guard<std::mutex> guard(record.lock);
    if (record.file != nullptr) {
        error = path + ": a recording already runs";
        return false;
    }
    std::string scratch;
    record.file = os::createScratchFile(path, scratch, error);
    if (record.file == nullptr) return false;
    record.path = path;
    record.scratch = scratch;
    record.passes = 0;
    record.quitSeen = false;
    record.failed = std::fputs(header.c_str(), record.file) < 0 || std::fflush(record.file) != 0;
    holding = true;
    return true;
}

void startKeyPlayback(std::vector<ScriptedKey> keys) {
    script = std::move(keys);
    nextScripted = 0;
    if (script.empty()) return;
    playing = true;
    holding = true;
    postScripted(0);
}

bool keyPlaybackRunning() { return playing; }

bool finishKeyRecording(std::string& error) {
    std::lock_guard<std::mutex> guard(record.lock);
    if (record.file == nullptr) return true;
    const std::string last = "# passes " + std::to_string(record.passes) + "\n";
    const bool written = !record.failed && std::fputs(last.c_str(), record.file) >= 0;
    std::string reason;
    const bool good = commitScratch(record.file, record.scratch, record.path, written, reason);
    record.file = nullptr;
    if (!playing) holding = false;
    if (good) return true;
    error = record.path + ": the recording could not be written: " + reason;
    return false;
}

bool keyFeedTakes(int code, KeyEvent event) {
    if (!holding.load(std::memory_order_acquire)) return false;
    std::lock_guard<std::mutex> guard(arrivedLock);
    if (!playing) arrived.push_back({0, event, code});
    return true;
}

void keyFeedPassEnded(std::uint32_t pass) {
    if (!holding.load(std::memory_order_acquire)) return;
    std::vector<ScriptedKey> taken;
    {
        std::lock_guard<std::mutex> guard(arrivedLock);
        taken.swap(arrived);
    }
    {
        // The game ends at the first pass that ends with the close request
        // (the simulator's --frames ends it there too); what nested loops
        // still run on their way out belongs to no pass of the record.
        std::lock_guard<std::mutex> guard(record.lock);
        if (record.quitSeen) return;
        record.passes = pass + 1;
        record.quitSeen = quitRequested;
        if (record.quitSeen) return;
    }
    if (playing)
        postScripted(pass + 1);  // what the window sent meanwhile is dropped
    else
        post(taken, 0, taken.size(), pass + 1);
    if (!playing && !recording()) holding = false;
}

void resetKeyFeed() {
    std::string ignored;
    {
        std::lock_guard<std::mutex> guard(record.lock);
        if (record.file != nullptr) {
            std::fclose(record.file);
            record.file = nullptr;
            os::removeFile(record.scratch);
        }
    }
    holding = false;
    playing = false;
    script.clear();
    nextScripted = 0;
    std::lock_guard<std::mutex> guard(arrivedLock);
    arrived.clear();
}

}  // namespace tessil
