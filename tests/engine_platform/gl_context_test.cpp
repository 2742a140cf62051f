// The drawing context's set-up and presentation over a stand-in platform
// whose context is the GL call recorder: how single- and double-buffered
// frames are shown, and what createWindow does when no context can be made.
#include <gtest/gtest.h>

#include <string>

#include "engine/exceptions.h"
#include "engine/gl_context.h"
#include "engine/glrecorder/gl_recorder.h"
#include "engine/platform.h"
#include "engine/window.h"

namespace {

namespace rec = tessil::glrecorder;

// The smallest platform createWindow can run on: the window always opens, and the context is the
// call recorder unless contextWorks is false. Swaps are counted here because they go through the
// platform, not through GL.
class RecorderPlatform : public tessil::Platform {
public:
    tessil::Clock& clock() override { return clock_; }
    bool openWindow(const char*, int, int, bool, std::string&) override { return true; }
    bool createContext(bool, std::string& failure) override {
        if (!contextWorks) {
            failure = "no GLX visual";
            return false;
        }
        // Puts the recorder behind tessil::gl, so the set-up calls createWindow makes after this
        // are logged and modelled without a driver.
        rec::install();
        return true;
    }
    void swapBuffers() override { ++swaps; }
    void showMessageBox(const char*, const char*) override {}

    bool contextWorks = true;
    int swaps = 0;

private:
    tessil::SteadyClock clock_;
};

class GlContext : public ::testing::Test {
protected:
    void SetUp() override { tessil::installPlatform(&platform); }
    // The installed pointer refers to a member of this fixture, so it must be withdrawn before the
    // fixture is destroyed.
    void TearDown() override { tessil::installPlatform(nullptr); }
    RecorderPlatform platform;
};

TEST_F(GlContext, PresentationFollowsTheBuffering) {
    struct Case {
        bool doubleBuffered;
        std::size_t frontBufferCalls;
        int swapsPerPresent;
        std::size_t finishesPerPresent;
    };
    // A double-buffered context draws to the back buffer by default, so no buffer is chosen and a
    // present is one swap. A single-buffered one selects the front buffer once for reading and
    // once for drawing, and a present is one Finish with no swap.
    const Case cases[] = {{true, 0, 1, 0}, {false, 1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doubleBuffered);
        // Both cases share the fixture's platform, so the count restarts for each.
        platform.swaps = 0;
        ASSERT_TRUE(tessil::createWindow("Fenvoral", 960, 544, c.doubleBuffered));
        EXPECT_EQ(rec::count("ReadBuffer"), c.frontBufferCalls);
        EXPECT_EQ(rec::count("DrawBuffer"), c.frontBufferCalls);
        for (const rec::Call& call : rec::callsNamed("DrawBuffer")) EXPECT_EQ(call.args.at(0), GL_FRONT);

        const rec::Model& m = rec::model();
        EXPECT_EQ(m.matrixMode, static_cast<GLenum>(GL_MODELVIEW));
        EXPECT_TRUE(m.isEnabled(GL_BLEND));
        EXPECT_FALSE(m.isEnabled(GL_TEXTURE_2D));
        EXPECT_EQ(m.viewport[2], 960);
        EXPECT_EQ(m.viewport[3], 544);
        EXPECT_EQ(m.errors, 0);

        // Drops the set-up calls, so the count of Finish below belongs to presentFrame alone.
        rec::clearLog();
        tessil::presentFrame();
        EXPECT_EQ(platform.swaps, c.swapsPerPresent);
        EXPECT_EQ(rec::count("Finish"), c.finishesPerPresent);
    }
}

TEST_F(GlContext, BeginFrameResetsTheModelViewTransform) {
    ASSERT_TRUE(tessil::createWindow("Fenvoral", 960, 544, true));
    tessil::gl.MatrixMode(GL_PROJECTION);
    // Back to the model-view matrix before translating, so that the offset of 5, 7 lands on the
    // matrix beginFrame has to reset.
    tessil::gl.MatrixMode(GL_MODELVIEW);
    tessil::gl.Translated(5, 7, 0);
    tessil::beginFrame();
    EXPECT_EQ(rec::model().matrixMode, static_cast<GLenum>(GL_MODELVIEW));
    EXPECT_EQ(rec::model().modelview.back(), rec::identity());
    rec::clearLog();
    tessil::finishFrame();
    // Sent, not waited for: the present waits.
    EXPECT_EQ(rec::count("Flush"), 1u);
    EXPECT_EQ(rec::count("Finish"), 0u);
}

TEST_F(GlContext, CreateWindowSaysWhyWhenTheContextCannotBeMade) {
    platform.contextWorks = false;
    try {
        tessil::createWindow("Fenvoral", 960, 544, true);
        // Reached only if nothing was thrown; without it a createWindow that ignored the failure
        // would pass.
        FAIL() << "no context, yet createWindow went on";
    } catch (const tessil::Exception& e) {
        EXPECT_STREQ(e.name(), "general error");
        // A fixed opening followed by the text createContext put in failure.
        EXPECT_STREQ(e.description(), "The OpenGL context could not be created: no GLX visual");
    }
}

}  // namespace
