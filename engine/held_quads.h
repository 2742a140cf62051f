// Engine-internal: the quads the frame queue holds (frame_queue.h), shared by
// its parts: holding them (frame_queue.cpp), deciding which are hidden or cut
// (quad_fates.cpp), copying the opaque ones by blits (quad_copies.cpp) and
// sending the rest (quad_sending.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/color.h"
#include "engine/coverage_mask.h"
#include "engine/frame_queue.h"

namespace tessil {

class Texture;

namespace framequeue {

// Cutting a quad costs OpenGL a quad per piece; only quads this large (in
// pixels) are cut, smaller ones are drawn whole or dropped whole.
constexpr long SPLIT_AREA = 8192;

enum class Kind : std::uint8_t { Sprite, Glyph };
enum class Fate : std::uint8_t { Whole, Dropped, Pieces, Copied };

struct Entry {
    Texture* texture;
    Corner corners[4];
    Color colour, after;
    Kind kind;
    bool replace;
    bool cover;       // leaves the pixels of coverage independent of what was under them
    bool opaque;      // the whole quad does: drawn as well without blending
    bool splittable;  // exact, unturned, unflipped, nearest texels
    Rect reach;       // the window pixels it may touch
    Rect coverage;    // the window pixels it hides, when a cover
    Fate fate;
    std::size_t firstPiece, pieces;
};

// The frame's held quads in the order drawn, the pieces some are cut into,
// and what they are drawn under. Fixed size: a frame never allocates.
struct HeldQuads {
    Entry entries[CAPACITY];
    std::size_t count = 0;
    Rect pieceRects[PIECE_CAPACITY];
    std::size_t piecesUsed = 0;
    bool anyCover = false;
    int windowW = 0, windowH = 0;
    double mvSx = 1, mvSy = 1, mvTx = 0, mvTy = 0;  // the model-view of the held quads

    // Keeps of entry e the pieces of its reach around `inside` (a rectangle
    // within it), for room of four pieces: false, and nothing changed, without.
    bool keepAround(Entry& e, const Rect& inside);
};

// Gives every held quad its fate: dropped where quads held later paint all
// its pixels, cut to the cells they leave clear, else whole. True when covers
// count (the blend mode lets them hide what is under them); the mask is left
// as the fates made it.
bool decideFates(HeldQuads& held, CoverageMask& mask);

// Copies by framebuffer blits, ahead of everything else of the frame, the
// held quads that can be copied (quad_copies.cpp); they become Copied.
void copyFirst(HeldQuads& held, CoverageMask& mask);

// The colour OpenGL has, as far as the engine knows.
struct KnownColour {
    Color colour{0u};
    bool known = false;
};

// Sends the quads left to draw, those of one texture together where no
// quad between them is in the way; `colour` is what OpenGL has before, and
// after. blendingOn: GL_BLEND is on and the quads blend by alpha.
void sendLeft(const HeldQuads& held, bool blendingOn, KnownColour& colour);
// Sends a colour, recording it.
void sendColour(Color c, KnownColour& colour);

}  // namespace framequeue
}  // namespace tessil
