// The recording OpenGL table: generic logging for every entry, and a model of
// the state for the entries the engine's rules are about.
#include "engine/glrecorder/gl_recorder.h"

#include <algorithm>
#include <type_traits>

namespace tessil {
namespace glrecorder {

namespace {

// Never destroyed: the game's globals (its pictures) give their textures back
// as the program ends, after this file's globals would be gone in an order
// the systems do not agree on (on Windows the recorder went first, and the
// test crashed on leaving).
std::vector<Call>& log = *new std::vector<Call>;
// install() assigns a fresh value into this same object, so a reference obtained from model()
// stays valid across installs and shows the new state.
Model& state = *new Model;

// Expanded from the same list as Index below, so NAMES[I_Begin] is "Begin"; the two must keep
// using one list in one order.
const char* const NAMES[] = {
#define TESSIL_GL_NAME(name, ret, params) #name,
    TESSIL_GL_FUNCTIONS(TESSIL_GL_NAME)
#undef TESSIL_GL_NAME
};

template <typename T>
double number(T value) {
    // The test has to be made at compile time: a pointer cannot be cast to double, so that branch
    // must not be instantiated for pointer arguments.
    if constexpr (std::is_arithmetic_v<T>)
        return static_cast<double>(value);
    else
        return 0;
}

// Entries allowed between glBegin and glEnd.
bool allowedInsideBegin(const std::string& name) {
    // End has to be listed because glEndR records itself while insideBegin is still true.
    return name == "Vertex2d" || name == "Vertex2i" || name == "Vertex3d" || name == "TexCoord2d" ||
           name == "TexCoord2i" || name == "Color4ub" || name == "Color4f" || name == "End";
}

void record(std::size_t index, std::vector<double> args) {
    std::string name = NAMES[index];
    // The modelled entries record before they change insideBegin, so the check sees the state the
    // call arrived in. A forbidden call is counted and still logged.
    if (state.insideBegin && !allowedInsideBegin(name)) ++state.errors;
    log.push_back(Call{std::move(name), std::move(args)});
}

template <std::size_t I, typename F>
struct Recorder;

// Takes the table entry's pointer type apart into result and arguments, so that call() has exactly
// the signature the entry needs.
template <std::size_t I, typename R, typename... A>
struct Recorder<I, R (*)(A...)> {
    static R call(A... args) {
        record(I, {number(args)...});
        // A value-initialised result: 0 or null, and for void entries a plain return.
        return R();
    }
};

// Index of each entry in NAMES, for the Recorder template.
enum Index : std::size_t {
#define TESSIL_GL_INDEX(name, ret, params) I_##name,
    TESSIL_GL_FUNCTIONS(TESSIL_GL_INDEX)
#undef TESSIL_GL_INDEX
};

// Any mode other than projection or texture selects the modelview stack. The stacks are empty
// until install() has run, and callers take back() without checking.
std::vector<Matrix>& currentStack() {
    switch (state.matrixMode) {
    case GL_PROJECTION: return state.projection;
    case GL_TEXTURE: return state.texture;
    default: return state.modelview;
    }
}

// Replaces the top matrix by top * by, so the newest transformation acts on a vertex first, as in
// OpenGL. With scaling(2, 2, 1) on top, multiplying by translation(10, 0, 0) gives out[12] = 2 *
// 10 + 0 * 1 = 20: the shift is scaled too.
void multiply(const Matrix& by) {
    Matrix& m = currentStack().back();
    // The product is built apart because every element of m is still read while the later columns
    // are worked out.
    Matrix out{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + r] * by[c * 4 + k];
            out[c * 4 + r] = sum;
        }
    m = out;
}

Matrix translation(double x, double y, double z) {
    Matrix t = identity();
    // Column-major order puts column 3 at elements 12 to 15, so the shift fills 12, 13 and 14.
    t[12] = x;
    t[13] = y;
    t[14] = z;
    return t;
}

Matrix scaling(double x, double y, double z) {
    Matrix s = identity();
    s[0] = x;
    s[5] = y;
    s[10] = z;
    return s;
}

// The texture coordinate in effect lives outside Model, so install() has to reset it separately.
double currentU = 0, currentV = 0;

// Stores the coordinates as given, not transformed by the matrices, with a copy of the state in
// effect, so later colour or binding changes leave earlier vertices alone. A vertex outside
// glBegin is counted as an error but still kept.
void vertex(double x, double y, double z) {
    if (!state.insideBegin) ++state.errors;
    state.vertices.push_back(
        Vertex{x, y, z, currentU, currentV, state.color, state.boundTexture, state.isEnabled(GL_TEXTURE_2D)});
}

void glBeginR(GLenum mode) {
    record(I_Begin, {double(mode)});
    if (state.insideBegin) ++state.errors;
    state.insideBegin = true;
    state.primitive = mode;
}
void glEndR() {
    record(I_End, {});
    if (!state.insideBegin) ++state.errors;
    // The primitive is left set, so it can still be read after the block is closed.
    state.insideBegin = false;
}
void glVertex2dR(GLdouble x, GLdouble y) {
    record(I_Vertex2d, {x, y});
    vertex(x, y, 0);
}
void glVertex2iR(GLint x, GLint y) {
    record(I_Vertex2i, {double(x), double(y)});
    vertex(x, y, 0);
}
void glVertex3dR(GLdouble x, GLdouble y, GLdouble z) {
    record(I_Vertex3d, {x, y, z});
    vertex(x, y, z);
}
void glTexCoord2dR(GLdouble u, GLdouble v) {
    record(I_TexCoord2d, {u, v});
    currentU = u;
    currentV = v;
}
void glTexCoord2iR(GLint u, GLint v) {
    record(I_TexCoord2i, {double(u), double(v)});
    currentU = u;
    currentV = v;
}
void glColor4ubR(GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
    record(I_Color4ub, {double(r), double(g), double(b), double(a)});
    state.color = {r, g, b, a};
}
void glEnableR(GLenum cap) {
    record(I_Enable, {double(cap)});
    // Each capability is listed at most once, however often it is enabled.
    if (!state.isEnabled(cap)) state.enabled.push_back(cap);
}
void glDisableR(GLenum cap) {
    record(I_Disable, {double(cap)});
    state.enabled.erase(std::remove(state.enabled.begin(), state.enabled.end(), cap), state.enabled.end());
}
GLboolean glIsEnabledR(GLenum cap) {
    record(I_IsEnabled, {double(cap)});
    return state.isEnabled(cap) ? GL_TRUE : GL_FALSE;
}
void glBindTextureR(GLenum target, GLuint name) {
    record(I_BindTexture, {double(target), double(name)});
    // One binding is kept whatever the target; the target itself is only in the log.
    state.boundTexture = name;
}
// Hands out the lowest names not in use, as OpenGL does once names are freed.
void handOutNames(std::vector<unsigned>& inUse, GLsizei n, GLuint* names) {
    for (GLsizei i = 0; i < n; ++i) {
        // Names start at 1, since 0 means nothing bound. With 1 and 3 in use, a request for two
        // gives 2 and then 4: each name joins inUse before the next search.
        unsigned name = 1;
        while (std::find(inUse.begin(), inUse.end(), name) != inUse.end()) ++name;
        inUse.push_back(name);
        names[i] = name;
    }
}
void glGenTexturesR(GLsizei n, GLuint* names) {
    record(I_GenTextures, {double(n)});
    handOutNames(state.textures, n, names);
}
// Frees names (unbinding them where bound) and logs the call with them.
void freeNames(std::size_t call, std::vector<unsigned>& inUse, unsigned& bound, GLsizei n, const GLuint* names) {
    // The logged arguments are the count and then the names: freeing 5 and 7 logs 2, 5, 7. That is
    // why the call is recorded last here.
    std::vector<double> args{double(n)};
    for (GLsizei i = 0; i < n; ++i) {
        args.push_back(names[i]);
        if (bound == names[i]) bound = 0;
        inUse.erase(std::remove(inUse.begin(), inUse.end(), names[i]), inUse.end());
    }
    record(call, std::move(args));
}
void glDeleteTexturesR(GLsizei n, const GLuint* names) {
    freeNames(I_DeleteTextures, state.textures, state.boundTexture, n, names);
}
void glGenFramebuffersR(GLsizei n, GLuint* names) {
    record(I_GenFramebuffers, {double(n)});
    handOutNames(state.framebuffers, n, names);
}
void glDeleteFramebuffersR(GLsizei n, const GLuint* names) {
    freeNames(I_DeleteFramebuffers, state.framebuffers, state.readFramebuffer, n, names);
}
void glBindFramebufferR(GLenum target, GLuint name) {
    record(I_BindFramebuffer, {double(target), double(name)});
    // GL_FRAMEBUFFER binds for both reading and drawing, so it changes the read binding too. A
    // draw-only binding appears only in the log.
    if (target == GL_READ_FRAMEBUFFER || target == GL_FRAMEBUFFER) state.readFramebuffer = name;
}
GLenum glCheckFramebufferStatusR(GLenum target) {
    record(I_CheckFramebufferStatus, {double(target)});
    // Every framebuffer is reported complete, whatever is attached to it.
    return GL_FRAMEBUFFER_COMPLETE;
}
void glMatrixModeR(GLenum mode) {
    record(I_MatrixMode, {double(mode)});
    state.matrixMode = mode;
}
void glLoadIdentityR() {
    record(I_LoadIdentity, {});
    currentStack().back() = identity();
}
void glPushMatrixR() {
    record(I_PushMatrix, {});
    auto& stack = currentStack();
    // The argument refers into the same vector; std::vector allows this even when push_back
    // reallocates.
    stack.push_back(stack.back());
}
void glPopMatrixR() {
    record(I_PopMatrix, {});
    auto& stack = currentStack();
    // The last matrix is never popped, so back() stays valid for currentStack()'s users; the
    // refused pop counts as an error.
    if (stack.size() > 1)
        stack.pop_back();
    else
        ++state.errors;
}
void glTranslatedR(GLdouble x, GLdouble y, GLdouble z) {
    record(I_Translated, {x, y, z});
    multiply(translation(x, y, z));
}
void glTranslatefR(GLfloat x, GLfloat y, GLfloat z) {
    record(I_Translatef, {x, y, z});
    multiply(translation(x, y, z));
}
void glScaledR(GLdouble x, GLdouble y, GLdouble z) {
    record(I_Scaled, {x, y, z});
    multiply(scaling(x, y, z));
}
void glViewportR(GLint x, GLint y, GLsizei w, GLsizei h) {
    record(I_Viewport, {double(x), double(y), double(w), double(h)});
    state.viewport[0] = x;
    state.viewport[1] = y;
    state.viewport[2] = w;
    state.viewport[3] = h;
}
void glGetIntegervR(GLenum what, GLint* out) {
    record(I_GetIntegerv, {double(what)});
    if (what == GL_VIEWPORT)
        std::copy(state.viewport, state.viewport + 4, out);
    else
        *out = 0;
}
void glGetDoublevR(GLenum what, GLdouble* out) {
    record(I_GetDoublev, {double(what)});
    const Matrix* m = nullptr;
    // Each query reads the top of the stack it names, whatever the current matrix mode.
    if (what == GL_MODELVIEW_MATRIX) m = &state.modelview.back();
    if (what == GL_PROJECTION_MATRIX) m = &state.projection.back();
    if (what == GL_TEXTURE_MATRIX) m = &state.texture.back();
    if (m)
        std::copy(m->begin(), m->end(), out);
    else
        *out = 0;
}
void glGetFloatvR(GLenum what, GLfloat* out) {
    record(I_GetFloatv, {double(what)});
    *out = 0;
}
const GLubyte* glGetStringR(GLenum what) {
    record(I_GetString, {double(what)});
    return reinterpret_cast<const GLubyte*>("recorder");
}

}  // namespace

bool Model::isEnabled(GLenum cap) const { return std::find(enabled.begin(), enabled.end(), cap) != enabled.end(); }

Matrix identity() {
    Matrix m{};
    m[0] = m[5] = m[10] = m[15] = 1;
    return m;
}

// Resets the log and model first, then builds a table of generic recorders, puts the modelled
// functions over some of them and publishes the result in gl.
void install() {
    log.clear();
    state = Model{};
    state.modelview = {identity()};
    state.projection = {identity()};
    state.texture = {identity()};
    currentU = currentV = 0;
    GlApi table{};
// Must come before the assignments below, which it would otherwise overwrite. Entries not replaced
// there are logged without touching the model, apart from the error count.
#define TESSIL_GL_RECORD(name, ret, params) table.name = &Recorder<I_##name, decltype(table.name)>::call;
    TESSIL_GL_FUNCTIONS(TESSIL_GL_RECORD)
#undef TESSIL_GL_RECORD
    table.Begin = glBeginR;
    table.End = glEndR;
    table.Vertex2d = glVertex2dR;
    table.Vertex2i = glVertex2iR;
    table.Vertex3d = glVertex3dR;
    table.TexCoord2d = glTexCoord2dR;
    table.TexCoord2i = glTexCoord2iR;
    table.Color4ub = glColor4ubR;
    table.Enable = glEnableR;
    table.Disable = glDisableR;
    table.IsEnabled = glIsEnabledR;
    table.BindTexture = glBindTextureR;
    table.GenTextures = glGenTexturesR;
    table.DeleteTextures = glDeleteTexturesR;
    table.MatrixMode = glMatrixModeR;
    table.LoadIdentity = glLoadIdentityR;
    table.PushMatrix = glPushMatrixR;
    table.PopMatrix = glPopMatrixR;
    table.Translated = glTranslatedR;
    table.Translatef = glTranslatefR;
    table.Scaled = glScaledR;
    table.Viewport = glViewportR;
    table.GetIntegerv = glGetIntegervR;
    table.GetDoublev = glGetDoublevR;
    table.GetFloatv = glGetFloatvR;
    table.GetString = glGetStringR;
    table.GenFramebuffers = glGenFramebuffersR;
    table.DeleteFramebuffers = glDeleteFramebuffersR;
    table.BindFramebuffer = glBindFramebufferR;
    table.CheckFramebufferStatus = glCheckFramebufferStatusR;
    gl = table;
    // Called once gl holds the new table, so any OpenGL call it leads to reaches the recorder.
    glContextChanged();
    setGlCanBlit(true);
}

// The error count is kept as well, so errors add up until the next install().
void clearLog() {
    log.clear();
    state.vertices.clear();
}

// Both references are live: later calls change what they show, so copy whatever must be compared
// across calls.
const std::vector<Call>& calls() { return log; }
const Model& model() { return state; }

// Names match exactly, so Translated and Translatef are counted apart.
std::size_t count(const std::string& name) {
    return static_cast<std::size_t>(
        std::count_if(log.begin(), log.end(), [&](const Call& c) { return c.name == name; }));
}

// Returns copies in call order, which outlast clearLog().
std::vector<Call> callsNamed(const std::string& name) {
    std::vector<Call> out;
    for (const Call& c : log)
        if (c.name == name) out.push_back(c);
    return out;
}

// Changes only the size: the origin stays, and unlike glViewportR nothing is logged.
void setViewport(int width, int height) {
    state.viewport[2] = width;
    state.viewport[3] = height;
}

}  // namespace glrecorder
}  // namespace tessil
