// Face lookup with fontconfig and monochrome glyph rendering with FreeType.
// The TrueType interpreter version is pinned and FreeType's auto-hinter is
// never used, so that the glyph bits do not depend on how FreeType was
// configured where the game runs (the auto-hinter changes between versions).
#include "engine/font_raster.h"

#ifndef _WIN32
#include <fontconfig/fontconfig.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/face_file.h"
#include "engine/system.h"
#include "engine/user_files.h"

namespace tessil {

namespace {

#ifndef _WIN32
// Debian's wine fonts hold the Tahoma clone; fontconfig does not list that
// folder by itself.
const char* const WINE_FONT_FOLDER = "/usr/share/wine/fonts";
const char* const FALLBACK_FAMILY = "DejaVu Sans Condensed";
#endif

// Windows-1252 0x80-0x9F; 0 marks the five codes it leaves undefined.
const std::uint16_t CP1252_HIGH[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

#ifndef _WIN32
// The file of `family` at the asked weight and slant, or "" when fontconfig
// would only substitute another family for it.
std::string findFace(FcConfig* config, const char* family, bool bold, bool italic, int& index) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    if (!match) return file;
    bool sameFamily = false;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (sameFamilyName(reinterpret_cast<const char*>(name), family)) sameFamily = true;
    int weight = 0;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    const bool weightOk = !bold || weight >= FC_WEIGHT_BOLD;
    FcChar8* path = nullptr;
    if (sameFamily && weightOk && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        file = reinterpret_cast<const char*>(path);
        index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
    }
    FcPatternDestroy(match);
    return file;
}
#endif

#ifdef _WIN32
bool readFace(const std::string& path, std::vector<unsigned char>& bytes) {
    std::FILE* file = os::openFile(path, "rb");
    if (file == nullptr) return false;
    unsigned char block[65536];
    std::size_t n = 0;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0) bytes.insert(bytes.end(), block, block + n);
    const bool good = std::ferror(file) == 0 && !bytes.empty();
    std::fclose(file);
    return good;
}
#endif

#ifndef _WIN32
std::string escapedForXml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// The system's configuration and fonts. fontconfig writes the index of a
// folder that no valid index covers (the wine folder, which the system's
// own indexes leave out) into the first cache folder of its configuration
// it can write: with the program's cache folder placed first, that is the
// one, and the system's indexes are still read from where they are. The
// folder is made here first, for the player alone: fontconfig would make it
// readable by all.
FcConfig* loadConfig() {
    const std::string& caches = libraryCacheFolder();
    std::string unused;
    if (caches.empty() || !makeUserFolder(caches, unused)) return FcInitLoadConfigAndFonts();
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) return nullptr;
    const std::string first =
        "<fontconfig><cachedir>" + escapedForXml(caches + "/fontconfig") + "</cachedir></fontconfig>";
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(first.c_str()), FcTrue) ||
        !FcConfigParseAndLoad(config, nullptr, FcTrue) || !FcConfigBuildFonts(config)) {
        // Whatever went wrong, the library's own way still finds the faces.
        FcConfigDestroy(config);
        return FcInitLoadConfigAndFonts();
    }
    return config;
}
#endif

}  // namespace

std::uint32_t windows1252ToUnicode(int code) {
    code &= 0xFF;
    if (code >= 0x80 && code < 0xA0 && CP1252_HIGH[code - 0x80] != 0) return CP1252_HIGH[code - 0x80];
    return static_cast<std::uint32_t>(code);
}

struct GlyphRasterizer::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::vector<unsigned char> bytes;  // the face's file, where FreeType reads it from memory
    ~Library() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

GlyphRasterizer::GlyphRasterizer(const char* family, int cellHeight, bool bold, bool italic) : ft_(new Library) {
    int index = 0;
#ifdef _WIN32
    (void)italic;
    file_ = faceFile(family, bold);
#else
    if (FcConfig* config = loadConfig()) {
        FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(WINE_FONT_FOLDER));
        file_ = findFace(config, family, bold, italic, index);
        if (file_.empty()) file_ = findFace(config, FALLBACK_FAMILY, bold, italic, index);
        FcConfigDestroy(config);
    }
#endif
    if (file_.empty()) return;

    if (FT_Init_FreeType(&ft_->library) != 0) {
        ft_->library = nullptr;
        file_.clear();
        return;
    }
    FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
    FT_Property_Set(ft_->library, "truetype", "interpreter-version", &interpreter);
#ifdef _WIN32
    // FreeType opens a file by a narrow path, which Windows reads in its ANSI
    // code page: the face is read here, through the UTF-8 path.
    const bool opened = readFace(file_, ft_->bytes) &&
                        FT_New_Memory_Face(ft_->library, ft_->bytes.data(), static_cast<FT_Long>(ft_->bytes.size()),
                                           index, &ft_->face) == 0;
#else
    const bool opened = FT_New_Face(ft_->library, file_.c_str(), index, &ft_->face) == 0;
#endif
    if (!opened) {
        ft_->face = nullptr;
        file_.clear();
        return;
    }
    FT_Face face = ft_->face;
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);

    // The cell is the face's Windows ascent plus descent, as a positive
    // height asks of a Windows font; the size is the whole pixels per em
    // nearest to that.
    double up = face->ascender, down = -face->descender;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        if (os2->usWinAscent + os2->usWinDescent > 0) {
            up = os2->usWinAscent;
            down = os2->usWinDescent;
        }
    }
    const double em = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    ppem_ = static_cast<int>(std::lround(cellHeight * em / (up + down)));
    if (ppem_ < 1) ppem_ = 1;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem_));
    ascent_ = static_cast<int>(std::lround(up * ppem_ / em));
    descent_ = static_cast<int>(std::lround(down * ppem_ / em));
}

GlyphRasterizer::~GlyphRasterizer() = default;

bool GlyphRasterizer::ready() const { return ft_->face != nullptr; }

bool GlyphRasterizer::load(int code) {
    if (!ready()) return false;
    const FT_UInt glyph = FT_Get_Char_Index(ft_->face, windows1252ToUnicode(code));
    return FT_Load_Glyph(ft_->face, glyph,
                         FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME | FT_LOAD_NO_AUTOHINT) == 0;
}

int GlyphRasterizer::advance(int code) {
    if (!load(code)) return 0;
    return static_cast<int>((ft_->face->glyph->advance.x + 32) >> 6);
}

void GlyphRasterizer::draw(int code, InkCanvas& canvas, int x, int y) {
    if ((code & 0xFF) == 0 || !load(code)) return;  // code 0 is an empty text
    const FT_GlyphSlot slot = ft_->face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return;
    const int left = x + slot->bitmap_left;
    const int top = y + ascent_ - slot->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const unsigned char* bits = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
        for (unsigned col = 0; col < bitmap.width; ++col)
            if (bits[col >> 3] & (0x80 >> (col & 7)))
                canvas.mark(left + static_cast<int>(col), top + static_cast<int>(row));
    }
}

}  // namespace tessil
