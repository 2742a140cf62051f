// The render state against the recording GL table: colours sent and restored,
// texturing switched only on change, blend modes, the transforms and the
// state stack's bytes and errors.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/exceptions.h"
#include "engine/glrecorder/gl_recorder.h"
#include "engine/render_state.h"

namespace {

using tessil::Color;
namespace rec = tessil::glrecorder;

// Drives the render state through its public calls and checks two sides of each: the state it
// keeps for itself, and the calls and model the GL recorder built from what it sent. Every test
// starts from a freshly installed recorder, a reset state and an empty state stack, so counts such
// as one Color4ub can be exact. The state and the GL table outlive a test, which is why TearDown
// resets the one and replaces the other. Later tests read the state stack's raw bytes, so they
// depend on the record layout as well as on behaviour.
class RenderState : public ::testing::Test {
protected:
    void SetUp() override {
        rec::install();
        tessil::resetRenderState();
        tessil::initStateStack();
    }
    void TearDown() override {
        tessil::resetRenderState();
        tessil::loadNoOpGl();
    }
    static std::array<int, 4> channels(Color c) { return {c.red(), c.green(), c.blue(), c.alpha()}; }
    // Only a MemoryError becomes a message; another exception type escapes and fails the test. The
    // fallback text makes a missing throw show up as a plain string mismatch.
    static std::string messageOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const tessil::MemoryError& e) {
            return e.description();
        }
        return "(nothing thrown)";
    }
};

TEST_F(RenderState, SetColorSendsTheChannelsAndMakesThemCurrent) {
    tessil::setColor(Color(10, 20, 30, 40));
    ASSERT_EQ(rec::count("Color4ub"), 1u);
    EXPECT_EQ(rec::callsNamed("Color4ub")[0].args, (std::vector<double>{10, 20, 30, 40}));
    EXPECT_EQ(tessil::renderState().currentColor, Color(10, 20, 30, 40));
}

TEST_F(RenderState, ApplyColorLeavesTheCurrentColour) {
    tessil::setColor(Color(1, 2, 3));
    tessil::applyColor(Color(9, 9, 9));
    EXPECT_EQ(rec::model().color, channels(Color(9, 9, 9)));
    EXPECT_EQ(tessil::renderState().currentColor, Color(1, 2, 3));
}

TEST_F(RenderState, ColouredRectangleGoesBackToTheCurrentColour) {
    tessil::setColor(Color(0, 0, 0));
    tessil::fillRect(1, 2, 30, 40, Color(255, 0, 0, 128));
    // The model's colour is the last one sent, while each vertex keeps the colour in force when it
    // was issued. Black here and red on the vertices together show that the colour was set before
    // the quad and restored after it.
    EXPECT_EQ(rec::model().color, channels(Color(0, 0, 0)));
    const auto& v = rec::model().vertices;
    ASSERT_EQ(v.size(), 4u);
    for (const auto& vertex : v) {
        EXPECT_EQ(vertex.color, channels(Color(255, 0, 0, 128)));
        EXPECT_FALSE(vertex.textured);
        EXPECT_EQ(vertex.z, 0);
    }
    // (x1, y1), (x2, y1), (x2, y2), (x1, y2)
    EXPECT_EQ(v[0].x, 1);
    EXPECT_EQ(v[0].y, 2);
    EXPECT_EQ(v[1].x, 30);
    EXPECT_EQ(v[1].y, 2);
    EXPECT_EQ(v[2].x, 30);
    EXPECT_EQ(v[2].y, 40);
    EXPECT_EQ(v[3].x, 1);
    EXPECT_EQ(v[3].y, 40);
    EXPECT_EQ(rec::model().errors, 0);
}

TEST_F(RenderState, PrimitivesWithoutColourUseTheColourOpenGLHas) {
    tessil::fillRect(0, 0, 5, 5);
    tessil::drawPoint(7, 8);
    EXPECT_EQ(rec::count("Color4ub"), 0u);
    ASSERT_EQ(rec::count("Begin"), 2u);
    EXPECT_EQ(rec::callsNamed("Begin")[1].args[0], GL_POINTS);
    // At the centre of pixel (7, 8).
    EXPECT_EQ(rec::model().vertices.back().x, 7.5);
    EXPECT_EQ(rec::model().vertices.back().y, 8.5);
}

TEST_F(RenderState, TexturingIsSwitchedOnlyOnChange) {
    tessil::setTexturing(true);
    tessil::setTexturing(true);
    EXPECT_EQ(rec::count("Enable"), 1u);
    EXPECT_TRUE(rec::model().isEnabled(GL_TEXTURE_2D));
    // fillRect turns texturing off by itself. The second one finds it already off, so two
    // rectangles still give one Disable.
    tessil::fillRect(0, 0, 1, 1);
    tessil::fillRect(0, 0, 1, 1);
    EXPECT_EQ(rec::count("Disable"), 1u);
    EXPECT_FALSE(rec::model().isEnabled(GL_TEXTURE_2D));
}

TEST_F(RenderState, BlendModesAndTheirCalls) {
    struct Case {
        int mode;
        std::vector<double> blendFunc;  // empty: no call
    };
    const Case cases[] = {
        {tessil::BlendAdditive, {GL_SRC_ALPHA, GL_ONE}},
        {tessil::BlendAlpha, {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}},
        {7, {}},
    };
    for (const Case& c : cases) {
        // Without this, callsNamed would also return the calls of earlier cases. Mode 7 then shows
        // that an unlisted mode is stored with its parameters but sends no BlendFunc.
        rec::clearLog();
        tessil::setBlendMode(c.mode, 3, 4);
        EXPECT_EQ(tessil::renderState().blendMode, c.mode);
        EXPECT_EQ(tessil::renderState().blendParam1, 3);
        EXPECT_EQ(tessil::renderState().blendParam2, 4);
        const auto calls = rec::callsNamed("BlendFunc");
        if (c.blendFunc.empty()) {
            EXPECT_TRUE(calls.empty()) << c.mode;
        } else {
            ASSERT_EQ(calls.size(), 1u) << c.mode;
            EXPECT_EQ(calls[0].args, c.blendFunc);
        }
    }
}

TEST_F(RenderState, SavedMatrixComesBackAfterTransforms) {
    tessil::translate(5, 6, 0);
    // A copy, since the transforms below change the top matrix. The translation before it makes
    // the saved matrix differ from the identity, so a pop that merely loaded the identity would
    // fail.
    const rec::Matrix before = rec::model().modelview.back();
    tessil::pushState(tessil::SaveMatrix);
    tessil::translate(100, 50, 0);
    tessil::scale(2, 3, 1);
    EXPECT_NE(rec::model().modelview.back(), before);
    tessil::popState();
    EXPECT_EQ(rec::model().modelview.back(), before);
    EXPECT_EQ(rec::model().modelview.size(), 1u);
    EXPECT_EQ(rec::model().errors, 0);
}

TEST_F(RenderState, SavedColoursComeBackAndAreApplied) {
    tessil::setColor(Color(1, 2, 3, 4));
    tessil::pushState(tessil::SaveColors);
    tessil::setColor(Color(255, 0, 0));
    tessil::popState();
    EXPECT_EQ(tessil::renderState().currentColor, Color(1, 2, 3, 4));
    EXPECT_EQ(rec::model().color, channels(Color(1, 2, 3, 4)));
    EXPECT_EQ(rec::count("PushMatrix"), 0u);
}

TEST_F(RenderState, SavedBlendModeComesBack) {
    tessil::setBlendMode(tessil::BlendAdditive, 11, 12);
    tessil::pushState(tessil::SaveBlend);
    tessil::setBlendMode(tessil::BlendAlpha, 0, 0);
    // Drops the calls made by the two setBlendMode calls, so the single BlendFunc counted below
    // can only come from popState.
    rec::clearLog();
    tessil::popState();
    EXPECT_EQ(tessil::renderState().blendMode, tessil::BlendAdditive);
    EXPECT_EQ(tessil::renderState().blendParam1, 11);
    EXPECT_EQ(tessil::renderState().blendParam2, 12);
    ASSERT_EQ(rec::count("BlendFunc"), 1u);
    EXPECT_EQ(rec::callsNamed("BlendFunc")[0].args, (std::vector<double>{GL_SRC_ALPHA, GL_ONE}));
}

// A record is 2 bytes of flags, then 8 of colours if SaveColors is set, then 12 of blend state if
// SaveBlend is set. Flags 6 thus take 2 + 8 + 12 = 22 bytes, and 7 takes no more. 0x10008 has no
// bit that adds data, so it takes 2 bytes and is stored as 0x0008.
TEST_F(RenderState, RecordBytesAndSizes) {
    struct Case {
        int flags;
        std::size_t size;
    };
    const Case cases[] = {{1, 2}, {2, 10}, {4, 14}, {6, 22}, {7, 22}, {0x10008, 2}, {0x1234, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        tessil::initStateStack();
        tessil::setColor(Color(0x11, 0x22, 0x33, 0x44));
        tessil::setBlendMode(5, -2, 70000);
        tessil::pushState(c.flags);
        const auto& s = tessil::renderState();
        // The stack grows down from STATE_STACK_SIZE, so after one push top is the offset of the
        // record's first byte.
        ASSERT_EQ(s.top, tessil::STATE_STACK_SIZE - c.size);
        const std::uint8_t* record = s.stack + s.top;
        std::uint16_t flags;
        std::memcpy(&flags, record, 2);
        EXPECT_EQ(flags, static_cast<std::uint16_t>(c.flags));  // low 16 bits only
        std::size_t at = 2;
        if (c.flags & tessil::SaveColors) {
            std::uint32_t tint, colour;
            std::memcpy(&tint, record + at, 4);
            std::memcpy(&colour, record + at + 4, 4);
            EXPECT_EQ(tint, 0xFFFFFFFFu);
            // Red, 0x11, is the lowest byte of the word and alpha, 0x44, the highest. The tint
            // comes first and was never set here.
            EXPECT_EQ(colour, 0x44332211u);
            // Blend state follows directly on what was saved: it starts at byte 10 after colours,
            // but at byte 2 without them.
            at += 8;
        }
        if (c.flags & tessil::SaveBlend) {
            std::int32_t blend[3];
            std::memcpy(blend, record + at, 12);
            // The values -2 and 70000 would not survive a field that was unsigned or 16 bits wide.
            EXPECT_EQ(blend[0], 5);
            EXPECT_EQ(blend[1], -2);
            EXPECT_EQ(blend[2], 70000);
        }
        tessil::popState();
        EXPECT_EQ(s.top, tessil::STATE_STACK_SIZE);
    }
}

TEST_F(RenderState, PoppingAnEmptyStackThrowsAndChangesNothing) {
    EXPECT_EQ(messageOf([] { tessil::popState(); }), "Trying to pop state from an empty stack");
    EXPECT_EQ(tessil::renderState().top, tessil::STATE_STACK_SIZE);
    // The empty check has to come before any GL call, or the matrix stack would lose an entry.
    EXPECT_EQ(rec::count("PopMatrix"), 0u);
}

TEST_F(RenderState, AFullStackRefusesThePushThatWouldLeaveNoByteFree) {
    struct Case {
        int flags;
        int fit;  // pushes that still fit
    };
    // 372 x 22 bytes leaves 8 free; 4095 x 2 leaves 2, and 2 is not enough.
    for (const Case c : {Case{6, 372}, Case{1, 4095}}) {
        SCOPED_TRACE(c.flags);
        tessil::initStateStack();
        for (int i = 0; i < c.fit; ++i) tessil::pushState(c.flags);
        // Taken by value, to compare with top after the refused push, which must leave it where it
        // was.
        const std::uint16_t top = tessil::renderState().top;
        EXPECT_EQ(messageOf([&] { tessil::pushState(c.flags); }), "Not enough memory on the state stack");
        EXPECT_EQ(tessil::renderState().top, top);
        // Exactly as many pops as successful pushes; a refused push that had left a record behind
        // would keep top from reaching STATE_STACK_SIZE.
        for (int i = 0; i < c.fit; ++i) tessil::popState();
        EXPECT_EQ(tessil::renderState().top, tessil::STATE_STACK_SIZE);
    }
}

}  // namespace
