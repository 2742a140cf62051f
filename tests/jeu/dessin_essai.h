// Drawing tests over the engine's GL recorder: every quad the game draws is
// read back as its top-left corner and size, in drawing order. Also what a
// pass leaves on a picture, to hold the drawing without output (the fast
// simulator's) to the drawing with it.
#pragma once

#include <ostream>
#include <vector>

#include "engine/gl_api.h"
#include "engine/glrecorder/gl_recorder.h"
#include "engine/image.h"
#include "engine/render_state.h"
#include "engine/texture.h"
#include "engine/window.h"

struct Quad {
    double x, y, largeur, hauteur;
    double u, v;  // texel of the top-left corner
};

inline void PrepareDessinEssai() {
    tessil::glrecorder::install();
    tessil::glrecorder::setViewport(960, 544);
    tessil::screenWidth = 960;
    tessil::screenHeight = 544;
    tessil::setDrawingShortcuts(false);  // every draw asked for reaches OpenGL
    tessil::glrecorder::clearLog();
}

inline std::vector<Quad> QuadsDessines() {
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

// What a drawing pass leaves on a picture and in the engine's records: where
// the picture was placed, the frame it shows, whether it is the bound texture
// and whether texturing is on.
struct EtatImage {
    double x, y, srcLeft, srcTop, srcRight, srcBottom, drawWidth, drawHeight;
    bool liee, texturage;
    bool operator==(const EtatImage& o) const {
        return x == o.x && y == o.y && srcLeft == o.srcLeft && srcTop == o.srcTop && srcRight == o.srcRight &&
               srcBottom == o.srcBottom && drawWidth == o.drawWidth && drawHeight == o.drawHeight && liee == o.liee &&
               texturage == o.texturage;
    }
};

inline std::ostream& operator<<(std::ostream& os, const EtatImage& e) {
    return os << "at (" << e.x << ", " << e.y << "), source [" << e.srcLeft << ", " << e.srcRight << ") x [" << e.srcTop
              << ", " << e.srcBottom << "), size " << e.drawWidth << " x " << e.drawHeight
              << (e.liee ? ", bound" : ", not bound") << (e.texturage ? ", texturing" : ", no texturing");
}

inline EtatImage EtatDe(const tessil::Image& image) {
    return {image.x,
            image.y,
            image.srcLeft,
            image.srcTop,
            image.srcRight,
            image.srcBottom,
            image.drawWidth,
            image.drawHeight,
            image.textureName != tessil::NO_TEXTURE && tessil::boundTexture == image.textureName,
            tessil::renderState().texturing};
}

// The fast simulator's drawing: the no-op GL table without the shortcuts,
// where a draw changes nothing but the engine's records.
inline void PrepareDessinSansSortie() {
    tessil::loadNoOpGl();
    tessil::setDrawingShortcuts(false);
    tessil::setTexturing(false);
}

// The drawing of a pass held to the other: with output (the recorder, every
// draw reaching it) or without (the fast simulator's).
inline void PrepareDessin(bool sortie) {
    if (sortie)
        PrepareDessinEssai();
    else
        PrepareDessinSansSortie();
}
