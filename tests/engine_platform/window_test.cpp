// The window's close protocol and flags, and what createWindow does when no
// window can be made (here: no backend linked, as on a machine without a
// display).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/exceptions.h"
#include "engine/window.h"

namespace {

TEST(Window, CloseProtocol) {
    // The flags live for the whole process, as in the game: one test walks
    // through the whole protocol in order.
    ASSERT_FALSE(tessil::quitRequested);
    EXPECT_TRUE(tessil::togglePause());
    EXPECT_TRUE(tessil::paused);
    EXPECT_FALSE(tessil::togglePause());
    EXPECT_FALSE(tessil::paused);

    tessil::togglePause();
    EXPECT_EQ(tessil::requestClose(), tessil::CloseRequest::First);
    EXPECT_TRUE(tessil::quitRequested);
    EXPECT_FALSE(tessil::paused) << "a paused game must wake up to see the request";

    EXPECT_EQ(tessil::requestClose(), tessil::CloseRequest::Repeated);
    EXPECT_EQ(tessil::requestClose(), tessil::CloseRequest::Repeated);
    EXPECT_TRUE(tessil::quitRequested);
}

TEST(Window, WithoutADisplayCreateWindowSaysWhyInsteadOfWaiting) {
    try {
        tessil::createWindow("Fenvoral", 960, 544, true);
        FAIL() << "no window can be made here";
    } catch (const tessil::Exception& e) {
        EXPECT_STREQ(e.name(), "general error");
        EXPECT_EQ(std::string(e.description()).rfind("The window could not be opened: ", 0), 0u) << e.description();
    }
    EXPECT_EQ(tessil::screenWidth, 960);
    EXPECT_EQ(tessil::screenHeight, 544);
}

TEST(Window, LongTitleIsCutTo255Characters) {
    std::string title(300, 't');
    try {
        tessil::createWindow(title.c_str(), 960, 544, true);
    } catch (const tessil::Exception&) {}
    EXPECT_EQ(std::strlen(tessil::windowTitle()), 255u);
    EXPECT_EQ(std::string(tessil::windowTitle()), title.substr(0, 255));
}

}  // namespace
