// Engine-internal: a bit per pixel, for the frame queue to tell which window
// pixels quads later in the frame paint (or, for its copies, which pixels
// quads left to draw may touch), and for a texture to tell which of its
// texels show something and which are opaque. Rectangles are half-open.
#pragma once

#include <cstdint>
#include <vector>

namespace tessil {
namespace framequeue {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;  // window pixels, half-open
    bool empty() const { return left >= right || top >= bottom; }
    bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    long area() const { return static_cast<long>(right - left) * (bottom - top); }
};

Rect intersection(const Rect& a, const Rect& b);

class CoverageMask {
public:
    // Sized for a window (allocates; done when the window size is first
    // known or changes, never in a frame).
    void resize(int width, int height);
    bool sized() const { return !bits_.empty(); }
    // Every bit off.
    void clear();

    bool allSet(const Rect& r) const;
    bool anySet(const Rect& r) const;
    void set(const Rect& r);
    void unset(const Rect& r);

private:
    std::vector<std::uint64_t> bits_;
    int words_ = 0;  // per row
};

}  // namespace framequeue
}  // namespace tessil
