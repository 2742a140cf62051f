// libmpg123 reads the file through reader callbacks on the in-memory bytes, so
// nothing touches the disk once the file is open and seeking is free.
#include "sound/mp3_source.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <mpg123.h>

#include "sound/mp3_frames.h"

namespace fsound {
namespace {

constexpr int kStereo = 2;

// Hands over at most what is left, so at the end it returns 0, which libmpg123 takes as end of
// file. The subtraction relies on `pos` never passing the size, which this clamp and the range
// check in seekBytes ensure.
mpg123_ssize_t readBytes(void* handle, void* buffer, std::size_t count) {
    auto* cursor = static_cast<Mp3Source::Cursor*>(handle);
    const std::size_t left = cursor->bytes->size() - cursor->pos;
    const std::size_t n = std::min(count, left);
    std::memcpy(buffer, cursor->bytes->data() + cursor->pos, n);
    cursor->pos += n;
    return mpg123_ssize_t(n);
}

// SEEK_SET keeps the base at 0. With 1000 bytes, SEEK_END and -128 give 872; a target of 1000 is
// still allowed, 1001 returns -1 and leaves the cursor where it was.
off_t seekBytes(void* handle, off_t offset, int whence) {
    auto* cursor = static_cast<Mp3Source::Cursor*>(handle);
    off_t base = 0;
    if (whence == SEEK_CUR) base = off_t(cursor->pos);
    if (whence == SEEK_END) base = off_t(cursor->bytes->size());
    const off_t target = base + offset;
    if (target < 0 || target > off_t(cursor->bytes->size())) return -1;
    cursor->pos = std::size_t(target);
    return target;
}

void initLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

}  // namespace

Mp3Source::~Mp3Source() { close(); }

// Clearing the pointer makes this repeatable: open calls it first and on its failure paths, and
// the destructor calls it again.
void Mp3Source::close() {
    if (handle_) {
        mpg123_close(handle_);
        mpg123_delete(handle_);
        handle_ = nullptr;
    }
}

bool Mp3Source::open(const std::vector<unsigned char>* bytes) {
    close();
    failed_ = false;
    if (!bytes || !startsLikeMp3(*bytes) || endsInsideAFrame(*bytes)) return false;
    initLibrary();
    int error = MPG123_OK;
    handle_ = mpg123_new(nullptr, &error);
    if (!handle_) return false;
    mpg123_param(handle_, MPG123_FLAGS,
                 MPG123_GAPLESS | MPG123_QUIET | MPG123_NO_RESYNC | MPG123_FORCE_STEREO | MPG123_NO_FRANKENSTEIN, 0);
    // Every rate the decoder knows, always as stereo 16-bit.
    mpg123_format_none(handle_);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i) mpg123_format(handle_, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);

    // Set before mpg123_open_handle, which keeps the cursor's address and may read through it at
    // once.
    cursor_.bytes = bytes;
    cursor_.pos = 0;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_replace_reader_handle(handle_, readBytes, seekBytes, nullptr) != MPG123_OK ||
        mpg123_open_handle(handle_, &cursor_) != MPG123_OK ||
        mpg123_getformat(handle_, &rate, &channels, &encoding) != MPG123_OK || channels != kStereo ||
        encoding != MPG123_ENC_SIGNED_16 || rate <= 0) {
        close();
        return false;
    }
    rate_ = int(rate);

    // A file with a length header (all LAME files) says how many frames it has;
    // counting them finds a file that was cut short.
    long accurate = 0;
    // Asked before the scan, because scanning replaces the stated count with the counted one. The
    // two are compared only when the stated count is exact: 500 stated and 480 found is refused,
    // 500 found for 480 stated is not.
    mpg123_getstate(handle_, MPG123_ACCURATE, &accurate, nullptr);
    const off_t framesStated = mpg123_framelength(handle_);
    if (mpg123_scan(handle_) != MPG123_OK) {
        close();
        return false;
    }
    const off_t framesFound = mpg123_framelength(handle_);
    if (framesFound <= 0 || (accurate && framesStated > framesFound)) {
        close();
        return false;
    }
    // The first frames must decode.
    std::int16_t probe[2 * 1152];
    // The probe moves the decoder on, so the rewind is what lets the caller's first read start at
    // frame 0.
    if (read(probe, 1152) == 0 || !rewind()) {
        close();
        return false;
    }
    return true;
}

std::size_t Mp3Source::read(std::int16_t* out, std::size_t frames) {
    if (!handle_ || failed_) return 0;
    std::size_t total = 0;
    const std::size_t frameBytes = kStereo * sizeof(std::int16_t);
    while (total < frames) {
        std::size_t done = 0;
        const int result = mpg123_read(handle_, reinterpret_cast<unsigned char*>(out + kStereo * total),
                                       (frames - total) * frameBytes, &done);
        // Counted before the result is looked at, since frames can arrive together with
        // MPG123_DONE or an error.
        total += done / frameBytes;
        if (result == MPG123_DONE) break;
        if (result == MPG123_NEW_FORMAT || result == MPG123_OK) {
            // OK without data would repeat forever; a new format without data is normal, and the
            // next call brings the frames.
            if (done == 0 && result == MPG123_OK) break;
            continue;
        }
        // Frames decoded before the error are still returned; later reads give 0 until rewind
        // clears the flag.
        failed_ = true;
        break;
    }
    return total;
}

bool Mp3Source::rewind() {
    if (!handle_) return false;
    failed_ = false;
    return mpg123_seek(handle_, 0, SEEK_SET) == 0;
}

}  // namespace fsound
