// An MP3 file held in memory, decoded by libmpg123 into stereo 16-bit frames
// at the file's own rate. Decoding is gapless (the encoder's delay and padding
// are cut), so going back to the start gives a seamless loop. Opening checks
// that the bytes are a whole MP3 file: they must begin with an MPEG audio frame
// (after an optional ID3v2 tag), no frame may be cut off, and when the file
// states its own length the frames must all be there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct mpg123_handle_struct;

namespace fsound {

class Mp3Source {
public:
    Mp3Source() = default;
    ~Mp3Source();
    Mp3Source(const Mp3Source&) = delete;
    Mp3Source& operator=(const Mp3Source&) = delete;

    // `bytes` must outlive the source. Returns false when they are no whole MP3.
    bool open(const std::vector<unsigned char>* bytes);

    int rate() const { return rate_; }

    // Decodes up to `frames` frames into `out`; returns how many. 0 means the end
    // of the file, or a decoding error (then failed() is true).
    std::size_t read(std::int16_t* out, std::size_t frames);
    bool failed() const { return failed_; }

    // Back to the first frame of sound.
    bool rewind();

    // The reader callbacks libmpg123 calls on the in-memory bytes.
    struct Cursor {
        const std::vector<unsigned char>* bytes = nullptr;
        std::size_t pos = 0;
    };

private:
    void close();

    mpg123_handle_struct* handle_ = nullptr;
    Cursor cursor_;
    int rate_ = 0;
    bool failed_ = false;
};

}  // namespace fsound
