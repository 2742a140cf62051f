// The GL table's two fillings that need no test library: from a context's
// resolver, and all no-ops (the state before a context exists, and the fast
// headless simulator).
#include "engine/gl_api.h"

#include <algorithm>

#include "engine/texture.h"

namespace tessil {

namespace {

template <typename F>
struct NoOp;

template <typename R, typename... A>
struct NoOp<R (*)(A...)> {
    static R call(A...) { return R(); }
};

GLuint nextNoOpTexture = 1;

void noOpGenTextures(GLsizei n, GLuint* names) {
    for (GLsizei i = 0; i < n; ++i) names[i] = nextNoOpTexture++;
}

void noOpGetIntegerv(GLenum, GLint* out) { *out = 0; }
void noOpGetFloatv(GLenum, GLfloat* out) { *out = 0; }
void noOpGetDoublev(GLenum, GLdouble* out) { *out = 0; }
const GLubyte* noOpGetString(GLenum) { return reinterpret_cast<const GLubyte*>(""); }

// constexpr so that `gl` is filled before any dynamic initialisation runs:
// a static object of another file may draw during start-up.
constexpr GlApi makeNoOpGl() {
    GlApi table{};
#define TESSIL_GL_NOOP(name, ret, params) table.name = &NoOp<decltype(table.name)>::call;
    TESSIL_GL_FUNCTIONS(TESSIL_GL_NOOP)
#undef TESSIL_GL_NOOP
    table.GenTextures = noOpGenTextures;
    table.GetIntegerv = noOpGetIntegerv;
    table.GetFloatv = noOpGetFloatv;
    table.GetDoublev = noOpGetDoublev;
    table.GetString = noOpGetString;
    return table;
}

}  // namespace

GlApi gl = makeNoOpGl();

namespace detail {
unsigned contextGeneration = 0;
bool noOpGlLoaded = false;
bool canBlit = false;
}  // namespace detail

void glContextChanged() {
    ++detail::contextGeneration;
    detail::noOpGlLoaded = false;
    detail::readyTexture = nullptr;  // its name belongs to the old context
}

GlApi noOpGl() { return makeNoOpGl(); }

void loadNoOpGl() {
    gl = noOpGl();
    glContextChanged();
    detail::noOpGlLoaded = true;
    setGlCanBlit(false);
}

void setGlCanBlit(bool can) { detail::canBlit = can; }

namespace {

// A library may hand out every function it knows of, whatever the context
// offers; the context's own version says whether the blit is really there.
bool versionAtLeast3() {
    const GLubyte* version = gl.GetString(GL_VERSION);
    return version != nullptr && version[0] >= '3' && version[0] <= '9';
}

}  // namespace

std::vector<std::string> loadGl(GlResolver resolve) {
    std::vector<std::string> missing;
    GlApi table = noOpGl();
#define TESSIL_GL_RESOLVE(name, ret, params)                        \
    if (void* found = resolve("gl" #name))                          \
        table.name = reinterpret_cast<decltype(table.name)>(found); \
    else                                                            \
        missing.push_back("gl" #name);
    TESSIL_GL_FUNCTIONS(TESSIL_GL_RESOLVE)
#undef TESSIL_GL_RESOLVE
    // The blit is optional: without it, every quad is drawn as a quad.
    const std::size_t before = missing.size();
#define TESSIL_GL_OPTIONAL(name, ret, params) \
    missing.erase(std::remove(missing.begin(), missing.end(), "gl" #name), missing.end());
    TESSIL_GL_BLIT_FUNCTIONS(TESSIL_GL_OPTIONAL)
#undef TESSIL_GL_OPTIONAL
    gl = table;
    glContextChanged();
    setGlCanBlit(missing.size() == before && versionAtLeast3());
    return missing;
}

}  // namespace tessil
