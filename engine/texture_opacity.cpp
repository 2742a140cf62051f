// Which source rectangles of a texture show nothing, and which are wholly
// opaque: sprites skip quads that cannot change a pixel, and the frame queue
// (frame_queue.h) lets a quad showing an opaque rectangle hide what is under
// it. Two masks, a bit per texel, answer any rectangle with a word per 64
// texels of each row; they are built when a picture is loaded, or on the
// first question after its pixels changed, into the same storage.
#include "engine/texture.h"

namespace tessil {

namespace {
constexpr int OPAQUE = 255;
}  // namespace

void Texture::buildCoverage() {
    coverageStale_ = false;
    if (!pixels || !visible_.sized()) return;
    // The picture's own texels only: the rest of the buffer is transparent
    // unless written, and a rectangle reaching it is then not taken to be
    // opaque. Each run of texels alike is set in one go.
    visible_.clear();
    opaque_.clear();
    const int w = static_cast<int>(width);
    for (int y = 0; y < static_cast<int>(height); ++y) {
        const Color* line = pixels.get() + static_cast<std::size_t>(y) * texWidth;
        for (int x = 0; x < w;) {
            const int alpha = line[x].alpha();
            int end = x + 1;
            while (end < w && line[end].alpha() == alpha) ++end;
            if (alpha != 0) visible_.set(framequeue::Rect{x, y, end, y + 1});
            if (alpha == OPAQUE) opaque_.set(framequeue::Rect{x, y, end, y + 1});
            x = end;
        }
    }
}

bool Texture::opaqueIn(int left, int top, int right, int bottom) {
    // After a change made since the upload OpenGL shows what was uploaded,
    // which the buffer no longer tells.
    if (!opaque_.sized() || changedAfterUpload_) return false;
    if (left < 0 || top < 0 || left >= right || top >= bottom || right > static_cast<int>(width) ||
        bottom > static_cast<int>(height))
        return false;
    if (coverageStale_) buildCoverage();
    return opaque_.allSet(framequeue::Rect{left, top, right, bottom});
}

bool Texture::opaqueCore(int& left, int& top, int& right, int& bottom) {
    if (!opaque_.sized() || left < 0 || top < 0 || left >= right || top >= bottom ||
        right > static_cast<int>(texWidth) || bottom > static_cast<int>(texHeight))
        return false;
    const int midX = left + (right - left) / 2, midY = top + (bottom - top) / 2;
    if (coverageStale_) buildCoverage();
    // From the mask, which a picture that gave up its pixels still has; past
    // the picture's own texels only a written padding can be opaque.
    auto opaque = [&](int x, int y) {
        if (x < static_cast<int>(width) && y < static_cast<int>(height))
            return opaque_.allSet(framequeue::Rect{x, y, x + 1, y + 1});
        return paddingWritten_ && getPixel(x, y).alpha() == OPAQUE;
    };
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
