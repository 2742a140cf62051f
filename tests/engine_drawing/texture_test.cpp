// Pictures: power-of-two buffers, PNG and GIF decoding, colour keys, the
// refusals of bad files, frames, scale and hotspot, and binding against the
// recording GL table.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <zlib.h>

#include "engine/exceptions.h"
#include "engine/glrecorder/gl_recorder.h"
#include "engine/image.h"
#include "engine/render_state.h"
#include "engine/texture.h"
#include "picture_files.h"

namespace {

using tessil::Color;
namespace rec = tessil::glrecorder;

// Each test gets a new fixture object, so the scratch folder and the file counter start afresh.
// The helpers write a picture file there and load it back through the engine, and the tests then
// look at the texels, or at the calls that reached the recording GL table.
class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        rec::install();
        tessil::resetRenderState();
        // The engine skips a bind for the texture it believes bound. A name left over from an
        // earlier test could equal one the new table hands out, so the record is cleared along
        // with the state.
        tessil::boundTexture = tessil::NO_TEXTURE;
    }
    void TearDown() override {
        tessil::resetRenderState();
        tessil::loadNoOpGl();
    }
    std::string png(int w, int h, const std::vector<Color>& pixels, fixtures::PngKind kind = fixtures::PngKind::Rgba) {
        // The counter gives each call its own file name, so a test can hold several pictures
        // without one overwriting another.
        const std::string file = dir.path("p" + std::to_string(files++) + ".png");
        fixtures::writePng(file, w, h, pixels, kind);
        return file;
    }
    std::unique_ptr<tessil::Image> image(int w, int h) {
        // The temporary path string lives until the end of the full expression, so its c_str()
        // stays valid for the whole constructor call.
        return std::make_unique<tessil::Image>(png(w, h, fixtures::gradient(w, h)).c_str());
    }
    // The message of the LoadError that loading `path` throws.
    static std::string loadFailure(const std::string& path) {
        tessil::Texture texture;
        // Only a LoadError is turned into a message; another kind of exception escapes and fails
        // the test. A load that succeeds yields "(loaded)", which can't equal an expected message
        // and so shows up plainly in the failed comparison.
        try {
            texture.loadPixels(path.c_str(), Color(0u));
        } catch (const tessil::LoadError& e) {
            // A refused load must leave the texture empty, with no buffer and no size left half
            // set.
            EXPECT_EQ(texture.pixels, nullptr);
            EXPECT_EQ(texture.width, 0u);
            return e.description();
        }
        return "(loaded)";
    }

    fixtures::ScratchDir dir;
    int files = 0;
};

TEST(PixelFormat, KnowsTwoLayouts) {
    EXPECT_EQ(tessil::PixelFormat(8888).bytesPerPixel(), 4);
    EXPECT_EQ(tessil::PixelFormat(5551).bytesPerPixel(), 2);
    for (const int code : {0, 565, 8880, -8888}) {
        try {
            // The object needs a name: a bare PixelFormat(code); would be parsed as the
            // declaration of a new variable called code, and the value would never be tested.
            tessil::PixelFormat unsupported(code);
            ADD_FAILURE() << code << " accepted";
        } catch (const tessil::ArgumentError& e) {
            EXPECT_STREQ(e.description(), "Unsupported format");
        }
    }
}

TEST(NextPowerOfTwo, RoundsUp) {
    // Zero stays zero and exact powers stay put. 0x80000000 is the largest power of two that 32
    // bits hold, so it is the last input whose answer can be represented.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 4}, {70, 128}, {512, 512}, {544, 1024}, {960, 1024}, {0x80000000u, 0x80000000u},
    };
    for (const auto& c : cases) EXPECT_EQ(tessil::nextPowerOfTwo(c.first), c.second) << c.first;
}

TEST_F(Pictures, BuffersAreRoundedUpToPowersOfTwoAndPaddedWithTransparentBlack) {
    struct Case {
        int w, h;
        std::uint32_t texW, texH;
    };
    // Each side is rounded by itself: 512 is already a power and stays, while 544 beside it grows
    // to 1024.
    for (const Case c : {Case{70, 70, 128, 128}, Case{512, 544, 512, 1024}, Case{1, 3, 1, 4}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        tessil::Image picture(png(c.w, c.h, std::vector<Color>(c.w * c.h, Color(9, 8, 7))).c_str());
        EXPECT_EQ(picture.width, static_cast<std::uint32_t>(c.w));
        EXPECT_EQ(picture.height, static_cast<std::uint32_t>(c.h));
        EXPECT_EQ(picture.texWidth, c.texW);
        EXPECT_EQ(picture.texHeight, c.texH);
        for (std::uint32_t y = 0; y < c.texH; ++y)
            for (std::uint32_t x = 0; x < c.texW; ++x) {
                const bool inside = x < picture.width && y < picture.height;
                // ASSERT stops at the first wrong texel; the largest buffer here has 512 x 1024 of
                // them, and a wrong padding would otherwise print a line for each.
                ASSERT_EQ(picture.getPixel(x, y), inside ? Color(9, 8, 7) : Color(0u)) << x << "," << y;
            }
    }
}

TEST_F(Pictures, PngPixelsArriveStraightInEveryColourType) {
    const std::vector<Color> pixels = {Color(10, 20, 30, 40), Color(200, 100, 50, 0), Color(1, 2, 3, 255),
                                       Color(255, 255, 255, 128)};
    struct Case {
        fixtures::PngKind kind;
        std::vector<Color> expected;
    };
    // The files without alpha come back opaque, even for the pixels given alpha 0 and 128. In the
    // gray case the expected level is the pixel's red: (200, 100, 50) becomes 200 three times.
    const Case cases[] = {
        {fixtures::PngKind::Rgba, pixels},  // not premultiplied: 40 keeps (10, 20, 30)
        {fixtures::PngKind::Rgb, {Color(10, 20, 30), Color(200, 100, 50), Color(1, 2, 3), Color(255, 255, 255)}},
        {fixtures::PngKind::Gray, {Color(10, 10, 10), Color(200, 200, 200), Color(1, 1, 1), Color(255, 255, 255)}},
    };
    for (const Case& c : cases) {
        tessil::Image picture(png(2, 2, pixels, c.kind).c_str());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(picture.getPixel(i % 2, i / 2), c.expected[i])
                << "kind " << static_cast<int>(c.kind) << " pixel " << i;
    }
}

TEST_F(Pictures, GifTransparentColourComesFromTheControlBlock) {
    fixtures::GifPicture gif;
    gif.screenWidth = gif.width = 3;
    gif.screenHeight = gif.height = 2;
    gif.palette = {Color(255, 0, 0), Color(0, 255, 0), Color(0, 0, 255), Color(9, 9, 9)};
    gif.indices = {0, 1, 2, 3, 2, 1};
    struct Case {
        int transparent;
        const char* what;
    };
    // A transparent index of -1 equals no palette index, so the same checks below then expect
    // alpha 255 everywhere. With 2, the pixels numbered 2 and 4, at (2, 0) and (1, 1), must be
    // transparent.
    for (const Case c : {Case{-1, "no control block"}, Case{2, "index 2 transparent"}}) {
        SCOPED_TRACE(c.what);
        gif.transparentIndex = c.transparent;
        const std::string file = dir.path(std::string("g") + std::to_string(files++) + ".gif");
        fixtures::writeGif(file, gif);
        tessil::Image picture(file.c_str());
        ASSERT_EQ(picture.width, 3u);
        ASSERT_EQ(picture.height, 2u);
        for (int i = 0; i < 6; ++i) {
            const Color got = picture.getPixel(i % 3, i / 3);
            const Color entry = gif.palette[gif.indices[i]];
            EXPECT_EQ(got.alpha(), gif.indices[i] == c.transparent ? 0 : 255) << i;
            // For a transparent pixel only the alpha is held to a value; its colour is left open.
            if (gif.indices[i] != c.transparent) {
                EXPECT_EQ(got, entry) << i;
            }
        }
    }
}

TEST_F(Pictures, InterlacedAndOffsetGifPicturesLandOnTheirRows) {
    fixtures::GifPicture gif;
    gif.screenWidth = 4;
    gif.screenHeight = 12;
    gif.left = 1;
    gif.top = 1;
    gif.width = 2;
    // Ten rows are enough to use all four interlace passes: rows 0 and 8, then 4, then 2 and 6,
    // then the odd ones. A row put down in the order it is stored would land in the wrong place.
    gif.height = 10;
    gif.interlaced = true;
    for (int i = 0; i < 16; ++i) gif.palette.push_back(Color(i * 16, 255 - i * 16, i));
    // The index is row + col, so neighbouring rows differ and a misplaced row shows. The largest
    // is 9 + 1 = 10, within the sixteen colours of the palette.
    for (int row = 0; row < gif.height; ++row)
        for (int col = 0; col < gif.width; ++col) gif.indices.push_back(static_cast<std::uint8_t>(row + col));
    const std::string file = dir.path("entrelace.gif");
    fixtures::writeGif(file, gif);
    tessil::Image picture(file.c_str());
    ASSERT_EQ(picture.width, 4u);
    ASSERT_EQ(picture.height, 12u);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 4; ++x) {
            // The picture covers columns 1 to 2 and rows 1 to 10 of the 4 x 12 screen; the rest of
            // the screen must be transparent black. Pixel (2, 5), for one, takes entry 4 + 1 = 5.
            const bool covered = x >= 1 && x < 3 && y >= 1 && y < 11;
            const Color want = covered ? gif.palette[(y - 1) + (x - 1)] : Color(0u);
            EXPECT_EQ(picture.getPixel(x, y), want) << x << "," << y;
        }
}

TEST_F(Pictures, ColourKeyTurnsExactMatchesTransparent) {
    // The second and fourth pixels miss the key by one, in blue and in alpha: the match must be
    // exact in all four channels.
    const std::vector<Color> pixels = {Color(255, 0, 255), Color(255, 0, 254), Color(0u), Color(255, 0, 255, 254)};
    const std::string file = png(2, 2, pixels);
    struct Case {
        Color key;
        std::vector<Color> expected;
    };
    const Case cases[] = {
        {Color(255, 0, 255), {Color(0u), pixels[1], pixels[2], pixels[3]}},
        {Color(0u), pixels},  // transparent black stays as it is
    };
    for (const Case& c : cases) {
        tessil::Image picture(file.c_str(), c.key);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(picture.getPixel(i % 2, i / 2), c.expected[i]) << i;
    }
}

TEST_F(Pictures, BadFilesAreRefusedWithTheirPath) {
    const std::string good = png(16, 16, fixtures::gradient(16, 16));
    const auto bytes = fixtures::readBytes(good);
    fixtures::GifPicture gif;
    gif.screenWidth = gif.width = 8;
    gif.screenHeight = gif.height = 8;
    gif.palette = {Color(1, 2, 3), Color(4, 5, 6)};
    gif.indices.assign(64, 1);
    const std::string goodGif = dir.path("bon.gif");
    fixtures::writeGif(goodGif, gif);
    const auto gifBytes = fixtures::readBytes(goodGif);

    // A good PNG whose header claims 100000 x 100000 pixels: the size is
    // readable, the pixels must never be.
    std::vector<std::uint8_t> huge = bytes;
    // 100000 is 0x000186A0, written high byte first as PNG wants. After the 8-byte signature and
    // the chunk's length and type, the width is at offset 16 and the height at 20.
    const std::uint8_t side[4] = {0x00, 0x01, 0x86, 0xA0};
    std::copy(side, side + 4, huge.begin() + 16);
    std::copy(side, side + 4, huge.begin() + 20);
    // The checksum has to be made again, or the file would be refused for a wrong CRC before its
    // size mattered. It covers 4 bytes of type and 13 of data, from offset 12, and is stored at
    // offset 29, high byte first.
    const uLong crc = crc32(0, huge.data() + 12, 17);  // over "IHDR" and its data
    for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));

    struct Case {
        const char* name;
        std::vector<std::uint8_t> content;
        bool create;
    };
    // The cut at 40 bytes falls just after the header: signature and IHDR chunk take 8 + 25 = 33
    // bytes, so the size can be read but the next chunk is broken off after 7 bytes.
    const Case cases[] = {
        {"absent.png", {}, false},
        {"vide.png", {}, true},
        {"coupe.png", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2), true},
        {"entete.png", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 40), true},
        {"coupe.gif", std::vector<std::uint8_t>(gifBytes.begin(), gifBytes.begin() + gifBytes.size() - 8), true},
        {"texte.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}, true},
        {"geant.png", huge, true},
    };
    for (const Case& c : cases) {
        const std::string path = dir.path(c.name);
        if (c.create) fixtures::writeBytes(path, c.content);
        EXPECT_EQ(loadFailure(path), "Image " + path + " could not be loaded") << c.name;
    }
    EXPECT_EQ(rec::count("GenTextures"), 0u);
}

// A GIF of one-pixel pictures (index 0 or 1 of a two-colour palette) whose
// descriptors may claim any size: a picture claiming more than one pixel has
// too few pixels for it.
struct GifFrame {
    int width, height, index;
};
// Builds the file byte by byte, so that a descriptor can claim a size its data doesn't have. The
// parts before the first picture take 6 + 4 + 9 = 19 bytes and each picture takes 15; the tests
// that insert bytes into the result rely on both lengths.
std::vector<std::uint8_t> gifOfFrames(int screenWidth, int screenHeight, const std::vector<GifFrame>& frames) {
    // GIF stores its 16-bit numbers low byte first, so 4097 becomes 0x01, 0x10. Values must lie
    // between 0 and 65535.
    auto word = [](std::vector<std::uint8_t>& b, int v) {
        b.push_back(static_cast<std::uint8_t>(v & 0xFF));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    std::vector<std::uint8_t> b = {'G', 'I', 'F', '8', '9', 'a'};
    word(b, screenWidth);
    word(b, screenHeight);
    b.insert(b.end(), {0x80, 0, 0, 10, 20, 30, 200, 100, 50});  // two colours
    for (const GifFrame& f : frames) {
        b.push_back(0x2C);
        word(b, 0);
        word(b, 0);
        word(b, f.width);
        word(b, f.height);
        b.push_back(0);
        // Code size 2: clear, the index, end, as 3-bit codes.
        b.insert(b.end(), {2, 2, static_cast<std::uint8_t>(f.index ? 0x4C : 0x44), 0x01, 0});
    }
    b.push_back(0x3B);
    return b;
}

TEST_F(Pictures, PictureBombsAreRefusedFromTheirHeader) {
    // Real, complete files, so that only their size can refuse them. The
    // limits: 4096 pixels on a side, 16 million pixels in all.
    struct Case {
        const char* name;
        int width, height;
        bool loads;
    };
    // The last case keeps both sides within 4096, so only the pixel count can refuse it; one row
    // fewer, 4096 x 3906 = 15,998,976, would be under the limit.
    const Case pngs[] = {
        {"large.png", 4096, 1, true},
        {"haut.png", 1, 4096, true},
        {"trop_large.png", 4097, 1, false},
        {"trop_haut.png", 1, 4097, false},
        {"trop_de_pixels.png", 4096, 3907, false},  // 16,003,072 pixels
    };
    for (const Case& c : pngs) {
        const std::string path = dir.path(c.name);
        fixtures::writePng(path, c.width, c.height, std::vector<Color>(static_cast<std::size_t>(c.width) * c.height),
                           fixtures::PngKind::Gray);
        if (c.loads) {
            tessil::Texture texture;
            EXPECT_NO_THROW(texture.loadPixels(path.c_str(), Color(0u))) << c.name;
            EXPECT_EQ(texture.width, static_cast<std::uint32_t>(c.width)) << c.name;
        } else {
            EXPECT_EQ(loadFailure(path), "Image " + path + " could not be loaded") << c.name;
        }
    }

    // GIFs: the screen and every picture on it are held to the same limits;
    // a picture larger than the screen is clipped, if it is within them.
    struct GifCase {
        std::string name;
        std::vector<std::uint8_t> bytes;
        bool loads;
        Color corner;  // the pixel at (0, 0) of a picture that loads
    };
    const Color shown(200, 100, 50);
    // In the last of these the first picture is sound and fills the screen, yet the 65535 x 65535
    // claimed by the second must refuse the whole file.
    std::vector<GifCase> gifs = {
        {"ecran_large.gif", gifOfFrames(4096, 1, {{1, 1, 1}}), true, shown},
        {"ecran_trop_large.gif", gifOfFrames(4097, 1, {{1, 1, 1}}), false, {}},
        {"ecran_trop_haut.gif", gifOfFrames(1, 4097, {{1, 1, 1}}), false, {}},
        {"ecran_bombe.gif", gifOfFrames(2056, 12032, {{1, 1, 1}}), false, {}},
        {"ecran_trop_de_pixels.gif", gifOfFrames(4096, 3907, {{1, 1, 1}}), false, {}},
        {"image_geante_apres.gif", gifOfFrames(1, 1, {{1, 1, 1}, {65535, 65535, 0}}), false, {}},
    };
    // A first picture wider than its screen, with all its pixels.
    fixtures::GifPicture wide;
    wide.screenWidth = wide.screenHeight = wide.height = 1;
    wide.palette = {Color(1, 2, 3), Color(4, 5, 6)};
    // Both widths go through one scratch file, whose bytes are read back into the case before the
    // next turn overwrites it. On the 1 x 1 screen the width of 4096 is clipped to its first
    // pixel; 4097 is over the limit.
    for (int width : {4096, 4097}) {
        wide.width = width;
        wide.indices.assign(static_cast<std::size_t>(width), 1);
        const std::string path = dir.path("image.gif");
        fixtures::writeGif(path, wide);
        gifs.push_back(
            {"image_" + std::to_string(width) + ".gif", fixtures::readBytes(path), width == 4096, Color(4, 5, 6)});
    }
    for (const GifCase& c : gifs) {
        const std::string path = dir.path(c.name);
        fixtures::writeBytes(path, c.bytes);
        if (c.loads) {
            tessil::Image picture(path.c_str());
            EXPECT_EQ(picture.getPixel(0, 0), c.corner) << c.name;
        } else {
            EXPECT_EQ(loadFailure(path), "Image " + path + " could not be loaded") << c.name;
        }
    }
    // Zero even though some of the files above did load: loading only fills the buffer in memory,
    // and a GL texture is made at the first bind.
    EXPECT_EQ(rec::count("GenTextures"), 0u);
}

TEST_F(Pictures, AGifShowsItsFirstPictureAndItsControlBlock) {
    // Two pictures of one pixel: the first (colour 1) is the one shown; a
    // control block before the second does not make the first transparent.
    std::vector<std::uint8_t> bytes = gifOfFrames(1, 1, {{1, 1, 1}, {1, 1, 0}});
    const std::string path = dir.path("deux.gif");
    fixtures::writeBytes(path, bytes);
    EXPECT_EQ(tessil::Image(path.c_str()).getPixel(0, 0), Color(200, 100, 50));

    // A control block making colour 1 transparent, before the first picture.
    const std::uint8_t gcb[] = {0x21, 0xF9, 4, 0x01, 0, 0, 1, 0};
    // Offset 19 is the end of the palette, right before the first picture's descriptor.
    bytes.insert(bytes.begin() + 19, std::begin(gcb), std::end(gcb));
    fixtures::writeBytes(path, bytes);
    EXPECT_EQ(tessil::Image(path.c_str()).getPixel(0, 0).alpha(), 0);

    // The same control block before the second picture only.
    bytes = gifOfFrames(1, 1, {{1, 1, 1}, {1, 1, 0}});
    bytes.insert(bytes.begin() + 19 + 15, std::begin(gcb), std::end(gcb));
    fixtures::writeBytes(path, bytes);
    EXPECT_EQ(tessil::Image(path.c_str()).getPixel(0, 0), Color(200, 100, 50));

    // Cut short in its second picture: refused, as any file cut short.
    bytes.resize(bytes.size() - 4);
    fixtures::writeBytes(path, bytes);
    EXPECT_EQ(loadFailure(path), "Image " + path + " could not be loaded");
}

TEST_F(Pictures, PathsOfAThousandAndTwentyFourCharactersAreRefused) {
    const auto bytes = fixtures::readBytes(png(4, 4, fixtures::gradient(4, 4)));
    // Folders of 200 characters, then a file name that brings the whole path
    // to 1023 and to 1024 characters.
    std::string folder = dir.root();
    // Each turn adds 201 characters and leaves at least 20 for the file name. From a root of 30
    // characters the folder grows to 834. Splitting the path this way keeps each name below the
    // 255 characters that common file systems allow.
    while (folder.size() + 201 + 20 < 1024) {
        folder += "/" + std::string(200, 'd');
        std::filesystem::create_directory(folder);
    }
    for (const std::size_t length : {std::size_t{1023}, std::size_t{1024}}) {
        // The 5 stands for the slash and ".png".
        const std::string path = folder + "/" + std::string(length - folder.size() - 5, 'f') + ".png";
        ASSERT_EQ(path.size(), length);
        fixtures::writeBytes(path, bytes);
        // Both files hold the same good bytes and both exist, so the length of the path alone
        // decides.
        if (length < 1024) {
            tessil::Texture texture;
            EXPECT_NO_THROW(texture.loadPixels(path.c_str(), Color(0u)));
            EXPECT_EQ(texture.width, 4u);
        } else {
            EXPECT_EQ(loadFailure(path), "Image " + path + " could not be loaded");
        }
    }
}

TEST_F(Pictures, LoadingGivesTheWholePictureAsOneFrame) {
    auto picture = image(45, 31);
    EXPECT_EQ(picture->frameWidth, 45u);
    EXPECT_EQ(picture->frameHeight, 31u);
    EXPECT_EQ(picture->srcRight, 45);
    EXPECT_EQ(picture->srcBottom, 31);
    EXPECT_EQ(picture->drawWidth, 45);
    EXPECT_EQ(picture->drawHeight, 31);
    EXPECT_EQ(picture->color, Color(Color::NONE));
    EXPECT_EQ(picture->textureName, tessil::NO_TEXTURE);
    // The frame size given to the constructor replaces the default of the whole picture.
    tessil::Image framed(png(64, 64, fixtures::gradient(64, 64)).c_str(), Color(0u), 16, 32);
    EXPECT_EQ(framed.frameWidth, 16u);
    EXPECT_EQ(framed.frameHeight, 32u);
}

TEST_F(Pictures, FramesAreNumberedRowByRow) {
    struct Case {
        int w, h;
        std::uint32_t frameW, frameH;
        int frame;
        double left, top, right, bottom;
    };
    // The column is frame % columns and the row frame / columns, with columns rounded up. A width
    // of 96 gives 3 columns, so frame 4 is at column 1, row 1; a width of 100 gives 4, so the same
    // frame starts the second row.
    const Case cases[] = {
        {96, 64, 32, 32, 4, 32, 32, 64, 64},
        {100, 64, 32, 32, 4, 0, 32, 32, 64},  // the partial fourth column counts
        {64, 544, 64, 544, 0, 0, 0, 64, 544},
        {96, 64, 32, 32, 7, 32, 64, 64, 96},  // beyond the picture: not detected
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " frame " + std::to_string(c.frame));
        auto picture = image(c.w, c.h);
        picture->frameWidth = c.frameW;
        picture->frameHeight = c.frameH;
        // Scaled first, so that the draw size is 3 times the frame unless setFrame puts it back.
        picture->setScale(3, 3);
        picture->setFrame(c.frame);
        EXPECT_EQ(picture->srcLeft, c.left);
        EXPECT_EQ(picture->srcTop, c.top);
        EXPECT_EQ(picture->srcRight, c.right);
        EXPECT_EQ(picture->srcBottom, c.bottom);
        EXPECT_EQ(picture->drawWidth, c.frameW);  // the scale is undone
        EXPECT_EQ(picture->drawHeight, c.frameH);
    }
}

TEST_F(Pictures, AFrameSizeOfZeroLeavesTheViewAlone) {
    auto picture = image(96, 64);
    // The doubled width of 192 is the witness: had setFrame gone on to choose a frame, it would
    // have reset the draw size. Each side is zero in turn, as either alone must stop it.
    picture->setScale(2, 2);
    for (const auto& size : {std::pair<std::uint32_t, std::uint32_t>{0, 32}, {32, 0}}) {
        picture->frameWidth = size.first;
        picture->frameHeight = size.second;
        picture->setFrame(3);
        EXPECT_EQ(picture->srcRight, 96);
        EXPECT_EQ(picture->drawWidth, 192);
    }
}

TEST_F(Pictures, ScaleAndHotspotFollowTheSourceRectangle) {
    auto picture = image(96, 64);
    picture->frameWidth = picture->frameHeight = 32;
    picture->setFrame(1);
    // The scale applies to the 32 x 32 frame, not to the 96 x 64 picture. It comes after setFrame,
    // which would undo it.
    picture->setScale(2, 0.5);
    EXPECT_EQ(picture->drawWidth, 64);
    EXPECT_EQ(picture->drawHeight, 16);
    struct Case {
        int w, h;
        double hotX, hotY;
    };
    // The hotspot is half the size without rounding, so odd sides give halves.
    for (const Case c : {Case{70, 70, 35, 35}, Case{45, 31, 22.5, 15.5}}) {
        auto p = image(c.w, c.h);
        p->centerHotspot();
        EXPECT_EQ(p->hotX, c.hotX);
        EXPECT_EQ(p->hotY, c.hotY);
    }
}

TEST_F(Pictures, AFirstBindUploadsOnceAndLaterBindsCostNothing) {
    auto picture = image(70, 70);
    picture->bind();
    ASSERT_EQ(rec::count("GenTextures"), 1u);
    const auto images = rec::callsNamed("TexImage2D");
    ASSERT_EQ(images.size(), 1u);
    // target, level, internal format, 128 x 128: the whole power-of-two buffer,
    // blue first (the framebuffers' order, so that a blit from it is a copy)
    EXPECT_EQ(images[0].args[2], GL_RGBA);
    EXPECT_EQ(images[0].args[3], 128);
    EXPECT_EQ(images[0].args[4], 128);
    EXPECT_EQ(images[0].args[6], GL_BGRA);
    EXPECT_EQ(images[0].args[7], GL_UNSIGNED_BYTE);
    for (const auto& p : rec::callsNamed("TexParameteri")) {
        const bool filter = p.args[1] == GL_TEXTURE_MIN_FILTER || p.args[1] == GL_TEXTURE_MAG_FILTER;
        EXPECT_EQ(p.args[2], filter ? GL_NEAREST : GL_CLAMP);
    }
    // Two filters and two wrap modes, each set once at the upload.
    EXPECT_EQ(rec::count("TexParameteri"), 4u);
    EXPECT_EQ(rec::model().boundTexture, picture->textureName);
    EXPECT_EQ(tessil::boundTexture, picture->textureName);
    // Texture coordinates in texels: the texture matrix divides by the size.
    const rec::Matrix& m = rec::model().texture.back();
    EXPECT_DOUBLE_EQ(m[0], 1.0 / 128);
    EXPECT_DOUBLE_EQ(m[5], 1.0 / 128);
    // Loading the texture matrix switches the matrix mode; it must be put back, or later
    // transforms would go to the texture matrix.
    EXPECT_EQ(rec::model().matrixMode, GL_MODELVIEW);
    EXPECT_TRUE(rec::model().isEnabled(GL_TEXTURE_2D));

    // With the log emptied, the second bind must make no call of any kind, not merely no upload.
    rec::clearLog();
    picture->bind();
    EXPECT_TRUE(rec::calls().empty());
}

TEST_F(Pictures, SwitchingTexturesRebindsAndReloadsTheTextureMatrix) {
    auto a = image(32, 32);
    auto b = image(64, 16);
    a->bind();
    b->bind();
    // Both pictures are uploaded by now, so going back to the first needs a bind and its own
    // matrix, 1/32 instead of the 1/64 left by the other, but no second upload.
    rec::clearLog();
    a->bind();
    EXPECT_EQ(rec::count("BindTexture"), 1u);
    EXPECT_EQ(rec::count("TexImage2D"), 0u);
    EXPECT_DOUBLE_EQ(rec::model().texture.back()[0], 1.0 / 32);
    EXPECT_EQ(rec::model().boundTexture, a->textureName);
}

TEST_F(Pictures, ReleaseDeletesOnceAndAReusedNameIsBoundAfresh) {
    auto a = image(32, 32);
    a->bind();
    // Kept aside because release() sets textureName back to NO_TEXTURE.
    const unsigned name = a->textureName;
    a->release();
    a->release();
    EXPECT_EQ(rec::count("DeleteTextures"), 1u);
    EXPECT_EQ(a->pixels, nullptr);
    EXPECT_EQ(a->textureName, tessil::NO_TEXTURE);
    // OpenGL hands the freed name to the next texture; that one must still
    // get its own bind and texture matrix.
    auto b = image(64, 16);
    b->bind();
    // The rest of the test depends on the name really being reused, hence ASSERT. If release()
    // left the name recorded as bound, this bind would be skipped and the matrix would still say
    // 1/32.
    ASSERT_EQ(b->textureName, name);
    EXPECT_EQ(rec::model().boundTexture, name);
    EXPECT_DOUBLE_EQ(rec::model().texture.back()[0], 1.0 / 64);
}

TEST_F(Pictures, ANewContextGetsItsOwnTexturesAndState) {
    auto a = image(32, 32);
    a->bind();
    // The picture outlives its context (the font does, for one); the next
    // context knows none of its names.
    rec::install();
    // The engine's own records are deliberately not reset here: the picture still carries its old
    // name, and bind() has to notice the new context by itself. Installing the table also starts
    // the counts over, so the 1s below belong to this bind alone.
    a->bind();
    EXPECT_EQ(rec::count("GenTextures"), 1u);
    EXPECT_EQ(rec::count("TexImage2D"), 1u);
    EXPECT_TRUE(rec::model().isEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(rec::model().boundTexture, a->textureName);
    EXPECT_DOUBLE_EQ(rec::model().texture.back()[0], 1.0 / 32);
    // And a name of a context that is gone is never deleted in the new one.
    auto b = image(8, 8);
    b->bind();
    rec::install();
    // The same number may by now name another texture in the new context, and deleting it would
    // destroy that one.
    b->release();
    EXPECT_EQ(rec::count("DeleteTextures"), 0u);
}

TEST_F(Pictures, BorrowedTexturesAreNotReleased) {
    auto a = image(8, 8);
    a->bind();
    a->borrowed = true;
    a->release();
    EXPECT_EQ(rec::count("DeleteTextures"), 0u);
    EXPECT_NE(a->pixels, nullptr);
    // Given back before the picture goes out of scope, since release() frees nothing while the
    // flag is set.
    a->borrowed = false;
}

}  // namespace
