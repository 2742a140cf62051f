// The offscreen context. Its buffer is kept top row first (the window's
// order), so a picture is read with one copy; and blue first, as a window's
// on X11, so that the textures (stored so) are copied into it by memory
// copies; the picture read is turned back to red first.
#include "engine/headless/offscreen.h"

#include <utility>

#include <GL/osmesa.h>

#include "engine/gl_api.h"

namespace tessil::headless::offscreen {

namespace {

constexpr int kBytesPerPixel = 4;

OSMesaContext context = nullptr;
std::vector<std::uint8_t> buffer;
int pictureWidth = 0;
int pictureHeight = 0;

void* resolve(const char* name) { return reinterpret_cast<void*>(OSMesaGetProcAddress(name)); }

}  // namespace

bool open(int width, int height, std::string& failure) {
    close();
    if (width <= 0 || height <= 0) {
        failure = "The picture has no pixels";
        return false;
    }
    context = OSMesaCreateContextExt(OSMESA_BGRA, 0, 0, 0, nullptr);
    if (context == nullptr) {
        failure = "OSMesaCreateContextExt failed";
        return false;
    }
    buffer.assign(static_cast<std::size_t>(width) * height * kBytesPerPixel, 0);
    if (!OSMesaMakeCurrent(context, buffer.data(), GL_UNSIGNED_BYTE, width, height)) {
        failure = "OSMesaMakeCurrent failed";
        close();
        return false;
    }
    OSMesaPixelStore(OSMESA_Y_UP, 0);
    pictureWidth = width;
    pictureHeight = height;

    std::vector<std::string> missing = loadGl(resolve);
    if (!missing.empty()) {
        failure = "OpenGL function missing: " + missing.front();
        close();
        return false;
    }
    return true;
}

void close() {
    if (context != nullptr) {
        OSMesaMakeCurrent(nullptr, nullptr, GL_UNSIGNED_BYTE, 0, 0);
        OSMesaDestroyContext(context);
        context = nullptr;
    }
    loadNoOpGl();
    buffer.clear();
    pictureWidth = pictureHeight = 0;
}

void finish() {
    if (context != nullptr) gl.Finish();
}

std::vector<std::uint8_t> pixels() {
    if (context == nullptr) return {};
    gl.Finish();
    std::vector<std::uint8_t> picture = buffer;
    for (std::size_t i = 0; i + kBytesPerPixel <= picture.size(); i += kBytesPerPixel)
        std::swap(picture[i], picture[i + 2]);
    return picture;
}

}  // namespace tessil::headless::offscreen
