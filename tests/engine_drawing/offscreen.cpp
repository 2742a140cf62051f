// The OSMesa context behind the pixel tests.
#include "offscreen.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <GL/osmesa.h>

#include "engine/font.h"
#include "engine/gl_api.h"
#include "engine/gl_context.h"
#include "engine/platform.h"
#include "engine/render_state.h"
#include "engine/texture.h"
#include "engine/window.h"

namespace fixtures {

// The buffer is the memory the context draws into, one Color per pixel, row after row. OSMesa
// keeps the bare pointer, so the vector must be neither resized nor freed while the context is
// current.
struct Offscreen::Context {
    OSMesaContext mesa = nullptr;
    std::vector<tessil::Color> buffer =
        std::vector<tessil::Color>(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT);
};

namespace {

void* resolve(const char* name) { return reinterpret_cast<void*>(OSMesaGetProcAddress(name)); }

// Makes `target`'s context current when the engine asks for one.
class OffscreenPlatform : public tessil::Platform {
public:
    // Both pointers are borrowed: the Offscreen that makes this object keeps and frees them.
    explicit OffscreenPlatform(OSMesaContext mesa, void* buffer) : mesa_(mesa), buffer_(buffer) {}
    tessil::Clock& clock() override { return clock_; }
    bool openWindow(const char*, int, int, bool, std::string&) override { return true; }
    bool createContext(bool, std::string& failure) override {
        if (!OSMesaMakeCurrent(mesa_, buffer_, GL_UNSIGNED_BYTE, SCREEN_WIDTH, SCREEN_HEIGHT)) {
            failure = "OSMesaMakeCurrent failed";
            return false;
        }
        // Acts on the current context, so it has to come after OSMesaMakeCurrent. With it, row y
        // counted from the top starts at index y * SCREEN_WIDTH, which at() relies on.
        OSMesaPixelStore(OSMESA_Y_UP, 0);  // first row of the buffer = top of the picture
        // loadGl hands back the names it could not resolve; the first is enough for the failure
        // message.
        const auto missing = tessil::loadGl(resolve);
        if (!missing.empty()) {
            failure = "OSMesa lacks " + missing.front();
            return false;
        }
        return true;
    }
    void swapBuffers() override {}
    void showMessageBox(const char*, const char*) override {}

private:
    OSMesaContext mesa_;
    void* buffer_;
    tessil::SteadyClock clock_;
};

}  // namespace

Offscreen::Offscreen() : context_(new Context) {
    // Blue first, as the game's windows and offscreen picture: copies from
    // the textures (stored so) are then the memory copies the game gets.
    const int attributes[] =
        {OSMESA_FORMAT, OSMESA_BGRA, OSMESA_DEPTH_BITS, 0, OSMESA_PROFILE, OSMESA_COMPAT_PROFILE, 0};
    context_->mesa = OSMesaCreateContextAttribs(attributes, nullptr);
    if (!context_->mesa) {
        delete context_;
        throw std::runtime_error("OSMesa gave no compatibility context");
    }
    OffscreenPlatform platform(context_->mesa, context_->buffer.data());
    // The platform is a local of this constructor, so it is installed just for initDrawing and
    // taken out again before the result is looked at.
    tessil::installPlatform(&platform);
    tessil::screenWidth = SCREEN_WIDTH;
    tessil::screenHeight = SCREEN_HEIGHT;
    std::string failure;
    const bool ready = tessil::initDrawing(true, &failure);
    tessil::installPlatform(nullptr);
    // A constructor that throws gets no destructor call, so the context and its memory are
    // released by hand here.
    if (!ready) {
        OSMesaDestroyContext(context_->mesa);
        delete context_;
        throw std::runtime_error("no offscreen drawing: " + failure);
    }
    clear();
}

// Held quads are sent and finished while the context is still current. The GL table then becomes
// the no-op one, so that later engine calls do not reach a destroyed context, and the buffer goes
// last, once nothing draws into it.
Offscreen::~Offscreen() {
    tessil::flushDrawing();
    tessil::gl.Finish();
    tessil::loadNoOpGl();
    tessil::resetRenderState();
    tessil::boundTexture = tessil::NO_TEXTURE;
    OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
    OSMesaDestroyContext(context_->mesa);
    delete context_;
}

void Offscreen::clear() {
    tessil::resetRenderState();
    tessil::boundTexture = tessil::NO_TEXTURE;
    tessil::gl.ClearColor(0, 0, 0, 1);
    tessil::gl.Clear(GL_COLOR_BUFFER_BIT);
    tessil::gl.Color4ub(255, 255, 255, 255);
    tessil::beginFrame();
}

// Ends the frame and returns a copy with red and blue swapped, since the context stores blue
// first: a pure red pixel reads as Color(0, 0, 255, 255) in the buffer and leaves as Color(255, 0,
// 0, 255).
std::vector<tessil::Color> Offscreen::picture() {
    tessil::finishFrame();
    tessil::gl.Finish();  // the buffer is read by the CPU, not through OpenGL
    last_ = context_->buffer;
    for (tessil::Color& c : last_) c = tessil::Color(c.blue(), c.green(), c.red(), c.alpha());
    return last_;
}

// Reads the copy kept by the latest picture(), not the live buffer. Just the combined index is
// checked, so x must stay below SCREEN_WIDTH or the pixel comes from a following row.
tessil::Color Offscreen::at(int x, int y) {
    return last_.at(static_cast<std::size_t>(y) * SCREEN_WIDTH + static_cast<std::size_t>(x));
}

namespace {

// The real table, which the counting functions forward to; they may run only while drawnWith has
// `counting` set.
tessil::GlApi passedTo;
Sent* counting = nullptr;

int inBatch = 0;  // vertices since the last glBegin

void countBegin(GLenum mode) {
    ++counting->begins;
    inBatch = 0;
    passedTo.Begin(mode);
}
void countVertex() {
    ++counting->vertices;
    // The maximum is kept up at each vertex, so glEnd needs no wrapper: batches of 4 then 8
    // vertices leave 8.
    counting->longestBatch = std::max(counting->longestBatch, ++inBatch);
}
void countVertex3d(GLdouble x, GLdouble y, GLdouble z) {
    countVertex();
    passedTo.Vertex3d(x, y, z);
}
void countVertex2i(GLint x, GLint y) {
    countVertex();
    passedTo.Vertex2i(x, y);
}
void countBlit(GLint a, GLint b, GLint c, GLint d, GLint e, GLint f, GLint g, GLint h, GLbitfield m, GLenum filter) {
    ++counting->blits;
    passedTo.BlitFramebuffer(a, b, c, d, e, f, g, h, m, filter);
}

}  // namespace

std::vector<tessil::Color> drawnWith(Offscreen& screen, bool shortcuts, const std::function<void()>& scene,
                                     Sent& sent) {
    screen.clear();
    tessil::setDrawingShortcuts(shortcuts);
    tessil::beginFrame();  // the clear may have drawn: the frame starts afresh
    // Taken after the clear, so that the setup calls are not counted.
    passedTo = tessil::gl;
    sent = Sent{};
    counting = &sent;
    tessil::gl.Begin = countBegin;
    tessil::gl.Vertex3d = countVertex3d;
    tessil::gl.Vertex2i = countVertex2i;
    tessil::gl.BlitFramebuffer = countBlit;
    scene();
    // Quads still held must go out while the counting functions are in place, or they would be
    // missing from `sent`.
    tessil::flushDrawing();
    tessil::gl = passedTo;
    counting = nullptr;
    auto picture = screen.picture();
    tessil::setDrawingShortcuts(true);
    return picture;
}

std::size_t differing(const std::vector<tessil::Color>& a, const std::vector<tessil::Color>& b) {
    // Sizes that differ give a sum above zero, so such pictures can never pass as equal: 3 and 5
    // pixels give 8.
    if (a.size() != b.size()) return a.size() + b.size();
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

}  // namespace fixtures
