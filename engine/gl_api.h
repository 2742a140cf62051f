// The one table of OpenGL 1.1 entry points that the whole engine draws through.
//
// The game links the system's libGL while the headless side takes its
// functions from OSMesa, and both libraries export the same gl* symbols, so no
// engine file calls a gl* function by name: each call goes through
// `tessil::gl`, e.g. `gl.Begin(GL_QUADS)`. The backend fills the table once its
// context exists (`loadGl` with the context's resolver); until then every
// entry is a harmless no-op, so drawing calls made before the window exists
// (the game sets its colour before `createWindow`) do nothing, as they would
// on a thread without a current context. Tests swap in the recording table of
// `tessil_glrecorder`, and the fast headless simulator keeps the no-ops.
#pragma once

#include <string>
#include <vector>

// mingw-w64's gl.h includes all of windows.h unless these two are known; its
// macros (VK_LEFT...) would then clash with the engine's own names.
#if defined(_WIN32) && !defined(APIENTRY)
#define APIENTRY __stdcall
#endif
#if defined(_WIN32) && !defined(WINGDIAPI)
#define WINGDIAPI __declspec(dllimport)
#endif
#include <GL/gl.h>
#include <GL/glext.h>

namespace tessil {

// X(name, return type, parameter types). The list is the subset of OpenGL 1.1
// that the engine, its backends and its tests use, and the blit below; adding an entry here is
// all it takes to make it available through every kind of table.
#define TESSIL_GL_FUNCTIONS(X)                                                                          \
    X(Begin, void, (GLenum))                                                                            \
    X(End, void, ())                                                                                    \
    X(Vertex2d, void, (GLdouble, GLdouble))                                                             \
    X(Vertex2i, void, (GLint, GLint))                                                                   \
    X(Vertex3d, void, (GLdouble, GLdouble, GLdouble))                                                   \
    X(TexCoord2d, void, (GLdouble, GLdouble))                                                           \
    X(TexCoord2i, void, (GLint, GLint))                                                                 \
    X(Color4ub, void, (GLubyte, GLubyte, GLubyte, GLubyte))                                             \
    X(Color4f, void, (GLfloat, GLfloat, GLfloat, GLfloat))                                              \
    X(Enable, void, (GLenum))                                                                           \
    X(Disable, void, (GLenum))                                                                          \
    X(IsEnabled, GLboolean, (GLenum))                                                                   \
    X(BlendFunc, void, (GLenum, GLenum))                                                                \
    X(MatrixMode, void, (GLenum))                                                                       \
    X(LoadIdentity, void, ())                                                                           \
    X(PushMatrix, void, ())                                                                             \
    X(PopMatrix, void, ())                                                                              \
    X(Translated, void, (GLdouble, GLdouble, GLdouble))                                                 \
    X(Translatef, void, (GLfloat, GLfloat, GLfloat))                                                    \
    X(Scaled, void, (GLdouble, GLdouble, GLdouble))                                                     \
    X(Ortho, void, (GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble))                        \
    X(Viewport, void, (GLint, GLint, GLsizei, GLsizei))                                                 \
    X(ClearColor, void, (GLfloat, GLfloat, GLfloat, GLfloat))                                           \
    X(Clear, void, (GLbitfield))                                                                        \
    X(Scissor, void, (GLint, GLint, GLsizei, GLsizei))                                                  \
    X(ShadeModel, void, (GLenum))                                                                       \
    X(PointSize, void, (GLfloat))                                                                       \
    X(ReadBuffer, void, (GLenum))                                                                       \
    X(DrawBuffer, void, (GLenum))                                                                       \
    X(Finish, void, ())                                                                                 \
    X(Flush, void, ())                                                                                  \
    X(PixelStorei, void, (GLenum, GLint))                                                               \
    X(ReadPixels, void, (GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, GLvoid*))                      \
    X(GenTextures, void, (GLsizei, GLuint*))                                                            \
    X(DeleteTextures, void, (GLsizei, const GLuint*))                                                   \
    X(BindTexture, void, (GLenum, GLuint))                                                              \
    X(TexParameteri, void, (GLenum, GLenum, GLint))                                                     \
    X(TexEnvi, void, (GLenum, GLenum, GLint))                                                           \
    X(TexImage2D, void, (GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const GLvoid*)) \
    X(GetError, GLenum, ())                                                                             \
    X(GetIntegerv, void, (GLenum, GLint*))                                                              \
    X(GetFloatv, void, (GLenum, GLfloat*))                                                              \
    X(GetDoublev, void, (GLenum, GLdouble*))                                                            \
    X(GetString, const GLubyte*, (GLenum))                                                              \
    TESSIL_GL_BLIT_FUNCTIONS(X)

// The framebuffer blit of OpenGL 3.0, which the engine uses when it is there
// (glCanBlit) and does without when it is not: loadGl does not count these
// as missing.
#define TESSIL_GL_BLIT_FUNCTIONS(X)                                        \
    X(GenFramebuffers, void, (GLsizei, GLuint*))                           \
    X(DeleteFramebuffers, void, (GLsizei, const GLuint*))                  \
    X(BindFramebuffer, void, (GLenum, GLuint))                             \
    X(FramebufferTexture2D, void, (GLenum, GLenum, GLenum, GLuint, GLint)) \
    X(CheckFramebufferStatus, GLenum, (GLenum))                            \
    X(BlitFramebuffer, void, (GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum))

struct GlApi {
#define TESSIL_GL_MEMBER(name, ret, params) ret(*name) params;
    TESSIL_GL_FUNCTIONS(TESSIL_GL_MEMBER)
#undef TESSIL_GL_MEMBER
};

// The table every engine file calls. Starts as `noOpGl()`.
extern GlApi gl;

// Looks a GL function up by its full name ("glBegin"); returns null when the
// name is unknown. SDL_GL_GetProcAddress has this shape; OSMesaGetProcAddress
// needs a one-line lambda that casts its result.
using GlResolver = void* (*)(const char* name);

// Fills `gl` through the resolver. Entries the resolver does not know are set
// to no-ops and their names returned, so the caller can refuse to go on.
std::vector<std::string> loadGl(GlResolver resolve);

// A table whose every entry does nothing. GenTextures still hands out distinct
// names (1, 2, 3, ...) so that texture bookkeeping behaves as with a real
// context; queries give 0 and GetString gives "".
GlApi noOpGl();

// Puts the no-op table in place (the fast headless simulator draws nothing).
void loadNoOpGl();

namespace detail {
extern bool noOpGlLoaded;
}  // namespace detail
// True from loadNoOpGl until another table is put in place (loadGl or
// glContextChanged): every GL call then does nothing, so the drawing files
// may leave out the work that only feeds OpenGL.
inline bool glDrawsNothing() { return detail::noOpGlLoaded; }

// Counts the tables put in place. Whoever replaces `gl` by other means (a
// test's recording table) calls glContextChanged; the engine then forgets
// what it believed about the old context (bound texture, texturing switch,
// texture names) instead of trusting names that belong to another context.
void glContextChanged();
namespace detail {
extern unsigned contextGeneration;
}  // namespace detail
inline unsigned glContextGeneration() { return detail::contextGeneration; }

namespace detail {
extern bool canBlit;
}  // namespace detail
// True when the table in place has every function of TESSIL_GL_BLIT_FUNCTIONS
// (the recording table has them; the no-op table does not).
inline bool glCanBlit() { return detail::canBlit; }
// Set by whoever fills `gl` (loadGl, loadNoOpGl, the recording table).
void setGlCanBlit(bool can);

}  // namespace tessil
