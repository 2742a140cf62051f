// A stand-in OpenGL for the engine's call-level unit tests. `install()` puts
// a recording table into `tessil::gl`: every call is logged with its
// arguments, and a small model of the state the engine relies on (current
// colour, enabled capabilities, bound texture, matrix mode and stacks, open
// glBegin) is kept, so tests can check what the engine leaves behind as well
// as which calls it made. Calls OpenGL forbids between glBegin and glEnd are
// counted as errors instead of being silently accepted.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/gl_api.h"

namespace tessil {
namespace glrecorder {

struct Call {
    std::string name;          // without the "gl" prefix: "Begin", "Color4ub"
    std::vector<double> args;  // numbers as given; pointers as 0
};

using Matrix = std::array<double, 16>;  // column-major, as OpenGL keeps it

struct Vertex {
    double x, y, z;
    double u, v;               // the texture coordinate in effect
    std::array<int, 4> color;  // the colour in effect
    unsigned texture;          // texture bound when it was given
    bool textured;             // GL_TEXTURE_2D enabled
};

struct Model {
    std::array<int, 4> color{255, 255, 255, 255};
    std::vector<GLenum> enabled;
    unsigned boundTexture = 0;
    GLenum matrixMode = GL_MODELVIEW;
    std::vector<Matrix> modelview, projection, texture;  // stacks, top last
    bool insideBegin = false;
    GLenum primitive = 0;
    std::vector<Vertex> vertices;  // every vertex since the last clear
    int errors = 0;                // calls OpenGL would refuse
    GLint viewport[4] = {0, 0, 0, 0};
    std::vector<unsigned> textures;      // names in use; freed names are handed out again, as OpenGL does
    unsigned readFramebuffer = 0;        // bound to GL_READ_FRAMEBUFFER
    std::vector<unsigned> framebuffers;  // names in use
    bool isEnabled(GLenum cap) const;
};

// Puts the recording table in place and starts a fresh log and model.
void install();
// Empties the log and the vertex list; the modelled state stays.
void clearLog();

const std::vector<Call>& calls();
const Model& model();
std::size_t count(const std::string& name);
std::vector<Call> callsNamed(const std::string& name);

// What glGetIntegerv(GL_VIEWPORT) answers (0 x 0 until set or glViewport).
void setViewport(int width, int height);

Matrix identity();

}  // namespace glrecorder
}  // namespace tessil
