// What the game's drawing may leave out when nothing reaches the screen (the
// fast simulator draws without OpenGL output), written in this one place.
//
// Without output a picture's draw only selects its frame, places the picture
// and binds it, and each draw replaces what the one before chose: a run of
// draws of one picture leaves it as its last draw does, so such a run starts
// at its last draw. A text's width only places what is drawn, so it is 0.
// With output every draw is made and every width measured.
#pragma once

#include "engine/font.h"
#include "engine/render_state.h"

// The index a run of `nombre` draws of one picture starts at: 0 with output,
// without it the last i for which dessine(i) would draw (0 if none).
template <typename Dessine>
int DebutDesDessins(int nombre, Dessine dessine) {
    if (!tessil::drawsNothing()) return 0;
    for (int i = nombre - 1; i > 0; --i)
        if (dessine(i)) return i;
    return 0;
}

// The width of a label in the default font, to centre it; 0 without output.
inline int LargeurEtiquette(const char* texte) {
    return tessil::drawsNothing() ? 0 : tessil::defaultFont.textWidth(texte);
}
