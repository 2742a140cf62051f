// Decodes an MP3 file the way the game's sound library does (libmpg123, gapless:
// the encoder delay and padding written by the encoder are dropped) and writes
// the samples as raw signed 16-bit little-endian, interleaved, to a file.
// Prints "rate channels frames" on standard output so that the checks know
// what they read. Used only by the checks of the committed sounds.
#include <cstdio>
#include <vector>

#include <mpg123.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s in.mp3 out.raw\n", argv[0]);
        return 2;
    }
    if (mpg123_init() != MPG123_OK) {
        std::fprintf(stderr, "cannot start the MP3 decoder\n");
        return 1;
    }
    int err = 0;
    mpg123_handle* mh = mpg123_new(nullptr, &err);
    if (!mh) {
        std::fprintf(stderr, "cannot make an MP3 decoder: %s\n", mpg123_plain_strerror(err));
        return 1;
    }
    mpg123_param(mh, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    mpg123_format_none(mh);
    for (long rate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
        mpg123_format(mh, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(mh, argv[1]) != MPG123_OK) {
        std::fprintf(stderr, "cannot open %s: %s\n", argv[1], mpg123_strerror(mh));
        return 1;
    }
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK) {
        std::fprintf(stderr, "%s: no audio format: %s\n", argv[1], mpg123_strerror(mh));
        return 1;
    }
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    std::vector<unsigned char> buf(1 << 16);
    long long bytes = 0;
    for (;;) {
        size_t done = 0;
        int r = mpg123_read(mh, buf.data(), buf.size(), &done);
        if (done) {
            std::fwrite(buf.data(), 1, done, out);
            bytes += static_cast<long long>(done);
        }
        if (r == MPG123_DONE) break;
        if (r == MPG123_NEW_FORMAT) continue;
        if (r != MPG123_OK) {
            std::fprintf(stderr, "%s: decoding failed: %s\n", argv[1], mpg123_strerror(mh));
            std::fclose(out);
            return 1;
        }
    }
    std::fclose(out);
    std::printf("%ld %d %lld\n", rate, channels, bytes / (2LL * channels));
    mpg123_close(mh);
    mpg123_delete(mh);
    mpg123_exit();
    return 0;
}
