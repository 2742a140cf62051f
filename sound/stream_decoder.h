// Keeps every open stream's ring of decoded blocks full. With a device it runs
// on a thread of its own, woken when a stream starts and otherwise every few
// milliseconds; offline, the mixer calls it before each chunk instead, so that
// the output does not depend on thread timing.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/mixer.h"

struct FSOUND_STREAM;

namespace fsound {

class StreamDecoder : public ChunkFeeder {
public:
    ~StreamDecoder();

    void add(FSOUND_STREAM* stream);
    void feed() override;

    void startThread();
    void stopThread();
    void wake();

private:
    void run();

    std::mutex streamsMutex_;  // held while decoding; the mixer never takes it
    std::vector<FSOUND_STREAM*> streams_;

    std::mutex wakeMutex_;
    std::condition_variable wakeUp_;
    bool woken_ = false;
    bool quit_ = false;
    std::thread thread_;
};

}  // namespace fsound
