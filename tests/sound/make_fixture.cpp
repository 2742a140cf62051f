// Makes the sound fixtures of the sound tests: WAV files of simple waves for
// lame to encode, and damaged copies of encoded files. Run by the build, so the
// fixtures are made here and never downloaded.
//
//   make_fixture wav OUT RATE CHANNELS FRAMES WAVE FREQ AMPLITUDE
//       WAVE is sine (right channel a quarter period later) or square.
//   make_fixture cut IN OUT PERCENT    the first PERCENT % of IN's bytes
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void put16(std::FILE* f, unsigned v) {
    std::fputc(int(v & 0xff), f);
    std::fputc(int((v >> 8) & 0xff), f);
}
void put32(std::FILE* f, unsigned v) {
    put16(f, v & 0xffff);
    put16(f, v >> 16);
}

int writeWav(const char* path, unsigned rate, unsigned channels, unsigned frames, const std::string& wave, double freq,
             double amplitude) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return 1;
    const unsigned dataBytes = frames * channels * 2;
    std::fwrite("RIFF", 1, 4, f);
    put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);
    put16(f, channels);
    put32(f, rate);
    put32(f, rate * channels * 2);
    put16(f, channels * 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, dataBytes);
    const double pi = std::acos(-1.0);
    for (unsigned i = 0; i < frames; ++i) {
        for (unsigned c = 0; c < channels; ++c) {
            const double phase = 2 * pi * freq * i / rate + (c == 1 ? pi / 2 : 0.0);
            const double v = wave == "square" ? (std::sin(phase) >= 0 ? 1.0 : -1.0) : std::sin(phase);
            put16(f, unsigned(std::int16_t(std::lround(v * amplitude))) & 0xffff);
        }
    }
    return std::fclose(f) == 0 ? 0 : 1;
}

int cut(const char* in, const char* out, long percent) {
    std::FILE* f = std::fopen(in, "rb");
    if (!f) return 1;
    std::vector<unsigned char> bytes;
    for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back((unsigned char)c);
    std::fclose(f);
    std::FILE* o = std::fopen(out, "wb");
    if (!o) return 1;
    std::fwrite(bytes.data(), 1, bytes.size() * std::size_t(percent) / 100, o);
    return std::fclose(o) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 9 && std::strcmp(argv[1], "wav") == 0) {
        return writeWav(argv[2], unsigned(std::atoi(argv[3])), unsigned(std::atoi(argv[4])),
                        unsigned(std::atoi(argv[5])), argv[6], std::atof(argv[7]), std::atof(argv[8]));
    }
    if (argc == 5 && std::strcmp(argv[1], "cut") == 0) return cut(argv[2], argv[3], std::atol(argv[4]));
    std::fprintf(stderr, "usage: %s wav OUT RATE CHANNELS FRAMES WAVE FREQ AMPLITUDE | cut IN OUT PERCENT\n", argv[0]);
    return 2;
}
