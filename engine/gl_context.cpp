// The context's set-up and the frame operations, in OpenGL 1.1 through the
// engine's GL table. The platform makes the context; everything after that
// is the same for the real window and the offscreen one, so the headless
// pictures match the window's.
#include "engine/gl_context.h"

#include "engine/gl_api.h"
#include "engine/platform.h"
#include "engine/render_state.h"
#include "engine/window.h"

namespace tessil {

namespace {

bool doubleBufferedFrames = true;

// Shifts the projection by a thousandth of a pixel so that integer vertex
// positions fall on pixel centres the same way on every rasteriser.
constexpr float kPixelNudge = 0.001f;
constexpr double kNear = 1.0;
constexpr double kFar = -1.0;

}  // namespace

bool initDrawing(bool doubleBuffered, std::string* failure) {
    std::string why;
    if (!platform().createContext(doubleBuffered, why)) {
        if (failure != nullptr) *failure = why;
        return false;
    }

    gl.Viewport(0, 0, screenWidth, screenHeight);

    gl.MatrixMode(GL_PROJECTION);
    gl.LoadIdentity();
    gl.Ortho(0, screenWidth, screenHeight, 0, kNear, kFar);
    gl.Translatef(kPixelNudge, kPixelNudge, 0);

    gl.MatrixMode(GL_MODELVIEW);
    gl.LoadIdentity();

    // The only clear of the run: every frame of the game covers the window.
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT);

    gl.Color4ub(255, 255, 255, 255);
    gl.ShadeModel(GL_SMOOTH);

    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl.Enable(GL_BLEND);

    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    if (!doubleBuffered) {
        gl.ReadBuffer(GL_FRONT);
        gl.DrawBuffer(GL_FRONT);
    }
    doubleBufferedFrames = doubleBuffered;

    gl.Finish();
    return true;
}

void beginFrame() { resetModelView(); }

// The sprites may leave their last glBegin open; close it before the frame
// is finished and shown.
void finishFrame() {
    flushDrawing();
    gl.Flush();
}

void presentFrame() {
    flushDrawing();
    if (doubleBufferedFrames)
        platform().swapBuffers();
    else
        gl.Finish();
}

}  // namespace tessil
