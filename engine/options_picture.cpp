// The options screen's picture (options_picture.h): the page's name, then a
// line per item with its value in a hollow on the right (the keys page has
// two: the key and the controller's button), the chosen one on a lighter bar
// in gold, and the menu's note under them.
#include "engine/options_picture.h"

#include <algorithm>

#include "engine/font.h"
#include "engine/language.h"

namespace tessil {

namespace {

constexpr int kWidth = 600;
constexpr int kMargin = 22;       // between the plate's rim and its lines
constexpr int kLineGap = 6;       // between two lines' bars
constexpr int kValueWidth = 150;  // a value's hollow
constexpr int kColumnGap = 10;

int rightAligned(const Font& font, const std::string& text, int right) { return right - font.textWidth(text.c_str()); }

}  // namespace

LabelPicture drawOptionsMenu(const Font& titleFont, const Font& font, const OptionsMenu& menu) {
    const std::vector<OptionsMenu::Line> lines = menu.lines();
    const std::string note = utf8ToWindows1252(menu.note());
    const std::string hint = utf8ToWindows1252(tr("Flèches : choisir, changer   Entrée : valider   Échap : reprendre"));
    const int lineHeight = font.lineHeight + 8;
    const int top = kMargin + titleFont.lineHeight + 12;
    const int linesBottom = top + static_cast<int>(lines.size()) * (lineHeight + kLineGap);
    const int height = linesBottom + 2 * (font.lineHeight + 6) + kMargin;

    LabelPicture picture = blankPicture(kWidth, height);
    paintPlate(picture, 0, 0, kWidth, height, kPlateRadius + 4, kPlateFill);
    const std::string title = utf8ToWindows1252(menu.title());
    paintText(picture, titleFont, (kWidth - titleFont.textWidth(title.c_str())) / 2, kMargin, title.c_str(), kInk);

    const bool keysPage = menu.onKeysPage();
    const int right = kWidth - kMargin;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const OptionsMenu::Line& line = lines[i];
        const int y = top + static_cast<int>(i) * (lineHeight + kLineGap);
        if (line.selected) paintPlate(picture, kMargin - 8, y - 2, right + 8, y + lineHeight + 2, 8, kPlateRim);
        const Color ink = line.selected ? kInkChosen : kInk;
        const std::string label = utf8ToWindows1252(line.label);
        paintText(picture, font, kMargin + 4, y + 4, label.c_str(), ink);

        // The values' hollows: one on the main page, two on the keys page.
        const int columns = keysPage ? 2 : 1;
        for (int c = 0; c < columns; ++c) {
            const std::string& utf8 = keysPage ? (c == 0 ? line.value : line.pad) : line.value;
            if (utf8.empty()) continue;
            const int x1 = right - (columns - 1 - c) * (kValueWidth + kColumnGap);
            const int x0 = x1 - kValueWidth;
            const bool chosen = line.selected && (!keysPage || line.selectedColumn == c);
            paintPlate(picture, x0, y, x1, y + lineHeight, 6, kPlateHollow);
            const std::string value = utf8ToWindows1252(utf8);
            paintText(picture, font, std::max(x0 + 6, rightAligned(font, value, x1 - 8)), y + 4, value.c_str(),
                      chosen ? kInkChosen : kInk);
        }
    }
    const int noteY = linesBottom + 2;
    if (!note.empty()) paintText(picture, font, kMargin, noteY, note.c_str(), kInkChosen);
    paintText(picture, font, kMargin, noteY + font.lineHeight + 6, hint.c_str(), kInkQuiet);
    return picture;
}

}  // namespace tessil
