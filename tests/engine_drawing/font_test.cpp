// The bitmap font: the face found, the atlas and its layout, measuring, and
// the glyph quads that drawing a text makes (recording GL table).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/exceptions.h"
#include "engine/font.h"
#include "engine/font_raster.h"
#include "engine/glrecorder/gl_recorder.h"
#include "engine/render_state.h"
#include "engine/user_files.h"
#include "engine/window.h"

namespace {

using tessil::Color;
using tessil::Font;
namespace rec = tessil::glrecorder;

// Loaded here, as the window would load it.
const Font& font() {
    tessil::defaultFont.load();
    return tessil::defaultFont;
}

// The 13 asked for is the height of the whole cell, not the em size, so both faces must come out
// at 11 pixels per em to fit.
TEST(FontFace, TheCellIsAscentPlusDescentAtElevenPixelsPerEm) {
    for (const char* family : {"Tahoma", "DejaVu Sans Condensed"}) {
        tessil::GlyphRasterizer raster(family, 13, true, false);
        ASSERT_TRUE(raster.ready()) << family;
        EXPECT_EQ(raster.pixelsPerEm(), 11) << family;
        EXPECT_EQ(raster.ascent() + raster.descent(), 13) << family;
    }
    EXPECT_NE(tessil::GlyphRasterizer("Tahoma", 13, true, false).file().find("tahomabd"), std::string::npos);
}

// A private fontconfig file for the life of the object: the system's fonts
// but those whose file matches `rejected` (a glob), with its own cache.
class PrivateFontConfig {
public:
    explicit PrivateFontConfig(const char* rejected) {
        char folder[] = "/tmp/fenvoral-fontes-XXXXXX";
        if (mkdtemp(folder) == nullptr) throw std::runtime_error("mkdtemp");
        folder_ = folder;
        const std::string conf = folder_ + "/fonts.conf";
        std::ofstream out(conf);
        out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
               "  <dir>/usr/share/fonts</dir>\n  <cachedir>"
            << folder_ << "/cache</cachedir>\n  <selectfont><rejectfont><glob>" << rejected
            << "</glob></rejectfont></selectfont>\n</fontconfig>\n";
        const char* before = std::getenv("FONTCONFIG_FILE");
        had_ = before != nullptr;
        if (had_) saved_ = before;
        setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    }
    ~PrivateFontConfig() {
        if (had_)
            setenv("FONTCONFIG_FILE", saved_.c_str(), 1);
        else
            unsetenv("FONTCONFIG_FILE");
        std::filesystem::remove_all(folder_);
    }

    const std::string& folder() const { return folder_; }

private:
    std::string folder_, saved_;
    bool had_ = false;
};

// A machine without the first face: every file of the wine fonts folder (the
// game adds that folder itself) rejected, so the face asked for is not there
// and the fallback must be found and used.
TEST(FontFace, TheFallbackIsChosenWhenTheFirstFaceIsMissing) {
    std::unique_ptr<tessil::GlyphRasterizer> raster;
    {
        PrivateFontConfig config("/usr/share/wine/fonts/*");
        raster = std::make_unique<tessil::GlyphRasterizer>("Tahoma", 13, true, false);
    }
    ASSERT_TRUE(raster->ready()) << "no fallback face: fonts-dejavu-extra holds DejaVu Sans Condensed Bold";
    EXPECT_NE(raster->file().find("DejaVuSansCondensed-Bold"), std::string::npos) << raster->file();
    EXPECT_EQ(raster->pixelsPerEm(), 11);
    EXPECT_EQ(raster->ascent() + raster->descent(), 13);
}

// No face at all: loading says which face and which packages, throws the
// kind of failure the game's handler shows, and leaves the font unloaded, so
// that nothing draws with half an atlas; with a face, a second load keeps the
// atlas of the first.
TEST(FontLoad, WithoutAnyFaceLoadingThrowsAndLeavesTheFontUnloaded) {
    Font font("Tahoma", 13, true, false);
    {
        PrivateFontConfig config("*");
        try {
            font.load();
            FAIL() << "loaded with no face";
        } catch (const tessil::GeneralError& e) {
            EXPECT_NE(std::string(e.description()).find("Aucune police pour les textes du jeu (\xab Tahoma \xbb)"),
                      std::string::npos)
                << e.description();
            EXPECT_NE(std::string(e.description()).find("fonts-dejavu-extra"), std::string::npos);
        }
        EXPECT_FALSE(font.loaded());
    }
    font.load();
    ASSERT_TRUE(font.loaded());
    const tessil::Texture* atlas = font.atlas.get();
    font.load();
    EXPECT_EQ(font.atlas.get(), atlas);
    EXPECT_GT(font.textWidth("Fenvoral"), 0);
}

// The program's cache folder takes fontconfig's indexes: a configuration
// whose own cache folder is empty (as a user's is before the first run)
// makes fontconfig index the folders again, and the indexes must land in the
// program's folder and nowhere else, while the same faces are found.
TEST(FontFace, FontconfigWritesItsIndexesIntoTheProgramsCacheFolder) {
    std::string alone[2], withCaches[2];
    std::vector<std::string> indexes;
    bool ownWritten = true;
    {
        PrivateFontConfig config("/nowhere/*");  // nothing rejected
        const bool bold[2] = {true, false};
        for (int i = 0; i < 2; ++i) alone[i] = tessil::GlyphRasterizer("Tahoma", 13, bold[i], false).file();
        // The default way wrote its indexes into the configuration's own cache folder.
        std::filesystem::remove_all(config.folder() + "/cache");
        const std::string ours = config.folder() + "/jeu & <caches>";  // a name that XML must escape
        tessil::setLibraryCacheFolder(ours);
        for (int i = 0; i < 2; ++i) withCaches[i] = tessil::GlyphRasterizer("Tahoma", 13, bold[i], false).file();
        tessil::setLibraryCacheFolder("");
        if (std::filesystem::is_directory(ours + "/fontconfig"))
            for (const auto& e : std::filesystem::directory_iterator(ours + "/fontconfig"))
                indexes.push_back(e.path().filename());
        ownWritten = std::filesystem::exists(config.folder() + "/cache");
        // made for the player alone, as the XDG rules ask, not as fontconfig makes folders
        EXPECT_EQ(std::filesystem::status(ours).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(alone[i].empty());
        EXPECT_EQ(withCaches[i], alone[i]);
    }
    EXPECT_FALSE(ownWritten) << "an index went into the configuration's own cache folder";
    EXPECT_TRUE(std::any_of(indexes.begin(), indexes.end(), [](const std::string& n) {
        return n.find(".cache-") != std::string::npos;
    })) << "no index in the program's cache folder";
}

TEST(FontFace, Windows1252BytesReadAsTheirCharacters) {
    // 0x80 is the euro sign and 0x9C the oe ligature; 0x81 has no character in Windows-1252 and
    // stays itself, as do 0xE9 and 0xFF.
    const std::pair<int, std::uint32_t> cases[] = {{'A', 'A'},   {0x80, 0x20AC}, {0x9C, 0x0153},
                                                   {0x81, 0x81}, {0xE9, 0xE9},   {0xFF, 0xFF}};
    for (const auto& c : cases) EXPECT_EQ(tessil::windows1252ToUnicode(c.first), c.second) << c.first;
}

TEST(FontLayout, RowsWrapOnlyWhenACellAndItsGapWouldEndPastTheEdge) {
    struct Case {
        int advance;
        int perRow;  // cells on a row
    };
    // 4 x (126 + 2) ends exactly at 512 and stays; 129 leaves room for 3.
    for (const Case c : {Case{126, 4}, Case{127, 3}, Case{0, 256}, Case{6, 64}}) {
        int advance[Font::CODES], x[Font::CODES], y[Font::CODES];
        for (int& a : advance) a = c.advance;
        Font::layOutCells(advance, 13, x, y);
        for (int code = 0; code < Font::CODES; ++code) {
            // With advance 126 the pitch is 128 and a row holds 4, so code 5 sits in column 1 of
            // row 1, at x 128, y 13.
            EXPECT_EQ(x[code], (code % c.perRow) * (c.advance + 2)) << c.advance << " " << code;
            EXPECT_EQ(y[code], (code / c.perRow) * 13) << c.advance << " " << code;
        }
    }
}

TEST(FontAtlas, HoldsEveryCellAndOnlyInkOrPaper) {
    const Font& f = font();
    EXPECT_EQ(f.lineHeight, 13);
    ASSERT_NE(f.atlas, nullptr);
    EXPECT_EQ(f.atlas->width, 512u);
    // Codes are laid out in rising order, so code 255 is on the last row and the atlas ends one
    // line below its top.
    EXPECT_EQ(f.atlas->height, static_cast<std::uint32_t>(f.cellY[255] + 13));
    int inked = 0;
    for (std::uint32_t y = 0; y < f.atlas->height; ++y)
        for (std::uint32_t x = 0; x < 512; ++x) {
            const Color c = f.atlas->getPixel(x, y);
            // Paper is white with zero alpha, so ink and paper differ in alpha alone. ASSERT stops
            // at the first bad pixel instead of reporting thousands.
            ASSERT_TRUE(c == Color(0xFFFFFFFFu) || c == Color(0x00FFFFFFu)) << x << "," << y;
            inked += c.alpha() != 0;
        }
    EXPECT_GT(inked, 1000);
    for (int code = 0; code < 256; ++code) {
        EXPECT_GE(f.advance[code], 0);
        EXPECT_LE(f.cellX[code] + f.advance[code] + 2, 512) << code;
    }
}

// The ink of a code's cell, its advance box widened by one on each side.
std::vector<bool> inkOf(int code) {
    const Font& f = font();
    std::vector<bool> ink;
    for (int y = 0; y < f.lineHeight; ++y)
        for (int x = -1; x <= f.advance[code]; ++x) {
            const int tx = f.cellX[code] + x;
            // A cell in the first column starts at x 0, so its left margin would be column -1;
            // that counts as no ink. The right margin needs no such check, as a cell and its gap
            // end within the 512 columns.
            ink.push_back(tx >= 0 && f.atlas->getPixel(tx, f.cellY[code] + y).alpha() != 0);
        }
    return ink;
}

TEST(FontAtlas, CodeZeroHasACellAndNoInkWhileLettersAndAccentsHaveInk) {
    const Font& f = font();
    for (const bool ink : inkOf(0)) EXPECT_FALSE(ink);
    EXPECT_GE(f.advance[0], 0);
    for (const int code : {int{'A'}, int{'g'}, 0xE9, 0x80, 0xC7}) {
        const auto ink = inkOf(code);
        EXPECT_GT(std::count(ink.begin(), ink.end(), true), 4) << code;
    }
    EXPECT_NE(inkOf(0xE9), inkOf('e'));  // é is not e
    // The box includes the margin columns, so this also shows that the neighbouring cells spill no
    // ink into them.
    for (const bool ink : inkOf(' ')) EXPECT_FALSE(ink);
}

TEST(FontMeasure, TextWidthIsTheSumOfTheAdvances) {
    const Font& f = font();
    EXPECT_EQ(f.textWidth(""), 0);
    EXPECT_EQ(f.textWidth("A"), f.advance[static_cast<unsigned char>('A')]);
    const char text[] = "\xC9l\xE8ve \x80";
    int sum = 0;
    // Read as unsigned char: where char is signed, a byte such as 0xC9 would be a negative index.
    for (const unsigned char b : std::string(text)) sum += f.advance[b];
    EXPECT_EQ(f.textWidth(text), sum);
    EXPECT_GT(f.textWidth("WWW"), f.textWidth("iii"));
}

// The GL table, render state, bound texture and screen width are globals, so each test starts from
// known values, with the right edge fixed at 960, and the width, render state and table are reset
// afterwards.
class FontDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        rec::install();
        tessil::resetRenderState();
        tessil::boundTexture = tessil::NO_TEXTURE;
        tessil::setDrawingShortcuts(false);  // every glyph its own quad
        savedWidth = tessil::screenWidth;
        tessil::screenWidth = 960;
    }
    void TearDown() override {
        tessil::screenWidth = savedWidth;
        tessil::resetRenderState();
        tessil::loadNoOpGl();
    }
    // Left edges of the glyph quads drawn, each one pixel left of its pen.
    static std::vector<int> pens() {
        std::vector<int> out;
        const auto& v = rec::model().vertices;
        // Four vertices make a quad, top left first. Adding 1 undoes the overhang, so a quad
        // starting at 99 gives pen 100. Writing i + 3 < size also copes with an empty list.
        for (std::size_t i = 0; i + 3 < v.size(); i += 4) out.push_back(static_cast<int>(v[i].x) + 1);
        return out;
    }
    std::uint16_t savedWidth = 0;
};

TEST_F(FontDrawing, AGlyphIsOneQuadAPixelWiderThanItsAdvanceOnEachSide) {
    const Font& f = font();
    font().drawGlyph(100, 50, 'M');
    const auto& v = rec::model().vertices;
    ASSERT_EQ(v.size(), 4u);
    const unsigned char m = 'M';
    const int w = f.advance[m], cx = f.cellX[m], cy = f.cellY[m];
    // Each row is u, v, x, y, clockwise from the top left. Texture coordinates are in texels, and
    // both rectangles are w + 2 by 13, so the glyph is neither stretched nor shrunk.
    const int expected[4][4] = {{cx - 1, cy, 99, 50},
                                {cx + w + 1, cy, 101 + w, 50},
                                {cx + w + 1, cy + 13, 101 + w, 63},
                                {cx - 1, cy + 13, 99, 63}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].u, expected[i][0]);
        EXPECT_EQ(v[i].v, expected[i][1]);
        EXPECT_EQ(v[i].x, expected[i][2]);
        EXPECT_EQ(v[i].y, expected[i][3]);
        EXPECT_EQ(v[i].texture, f.atlas->textureName);
    }
}

TEST_F(FontDrawing, TextTakesTheColourOpenGLHasAndSetsNone) {
    tessil::setColor(Color(255, 0, 0, 128));
    // Cleared after setColor, so that the count below sees only what drawText sends.
    rec::clearLog();
    font().drawText(10, 10, "Salut");
    EXPECT_EQ(rec::count("Color4ub"), 0u);
    for (const auto& v : rec::model().vertices) EXPECT_EQ(v.color, (std::array<int, 4>{255, 0, 0, 128}));
}

TEST_F(FontDrawing, TheAtlasIsUploadedOnceAndBoundOnceForAText) {
    font().drawText(10, 10, "Bonjour");
    font().drawText(10, 30, "Bonsoir");
    // The counts cover both texts: the second must add neither an upload nor another scale.
    EXPECT_EQ(rec::count("TexImage2D"), 1u);
    EXPECT_EQ(rec::count("Scaled"), 1u);
    EXPECT_EQ(rec::model().errors, 0);
}

TEST_F(FontDrawing, DrawingStopsOnceThePenIsPastTheRightEdge) {
    const Font& f = font();
    struct Case {
        const char* what;
        int x;
        const char* text;
    };
    const int w = f.advance[static_cast<unsigned char>('W')];
    const Case cases[] = {
        {"empty", 10, ""},
        {"pen already past the edge: first glyph only", 961, "WWW"},
        {"ends on the edge: the next glyph still starts at it", 960 - 2 * w, "WWWW"},
        {"runs past the edge", 940, "WWWWWWWWWW"},
        {"high bytes measure as they draw", 10, "\xC0\xE9\x80\xFF\x9C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rec::clearLog();
        f.drawText(c.x, 5, c.text);
        std::vector<int> expected;
        int pen = c.x;
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(c.text); *p; ++p) {
            expected.push_back(pen);
            pen += f.advance[*p];
            // Tested after the glyph is placed and strictly: a pen starting at 961 still draws one
            // glyph, and one landing on 960 draws another. From 960 - 2w, three of the four W's
            // appear.
            if (pen > 960) break;
        }
        EXPECT_EQ(pens(), expected);
    }
    rec::clearLog();
    f.drawText(10, 5, "\xC0\xE9\x80\xFF\x9C");
    const auto& v = rec::model().vertices;
    ASSERT_FALSE(v.empty());
    // The last quad's third vertex is its bottom right corner, one pixel past the final pen; the
    // first vertex is one pixel left of the first pen. With both overhangs taken off, the distance
    // is the sum of the advances.
    EXPECT_EQ((v[v.size() - 2].x - 1) - (v[0].x + 1), f.textWidth("\xC0\xE9\x80\xFF\x9C"));
}

}  // namespace
