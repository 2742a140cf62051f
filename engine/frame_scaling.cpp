// The CPU scaling of engine/frame_scaling.h. A whole factor writes each
// scaled row once, straight into the window's pixels, and copies it k - 1
// times. Sharp scaling precomputes, for every column and row of the output,
// the two frame pixels it falls between in the nearest-neighbour enlargement
// and their weights; each frame row is scaled across once, and an output row
// blends two of those only where its two rows differ.
#include "engine/frame_scaling.h"

#include <algorithm>
#include <cstring>

namespace tessil {

namespace {

std::uint32_t blend(std::uint32_t a, std::uint32_t b, int weight) {
    const std::uint32_t rb = ((a & 0xFF00FFu) * (256 - weight) + (b & 0xFF00FFu) * weight) >> 8;
    const std::uint32_t g = ((a & 0xFF00u) * (256 - weight) + (b & 0xFF00u) * weight) >> 8;
    return (rb & 0xFF00FFu) | (g & 0xFF00u);
}

// One frame row as k copies of each pixel; k known at compile time for the
// usual factors so that the loop vectorises.
template <int K>
void widen(const std::uint32_t* __restrict in, int count, std::uint32_t* __restrict out) {
    for (int x = 0; x < count; ++x) {
        const std::uint32_t word = windowWord(in[x]);
        for (int i = 0; i < K; ++i) out[K * x + i] = word;
    }
}

void widen(const std::uint32_t* in, int count, int k, std::uint32_t* out) {
    switch (k) {
    case 1: return widen<1>(in, count, out);
    case 2: return widen<2>(in, count, out);
    case 3: return widen<3>(in, count, out);
    case 4: return widen<4>(in, count, out);
    default:
        for (int x = 0; x < count; ++x) {
            const std::uint32_t word = windowWord(in[x]);
            for (int i = 0; i < k; ++i) *out++ = word;
        }
    }
}

}  // namespace

void FrameScaler::prepareTaps(int frameSize, int factor, int size, std::vector<Tap>& taps) {
    taps.resize(static_cast<std::size_t>(std::max(size, 0)));
    const double enlarged = double(frameSize) * factor;
    for (int i = 0; i < size; ++i) {
        // The output pixel's centre in the enlarged picture, as a smooth blit samples it.
        double u = (i + 0.5) * enlarged / size - 0.5;
        u = std::clamp(u, 0.0, enlarged - 1);
        const int left = static_cast<int>(u);
        const int right = std::min(left + 1, static_cast<int>(enlarged) - 1);
        Tap tap{left / factor, right / factor, static_cast<int>((u - left) * 256)};
        if (tap.first == tap.second) tap.weight = 0;
        taps[static_cast<std::size_t>(i)] = tap;
    }
}

void FrameScaler::scale(const std::uint32_t* frame, int frameWidth, int frameHeight, const FrameLayout& layout,
                        std::uint32_t* out, int outputWidth, int outputHeight, int stride) {
    // The part of the layout inside the output (a window smaller than the frame cuts it).
    const int x0 = std::max(0, layout.x), x1 = std::min(outputWidth, layout.x + layout.width);
    const int y0 = std::max(0, layout.y), y1 = std::min(outputHeight, layout.y + layout.height);
    if (x0 >= x1 || y0 >= y1) return;
    const auto source = [&](int row) { return frame + static_cast<std::size_t>(frameHeight - 1 - row) * frameWidth; };
    const auto line = [&](int y) { return out + static_cast<std::size_t>(y) * stride; };
    const std::size_t span = static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t);

    if (!layout.smooth) {
        const int k = layout.factor;
        const bool inside = x0 == layout.x && x1 == layout.x + layout.width;
        row_.resize(static_cast<std::size_t>(layout.width));
        for (int fy = (y0 - layout.y) / k; fy < frameHeight; ++fy) {
            const int top = std::max(layout.y + fy * k, y0), bottom = std::min(layout.y + fy * k + k, y1);
            if (top >= y1) break;
            if (inside) {
                widen(source(fy), frameWidth, k, line(top) + x0);
            } else {
                widen(source(fy), frameWidth, k, row_.data());
                std::memcpy(line(top) + x0, row_.data() + (x0 - layout.x), span);
            }
            for (int y = top + 1; y < bottom; ++y) std::memcpy(line(y) + x0, line(top) + x0, span);
        }
        return;
    }

    if (tapsFrameWidth_ != frameWidth || tapsFor_.width != layout.width || tapsFor_.height != layout.height ||
        tapsFor_.factor != layout.factor) {
        prepareTaps(frameWidth, layout.factor, layout.width, columns_);
        prepareTaps(frameHeight, layout.factor, layout.height, rows_);
        tapsFor_ = layout;
        tapsFrameWidth_ = frameWidth;
    }
    // Two frame rows scaled across, kept while the output rows still use them.
    const std::size_t width = static_cast<std::size_t>(layout.width);
    row_.resize(2 * width);
    int cached[2] = {-1, -1};
    const auto across = [&](int frameRow) -> const std::uint32_t* {
        for (int i = 0; i < 2; ++i)
            if (cached[i] == frameRow) return row_.data() + i * width;
        const int slot = cached[0] < cached[1] ? 0 : 1;  // rows go down: drop the upper one
        cached[slot] = frameRow;
        std::uint32_t* scaled = row_.data() + slot * width;
        const std::uint32_t* in = source(frameRow);
        for (std::size_t x = 0; x < width; ++x) {
            const Tap& t = columns_[x];
            const std::uint32_t a = windowWord(in[t.first]);
            scaled[x] = t.weight == 0 ? a : blend(a, windowWord(in[t.second]), t.weight);
        }
        return scaled;
    };
    for (int y = y0; y < y1; ++y) {
        const Tap& t = rows_[static_cast<std::size_t>(y - layout.y)];
        const std::uint32_t* upper = across(t.first) + (x0 - layout.x);
        std::uint32_t* target = line(y) + x0;
        if (t.weight == 0) {
            std::memcpy(target, upper, span);
            continue;
        }
        const std::uint32_t* lower = across(t.second) + (x0 - layout.x);
        for (int x = 0; x < x1 - x0; ++x) target[x] = blend(upper[x], lower[x], t.weight);
    }
}

}  // namespace tessil
