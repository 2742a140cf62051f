// Engine-internal: a GL table each of whose entries first runs a given
// function, then makes the same call through `gl` (which that function is
// expected to have put back). The engine installs such tables while it holds
// something OpenGL has not seen yet (an open glBegin, held quads), so that
// code calling OpenGL directly meets a finished state.
#pragma once

#include "engine/gl_api.h"

namespace tessil {
namespace glguard {

template <void (*Before)(), typename Member, Member member>
struct Guarded;

template <void (*Before)(), typename R, typename... A, R (*GlApi::*member)(A...)>
struct Guarded<Before, R (*GlApi::*)(A...), member> {
    static R call(A... args) {
        Before();
        return (gl.*member)(args...);
    }
};

template <void (*Before)()>
constexpr GlApi table() {
    GlApi guards{};
#define TESSIL_GL_GUARD(name, ret, params) guards.name = &Guarded<Before, decltype(&GlApi::name), &GlApi::name>::call;
    TESSIL_GL_FUNCTIONS(TESSIL_GL_GUARD)
#undef TESSIL_GL_GUARD
    return guards;
}

}  // namespace glguard
}  // namespace tessil
