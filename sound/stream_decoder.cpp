// The decoder thread's loop. The poll interval is far below the ring's length
// (about 0.37 s), so a ring never runs dry while its stream plays.
#include "sound/stream_decoder.h"

#include <chrono>

#include "sound/stream.h"

namespace fsound {
namespace {
constexpr std::chrono::milliseconds kPollInterval{4};
}

StreamDecoder::~StreamDecoder() { stopThread(); }

void StreamDecoder::add(FSOUND_STREAM* stream) {
    std::lock_guard<std::mutex> lock(streamsMutex_);
    streams_.push_back(stream);
}

void StreamDecoder::feed() {
    std::lock_guard<std::mutex> lock(streamsMutex_);
    for (FSOUND_STREAM* stream : streams_) decodeStream(*stream);
}

void StreamDecoder::startThread() {
    quit_ = false;
    thread_ = std::thread([this] { run(); });
}

void StreamDecoder::stopThread() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(wakeMutex_);
        quit_ = true;
    }
    wakeUp_.notify_one();
    thread_.join();
}

void StreamDecoder::wake() {
    {
        std::lock_guard<std::mutex> lock(wakeMutex_);
        woken_ = true;
    }
    wakeUp_.notify_one();
}

void StreamDecoder::run() {
    for (;;) {
        feed();
        std::unique_lock<std::mutex> lock(wakeMutex_);
        wakeUp_.wait_for(lock, kPollInterval, [this] { return woken_ || quit_; });
        if (quit_) return;
        woken_ = false;
    }
}

}  // namespace fsound
