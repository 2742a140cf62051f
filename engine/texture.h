// A picture's pixels and its OpenGL texture. The buffer is rounded up to
// powers of two in each direction with the picture in the top-left corner, so
// any picture size works with OpenGL 1.1, and binding loads a texture matrix
// that divides by the texture size, so that texture coordinates are texels.
// Image (image.h) adds the drawing attributes; the font atlas is a bare
// Texture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/coverage_mask.h"

namespace tessil {

class PixelFormat {
public:
    static constexpr int RGBA8888 = 8888;
    static constexpr int RGBA5551 = 5551;

    // Any code but the two above throws ArgumentError "Unsupported format".
    constexpr explicit PixelFormat(int code) : code_(code) {
        if (code != RGBA8888 && code != RGBA5551) throwUnsupported();
    }
    constexpr int code() const { return code_; }
    constexpr int bytesPerPixel() const { return code_ == RGBA8888 ? 4 : 2; }

private:
    [[noreturn]] static void throwUnsupported();
    int code_;
};

// Every picture is created in it: 32-bit Colors. Constant-initialised, so the
// font built during static initialisation can use it.
inline constexpr PixelFormat defaultPixelFormat{PixelFormat::RGBA8888};

// 0 for 0, n for a power of two, else the next power of two above n.
std::uint32_t nextPowerOfTwo(std::uint32_t n);

constexpr std::uint32_t NO_TEXTURE = 0xFFFFFFFFu;

// The texture name Texture::bind bound last (NO_TEXTURE at start).
extern std::uint32_t boundTexture;

// Whether a picture read from a file keeps its pixels once OpenGL holds them
// (the default), or gives them up and reads its file again when they are
// needed once more: for another context, getPixel or setPixel. A platform
// whose one context lasts the whole run turns keeping off, so that the
// pixels are held once, by OpenGL, instead of twice. A picture changed since
// it was read always keeps its pixels; a file that cannot be read again then
// throws the LoadError of a picture that cannot be loaded.
void setPicturesKeepPixelsAfterUpload(bool keep);

class Texture;
namespace detail {
// The texture whose bind would change nothing (bound, texturing on, in the
// current context), or null. Set by Texture::bind, cleared by whatever could
// change one of the three: sprites bind hundreds of times a frame.
extern const Texture* readyTexture;
}  // namespace detail

class Texture {
public:
    Texture();
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A blank (transparent black) texture.
    void create(std::uint32_t width, std::uint32_t height, const PixelFormat& format);
    // Replaces the content with the PNG or GIF picture at path (relative to
    // the working directory). Pixels equal to colorKey (all 32 bits) become 0.
    // Throws LoadError "Image <path> could not be loaded" and keeps nothing
    // when the file is missing, cut short or not a picture.
    void loadPixels(const char* path, Color colorKey);

    // No bounds are tested: 0 <= x < texWidth, 0 <= y < texHeight. A picture
    // that gave up its pixels reads its file again first.
    void setPixel(int x, int y, Color c);
    Color getPixel(int x, int y) const;

    // Uploads on first use, switches texturing on, binds and loads the texel
    // texture matrix unless this texture is already the bound one.
    void bind() {
        if (detail::readyTexture == this && textureName != NO_TEXTURE && textureName == boundTexture) return;
        bindFully();
    }
    void release();

    // True when every texel OpenGL may sample for the source rectangle
    // [left, right) x [top, bottom) has alpha 0, so a quad showing it cannot
    // change a pixel. `exact` says the rectangle is sampled texel for pixel at
    // whole-pixel positions; otherwise one texel of margin is included.
    bool transparentIn(double left, double top, double right, double bottom, bool exact);
    // True when every texel of [left, right) x [top, bottom) has alpha 255
    // in what OpenGL holds, so a quad showing them texel for pixel hides
    // whatever was under it (texture_opacity.cpp).
    bool opaqueIn(int left, int top, int right, int bottom);
    // Narrows the rectangle to the opaque run through its middle row and the
    // one through its middle column; true when what is left is non-empty and
    // wholly opaque (a frame with a soft or clear border but opaque inside).
    bool opaqueCore(int& left, int& top, int& right, int& bottom);
    // Uploaded to the current context: binding it sends nothing but the bind.
    bool uploadedHere() const { return nameIsCurrent(); }
    // Binds a framebuffer that reads this texture to GL_READ_FRAMEBUFFER,
    // made on first use (texture_blit.cpp); false, with nothing bound, when
    // the context cannot blit or the framebuffer would not be complete.
    bool bindForReading();

    std::uint32_t texWidth = 0;
    std::uint32_t texHeight = 0;
    PixelFormat format;
    std::unique_ptr<Color[]> pixels;
    std::uint32_t textureName = NO_TEXTURE;
    bool smooth = false;
    bool repeat = false;
    bool borrowed = false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

protected:
    void allocate(std::uint32_t width, std::uint32_t height, const PixelFormat& format);
    void upload();

private:
    // transparentIn and opaqueIn answer from two masks over the picture's own
    // width x height, a bit per texel: alpha above 0, and alpha 255. A
    // rectangle costs a look at a word per 64 texels of each of its rows.
    // The storage comes with the pixels, so a frame of play never allocates;
    // both are made again on the first question after a pixel changed.
    framequeue::CoverageMask visible_;
    framequeue::CoverageMask opaque_;
    bool coverageStale_ = true;
    void buildCoverage();
    // The file the pixels were read from, while they are still what it gave
    // (setPixel ends that): the pixels can then be given up once uploaded
    // (setPicturesKeepPixelsAfterUpload) and read again.
    std::string sourcePath_;
    Color sourceKey_{0u};
    bool asInFile_ = false;
    void copyIn(const std::vector<Color>& picture, Color colorKey);
    void readPixelsAgain();
    bool changedAfterUpload_ = false;
    // A texel past width x height was written: the masks, which cover only
    // the picture's own texels, no longer tell all; transparentIn then scans
    // and opaqueIn answers no past them (texture_opacity.cpp).
    bool paddingWritten_ = false;
    // The GL table generation the texture name belongs to: a name from
    // another context is never bound or deleted, the buffer is uploaded anew.
    unsigned uploadGeneration_ = 0;
    bool nameIsCurrent() const;
    // The framebuffer bindForReading made, in the context of generation
    // framebufferGeneration_; refused_ when that context would not take it.
    std::uint32_t readFramebuffer_ = 0;
    unsigned framebufferGeneration_ = 0;
    bool framebufferRefused_ = false;
    void releaseFramebuffer();
    void bindFully();
};

}  // namespace tessil
