// The options screen's picture (options_menu.h's lines on a plate of the
// game's look, label_picture.h), drawn on the CPU and laid over the held
// frame by the present path like the other labels.
#pragma once

#include "engine/label_picture.h"
#include "engine/options_menu.h"

namespace tessil {

class Font;

// `titleFont` for the page's name, `font` for the lines and the note.
LabelPicture drawOptionsMenu(const Font& titleFont, const Font& font, const OptionsMenu& menu);

}  // namespace tessil
