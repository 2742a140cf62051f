// Drawing tests over the engine's GL recorder: every quad the game draws is
// read back as its top-left corner and size, in drawing order.
#pragma once

#include <vector>

#include "engine/glrecorder/gl_recorder.h"
#include "engine/render_state.h"
#include "engine/window.h"

struct Quad {
    double x, y, largeur, hauteur;
    double u, v;  // texel of the top-left corner
};

inline void PrepareDessinEssai()
{
    tessil::glrecorder::install();
    tessil::glrecorder::setViewport(960, 544);
    tessil::screenWidth = 960;
    tessil::screenHeight = 544;
    tessil::setDrawingShortcuts(false);  // every draw asked for reaches OpenGL
    tessil::glrecorder::clearLog();
}

inline std::vector<Quad> QuadsDessines()
{
    tessil::flushDrawing();
    const auto& sommets = tessil::glrecorder::model().vertices;
    std::vector<Quad> quads;
    for (std::size_t i = 0; i + 3 < sommets.size(); i += 4) {
        const auto& a = sommets[i];
        const auto& c = sommets[i + 2];
        quads.push_back({a.x, a.y, c.x - a.x, c.y - a.y, a.u, a.v});
    }
    return quads;
}
