// Texture storage, loading, upload and binding.
#include "engine/texture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "engine/exceptions.h"
#include "engine/gl_api.h"
#include "engine/render_state.h"
#include "engine/render_state_quads.h"
#include "engine/system.h"
#include "engine/texture_decode.h"

namespace tessil {

std::uint32_t boundTexture = NO_TEXTURE;

namespace {
bool picturesKeepPixels = true;
}

void setPicturesKeepPixelsAfterUpload(bool keep) { picturesKeepPixels = keep; }

namespace detail {
const Texture* readyTexture = nullptr;
}

namespace {

// Longer paths are refused rather than cut: a cut path could name another
// file.
constexpr std::size_t MAX_PATH_CHARS = 1023;
constexpr std::size_t MESSAGE_CHARS = 4096;

[[noreturn]] void throwLoadError(const char* path) {
    char text[MESSAGE_CHARS];
    std::snprintf(text, sizeof text, "Image %s could not be loaded", path);
    throw LoadError(text);
}

enum class FileKind { Png, Gif, Other };

void swapRedBlue(Color* p, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t v = p[i].value();
        p[i] = Color((v & 0xFF00FF00u) | (v & 0xFFu) << 16 | (v >> 16 & 0xFFu));
    }
}

// By content, not by name: the first bytes of the file.
FileKind sniff(const char* path) {
    unsigned char head[8] = {};
    std::FILE* f = os::openFile(path, "rb");
    if (!f) return FileKind::Other;
    const std::size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    static const unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got == 8 && std::memcmp(head, PNG_SIGNATURE, 8) == 0) return FileKind::Png;
    if (got >= 6 && (std::memcmp(head, "GIF87a", 6) == 0 || std::memcmp(head, "GIF89a", 6) == 0)) return FileKind::Gif;
    return FileKind::Other;
}

// A power-of-two buffer of transparent black texels.
std::unique_ptr<Color[]> blankPixels(std::size_t count) {
    std::unique_ptr<Color[]> buffer(new (std::nothrow) Color[count]());
    if (!buffer) throw MemoryError("Failed to allocate image data");
    return buffer;
}

bool decodeFile(const char* path, DecodedPicture& picture) {
    switch (sniff(path)) {
    case FileKind::Png: return decodePng(path, picture);
    case FileKind::Gif: return decodeGif(path, picture);
    case FileKind::Other: break;
    }
    return false;
}

}  // namespace

void PixelFormat::throwUnsupported() { throw ArgumentError("Unsupported format"); }

std::uint32_t nextPowerOfTwo(std::uint32_t n) {
    if (n == 0) return 0;
    std::uint32_t p = 1;
    while (p < n && p != 0x80000000u) p <<= 1;
    return p < n ? 0 : p;  // no 32-bit power of two above 2^31
}

Texture::Texture() : format(defaultPixelFormat) {}

Texture::~Texture() {
    release();
    if (detail::readyTexture == this) detail::readyTexture = nullptr;
}

void Texture::allocate(std::uint32_t w, std::uint32_t h, const PixelFormat& f) {
    width = w;
    height = h;
    texWidth = nextPowerOfTwo(w);
    texHeight = nextPowerOfTwo(h);
    format = f;
    textureName = NO_TEXTURE;
    repeat = false;
    smooth = false;
    pixels.reset();
    visible_ = {};
    opaque_ = {};
    coverageStale_ = true;
    asInFile_ = false;
    changedAfterUpload_ = false;
    paddingWritten_ = false;
    if (w == 0 || h == 0) return;
    // Only 32-bit pixels are ever stored; a Color per texel.
    const std::uint64_t count = static_cast<std::uint64_t>(texWidth) * texHeight;
    if (texWidth == 0 || texHeight == 0 || count > (std::uint64_t{1} << 28))
        throw MemoryError("Failed to allocate image data");
    pixels = blankPixels(static_cast<std::size_t>(count));
    // Both masks cover the picture's own width x height: the rest of the
    // buffer stays transparent unless written (paddingWritten_).
    try {
        visible_.resize(static_cast<int>(width), static_cast<int>(height));
        opaque_.resize(static_cast<int>(width), static_cast<int>(height));
    } catch (const std::bad_alloc&) {
        pixels.reset();
        throw MemoryError("Failed to allocate image data");
    }
}

void Texture::create(std::uint32_t w, std::uint32_t h, const PixelFormat& f) {
    release();
    borrowed = false;
    textureName = NO_TEXTURE;
    allocate(w, h, f);
}

void Texture::loadPixels(const char* path, Color colorKey) {
    if (!path) throwLoadError("(null)");
    if (std::strlen(path) > MAX_PATH_CHARS) throwLoadError(path);
    DecodedPicture picture;
    if (!decodeFile(path, picture)) throwLoadError(path);

    release();
    width = height = 0;
    borrowed = false;
    textureName = NO_TEXTURE;
    allocate(picture.width, picture.height, defaultPixelFormat);
    if (!pixels) return;
    copyIn(picture.pixels, colorKey);
    sourcePath_ = path;
    sourceKey_ = colorKey;
    asInFile_ = true;
    buildCoverage();  // now, while loading, rather than in a frame
}

void Texture::copyIn(const std::vector<Color>& picture, Color colorKey) {
    const Color* source = picture.data();
    for (std::uint32_t y = 0; y < height; ++y) {
        Color* row = pixels.get() + static_cast<std::size_t>(y) * texWidth;
        for (std::uint32_t x = 0; x < width; ++x) {
            const Color c = *source++;
            row[x] = c == colorKey ? Color(0u) : c;
        }
    }
}

void Texture::readPixelsAgain() {
    if (pixels || !asInFile_) return;
    DecodedPicture picture;
    if (!decodeFile(sourcePath_.c_str(), picture) || picture.width != width || picture.height != height)
        throwLoadError(sourcePath_.c_str());
    pixels = blankPixels(static_cast<std::size_t>(texWidth) * texHeight);
    copyIn(picture.pixels, sourceKey_);
    // The file may have changed since: the masks are made again from what
    // it holds now, into their own storage.
    coverageStale_ = true;
}

void Texture::setPixel(int x, int y, Color c) {
    readPixelsAgain();
    asInFile_ = false;
    pixels[static_cast<std::size_t>(y) * texWidth + static_cast<std::size_t>(x)] = c;
    if (textureName != NO_TEXTURE) changedAfterUpload_ = true;
    if (static_cast<std::uint32_t>(x) >= width || static_cast<std::uint32_t>(y) >= height) paddingWritten_ = true;
    coverageStale_ = true;
}

Color Texture::getPixel(int x, int y) const {
    // Only a picture read from a file gives up its pixels; reading them back
    // is not a change the caller can see.
    const_cast<Texture*>(this)->readPixelsAgain();
    return pixels[static_cast<std::size_t>(y) * texWidth + static_cast<std::size_t>(x)];
}

bool Texture::nameIsCurrent() const { return textureName != NO_TEXTURE && uploadGeneration_ == glContextGeneration(); }

void Texture::upload() {
    flushDrawing();
    if (textureName == NO_TEXTURE) {
        GLuint name = 0;
        gl.GenTextures(1, &name);
        textureName = name;
        uploadGeneration_ = glContextGeneration();
    }
    gl.BindTexture(GL_TEXTURE_2D, textureName);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Stored blue first, as windows on X11 and the offscreen context keep
    // their pixels: a framebuffer blit from the texture is then a memory copy
    // on llvmpipe; between two orders it is a shaded quad, which on a GLX
    // window with Mesa's default threads made frames several times slower.
    // The unsized format lets Mesa keep the order it is given; the pixels
    // are turned round for the upload and back, so it allocates nothing.
    readPixelsAgain();
    const std::size_t count = static_cast<std::size_t>(texWidth) * texHeight;
    swapRedBlue(pixels.get(), count);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(texWidth), static_cast<GLsizei>(texHeight), 0,
                  GL_BGRA, GL_UNSIGNED_BYTE, pixels.get());
    // Over the no-op table nothing holds them but this buffer. The masks
    // stay, made first if a question is pending (alpha is where it was).
    if (!picturesKeepPixels && asInFile_ && !glDrawsNothing()) {
        if (coverageStale_) buildCoverage();
        pixels.reset();
    } else {
        swapRedBlue(pixels.get(), count);
    }
}

void Texture::bindFully() {
    followGlContext();
    if (!nameIsCurrent()) {
        textureName = NO_TEXTURE;  // made in a context that is gone
        changedAfterUpload_ = false;
        upload();
    }
    // Without the shortcuts no quad is ever held and no run left open, so
    // over the no-op table with texturing on a switch of texture is only its
    // record: sprites and text take turns in the enemies' pass, a hundred
    // times a frame.
    if (drawsNothing() && renderState().texturing) {
        boundTexture = textureName;
        detail::readyTexture = this;
        return;
    }
    setTexturing(true);
    if (textureName != boundTexture) {
        flushDrawing();
        if (!glDrawsNothing()) {
            gl.BindTexture(GL_TEXTURE_2D, textureName);
            gl.MatrixMode(GL_TEXTURE);
            gl.LoadIdentity();
            gl.Scaled(1.0 / texWidth, 1.0 / texHeight, 1);
            gl.MatrixMode(GL_MODELVIEW);
        }
        boundTexture = textureName;
    }
    detail::readyTexture = this;
}

void Texture::release() {
    if (detail::readyTexture == this) detail::readyTexture = nullptr;
    if (borrowed) return;
    flushDrawing();  // held quads may show this texture, in any context
    releaseFramebuffer();
    if (nameIsCurrent()) {
        const GLuint name = textureName;
        gl.DeleteTextures(1, &name);
        // OpenGL may hand the name out again; a new texture under it must
        // still get its own bind and texture matrix.
        if (boundTexture == textureName) boundTexture = NO_TEXTURE;
    }
    pixels.reset();
    visible_ = {};
    opaque_ = {};
    coverageStale_ = true;
    asInFile_ = false;
    textureName = NO_TEXTURE;
    changedAfterUpload_ = false;
}

bool Texture::transparentIn(double left, double top, double right, double bottom, bool exact) {
    // What OpenGL shows after a change made since the upload is not what the
    // buffer holds; and repeating textures sample anywhere.
    if (!visible_.sized() || repeat || changedAfterUpload_) return false;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const double margin = exact ? 0 : 1;
    double l = std::floor(left) - margin, t = std::floor(top) - margin;
    double r = std::ceil(right) + margin, b = std::ceil(bottom) + margin;
    if (!std::isfinite(l) || !std::isfinite(t) || !std::isfinite(r) || !std::isfinite(b)) return false;
    // Clamped sampling reads the edge texels for coordinates outside.
    const double w = texWidth, h = texHeight;
    l = std::min(std::max(l, 0.0), w - 1);
    t = std::min(std::max(t, 0.0), h - 1);
    r = std::min(std::max(r, l + 1), w);
    b = std::min(std::max(b, t + 1), h);
    const auto x0 = static_cast<std::uint32_t>(l), y0 = static_cast<std::uint32_t>(t);
    const auto x1 = static_cast<std::uint32_t>(r), y1 = static_cast<std::uint32_t>(b);

    if (paddingWritten_) {
        // Rare (a picture drawn on past its size): the texels themselves.
        for (std::uint32_t y = y0; y < y1; ++y)
            for (std::uint32_t x = x0; x < x1; ++x)
                if (pixels[static_cast<std::size_t>(y) * texWidth + x].alpha() != 0) return false;
        return true;
    }
    // Past the picture's own width and height the buffer is transparent.
    if (x0 >= width || y0 >= height) return true;
    const std::uint32_t cx1 = std::min(x1, width), cy1 = std::min(y1, height);
    if (coverageStale_) buildCoverage();
    return !visible_.anySet(
        framequeue::Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(cx1), static_cast<int>(cy1)});
}

}  // namespace tessil
