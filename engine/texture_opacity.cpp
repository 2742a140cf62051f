// Which source rectangles of a texture are wholly opaque: the frame queue
// (frame_queue.h) lets a quad showing such a rectangle hide what is under it.
// A table of opaque runs per texel answers any rectangle in one look-up per
// row; it is built when a picture is loaded, or on the first question after
// its pixels changed, into the same buffer.
#include "engine/texture.h"

#include <algorithm>

namespace tessil {

namespace {
constexpr unsigned MAX_RUN = 255;
constexpr int OPAQUE = 255;
}  // namespace

void Texture::buildOpaqueRuns() {
    opaqueRunsStale_ = false;
    if (!pixels) {
        opaqueRuns_.clear();
        return;
    }
    // The picture's own texels only: the rest of the buffer is never opaque
    // unless written, and a rectangle reaching it is then not taken to be.
    opaqueRuns_.resize(static_cast<std::size_t>(width) * height);
    for (std::uint32_t y = 0; y < height; ++y) {
        const Color* line = pixels.get() + static_cast<std::size_t>(y) * texWidth;
        std::uint8_t* runs = opaqueRuns_.data() + static_cast<std::size_t>(y) * width;
        unsigned run = 0;
        for (std::uint32_t x = width; x-- > 0;) {
            run = line[x].alpha() == OPAQUE ? std::min(run + 1, MAX_RUN) : 0;
            runs[x] = static_cast<std::uint8_t>(run);
        }
    }
}

bool Texture::opaqueIn(int left, int top, int right, int bottom) {
    // After a change made since the upload OpenGL shows what was uploaded,
    // which the buffer no longer tells.
    if (!pixels || changedAfterUpload_) return false;
    if (left < 0 || top < 0 || left >= right || top >= bottom || right > static_cast<int>(width) ||
        bottom > static_cast<int>(height))
        return false;
    if (opaqueRunsStale_) buildOpaqueRuns();
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* runs = opaqueRuns_.data() + static_cast<std::size_t>(y) * width;
        for (int x = left; x < right;) {
            const int run = runs[x];
            if (run == 0) return false;
            x += run;
        }
    }
    return true;
}

bool Texture::opaqueCore(int& left, int& top, int& right, int& bottom) {
    if (!pixels || left < 0 || top < 0 || left >= right || top >= bottom || right > static_cast<int>(texWidth) ||
        bottom > static_cast<int>(texHeight))
        return false;
    const int midX = left + (right - left) / 2, midY = top + (bottom - top) / 2;
    auto opaque = [&](int x, int y) { return getPixel(x, y).alpha() == OPAQUE; };
    if (!opaque(midX, midY)) return false;
    int l = midX, r = midX + 1, t = midY, b = midY + 1;
    while (l > left && opaque(l - 1, midY)) --l;
    while (r < right && opaque(r, midY)) ++r;
    while (t > top && opaque(midX, t - 1)) --t;
    while (b < bottom && opaque(midX, b)) ++b;
    if (!opaqueIn(l, t, r, b)) return false;
    left = l;
    top = t;
    right = r;
    bottom = b;
    return true;
}

}  // namespace tessil
