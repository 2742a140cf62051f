// Demos on the keyboard's feed: the script format both ways, what a recording
// holds back and writes, what a playback posts and drops, and where both stop
// after a close request. Passes are ended by endFrame, which without a
// started clock neither waits nor skips.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/frame_timer.h"
#include "engine/key_feed.h"
#include "engine/keyboard.h"
#include "engine/window.h"

namespace {

using tessil::KeyEvent;
using tessil::ScriptedKey;

std::string readAll(const std::string& path) {
    std::ifstream f(path);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// One pass of a game: the keyboard's update, then the end of the frame.
void pass() {
    tessil::keyboard.update();
    tessil::endFrame(60, 60, 0);
}

class KeyFeed : public ::testing::Test {
protected:
    void SetUp() override {
        // The process in the name: another user's run may have left its own.
        path_ = ::testing::TempDir() + "feed_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".keys";
        std::remove(path_.c_str());
        tessil::keyboard.update();  // nothing left pending from elsewhere
    }
    void TearDown() override {
        tessil::resetKeyFeed();
        std::remove(path_.c_str());
    }
    std::string path_;
};

TEST(KeyScript, LinesReadBackAsWritten) {
    const std::vector<ScriptedKey> keys = {
        {0, KeyEvent::Down, tessil::VK_RETURN},
        {7, KeyEvent::Repeat, tessil::VK_LEFT},
        {7, KeyEvent::Up, tessil::VK_T},
        {4294967295u, KeyEvent::Down, tessil::VK_P},
        {12, KeyEvent::Up, 0},
        {12, KeyEvent::Down, 255},
    };
    std::string text;
    for (const ScriptedKey& k : keys) text += tessil::keyScriptLine(k);
    EXPECT_EQ(tessil::keyScriptLine(keys[0]), "0 down return\n");
    EXPECT_EQ(tessil::keyScriptLine(keys[3]), "4294967295 down 80\n");
    std::vector<ScriptedKey> back;
    std::string error;
    ASSERT_TRUE(tessil::parseKeyScript("# a comment\n" + text, "s", back, error)) << error;
    // In pass order, the file's order kept within a pass.
    const std::vector<ScriptedKey> sorted = {keys[0], keys[1], keys[2], keys[4], keys[5], keys[3]};
    EXPECT_EQ(back, sorted);
}

TEST_F(KeyFeed, RecordingHoldsTheWindowsEventsForTheNextPassAndWritesThem) {
    std::string error;
    ASSERT_TRUE(tessil::startKeyRecording(path_, "# header\n", error)) << error;
    tessil::postKeyEvent(tessil::VK_RIGHT, KeyEvent::Down);
    tessil::postKeyEvent(tessil::VK_SPACE, KeyEvent::Down);
    tessil::postKeyEvent(tessil::VK_SPACE, KeyEvent::Up);
    pass();  // pass 0: the events arrived during it, so they are not seen yet
    EXPECT_FALSE(tessil::keyboard.isHeld(tessil::VK_RIGHT));
    tessil::keyboard.update();  // pass 1
    EXPECT_TRUE(tessil::keyboard.isPressed(tessil::VK_RIGHT));
    EXPECT_FALSE(tessil::keyboard.isHeld(tessil::VK_SPACE));  // the last event of a pass wins
    tessil::endFrame(60, 60, 0);
    tessil::postKeyEvent(80, KeyEvent::Up);
    pass();  // pass 2
    EXPECT_FALSE(std::ifstream(path_).good()) << "the record appears only when finished";
    ASSERT_TRUE(tessil::finishKeyRecording(error)) << error;
    EXPECT_EQ(readAll(path_), "# header\n1 down right\n1 down space\n1 up space\n3 up 80\n# passes 3\n");
    // Finished once: a second call has nothing to do.
    EXPECT_TRUE(tessil::finishKeyRecording(error));
    // After the recording, events reach the keyboard directly again.
    tessil::postKeyEvent(tessil::VK_LEFT, KeyEvent::Down);
    tessil::keyboard.update();
    EXPECT_TRUE(tessil::keyboard.isPressed(tessil::VK_LEFT));
}

TEST_F(KeyFeed, PlaybackPostsTheScriptDropsTheWindowThenHandsOver) {
    std::string error;
    ASSERT_TRUE(tessil::startKeyRecording(path_, "", error)) << error;
    tessil::startKeyPlayback({{0, KeyEvent::Down, tessil::VK_LEFT}, {2, KeyEvent::Up, tessil::VK_LEFT}});
    EXPECT_TRUE(tessil::keyPlaybackRunning());
    tessil::postKeyEvent(tessil::VK_RIGHT, KeyEvent::Down);  // the player, during the playback
    tessil::keyboard.update();                               // pass 0
    EXPECT_TRUE(tessil::keyboard.isPressed(tessil::VK_LEFT));
    tessil::endFrame(60, 60, 0);
    pass();  // pass 1
    EXPECT_FALSE(tessil::keyboard.isHeld(tessil::VK_RIGHT));
    EXPECT_FALSE(tessil::keyPlaybackRunning()) << "pass 2's events are posted: the script is over";
    tessil::postKeyEvent(tessil::VK_DOWN, KeyEvent::Down);  // the player's again, recorded
    tessil::keyboard.update();                              // pass 2
    EXPECT_EQ(tessil::keyboard.state(tessil::VK_LEFT), tessil::KeyState::Released);
    EXPECT_FALSE(tessil::keyboard.isHeld(tessil::VK_DOWN));
    tessil::endFrame(60, 60, 0);
    tessil::keyboard.update();  // pass 3
    EXPECT_TRUE(tessil::keyboard.isPressed(tessil::VK_DOWN));
    EXPECT_FALSE(tessil::keyboard.isHeld(tessil::VK_RIGHT));
    tessil::endFrame(60, 60, 0);
    ASSERT_TRUE(tessil::finishKeyRecording(error)) << error;
    EXPECT_EQ(readAll(path_), "0 down left\n2 up left\n3 down down\n# passes 4\n");
}

TEST_F(KeyFeed, TheRecordEndsWithThePassThatSawTheCloseRequest) {
    std::string error;
    ASSERT_TRUE(tessil::startKeyRecording(path_, "", error)) << error;
    tessil::postKeyEvent(tessil::VK_UP, KeyEvent::Down);
    pass();  // pass 0
    tessil::requestClose();
    tessil::postKeyEvent(tessil::VK_UP, KeyEvent::Up);
    pass();  // pass 1 ends after the request: the last of the record
    pass();  // a nested loop's way out: no pass of the record
    ASSERT_TRUE(tessil::finishKeyRecording(error)) << error;
    EXPECT_EQ(readAll(path_), "1 down up\n# passes 2\n");
}

TEST_F(KeyFeed, ARecordThatCannotBeMadeIsRefusedWithItsName) {
    std::string error;
    EXPECT_FALSE(tessil::startKeyRecording("/nonexistent/folder/x.keys", "", error));
    EXPECT_EQ(error.rfind("/nonexistent/folder/x.keys: cannot write: ", 0), 0u) << error;
    // Nothing held: the keyboard is fed directly.
    tessil::postKeyEvent(tessil::VK_LEFT, KeyEvent::Down);
    tessil::keyboard.update();
    EXPECT_TRUE(tessil::keyboard.isPressed(tessil::VK_LEFT));
}

}  // namespace
