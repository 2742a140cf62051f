// What the game thread asks of the mixer (start a sample, start a stream,
// silence a channel), passed to the audio thread without locks: the game
// thread is the one writer, the mixer the one reader.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

struct FSOUND_SAMPLE;
struct FSOUND_STREAM;

namespace fsound {

struct Command {
    enum class Kind : std::uint8_t { StartSample, StartStream, Stop };
    Kind kind = Kind::Stop;
    int channel = 0;
    std::uint32_t serial = 0;  // names this use of the channel
    const FSOUND_SAMPLE* sample = nullptr;
    FSOUND_STREAM* stream = nullptr;
    std::uint32_t play = 0;  // the stream's play number
};

class CommandQueue {
public:
    static constexpr std::uint32_t kCapacity = 1024;

    // False when full (the mixer has not run for a long time).
    bool push(const Command& command) {
        const std::uint32_t w = write_.load(std::memory_order_relaxed);
        if (w - read_.load(std::memory_order_acquire) == kCapacity) return false;
        slots_[w % kCapacity] = command;
        write_.store(w + 1, std::memory_order_release);
        return true;
    }

    bool pop(Command& command) {
        const std::uint32_t r = read_.load(std::memory_order_relaxed);
        if (write_.load(std::memory_order_acquire) == r) return false;
        command = slots_[r % kCapacity];
        read_.store(r + 1, std::memory_order_release);
        return true;
    }

private:
    std::array<Command, kCapacity> slots_;
    std::atomic<std::uint32_t> write_{0};
    std::atomic<std::uint32_t> read_{0};
};

}  // namespace fsound
