// The volume keys' steps and the text they show.
#include <gtest/gtest.h>

#include "engine/player_settings.h"

namespace {

using tessil::PlayerSettings;

// Checks that louder, quieter and muteToggled return the right new settings and that volumeText
// words them rightly, with volumes() building both the inputs and the expected results.
PlayerSettings volumes(int music, int effects, bool muted = false) {
    PlayerSettings s;
    s.musicVolume = music;
    s.effectsVolume = effects;
    s.muted = muted;
    return s;
}

TEST(PlayerSettings, StepsMoveBothVolumesWithinTheirRange) {
    EXPECT_EQ(tessil::quieter(volumes(10, 10)), volumes(9, 9));
    // Each volume stops by itself: music stays at 10 while effects goes from 4 to 5.
    EXPECT_EQ(tessil::louder(volumes(10, 4)), volumes(10, 5));
    EXPECT_EQ(tessil::quieter(volumes(0, 3)), volumes(0, 2));
    PlayerSettings s = volumes(10, 10);
    for (int i = 0; i < 12; ++i) s = tessil::quieter(s);
    EXPECT_EQ(s, volumes(0, 0));
}

TEST(PlayerSettings, AStepEndsAMuteAndMKeepsTheVolumes) {
    EXPECT_EQ(tessil::muteToggled(volumes(6, 6)), volumes(6, 6, true));
    EXPECT_EQ(tessil::muteToggled(volumes(6, 6, true)), volumes(6, 6));
    EXPECT_EQ(tessil::louder(volumes(6, 6, true)), volumes(7, 7));
    EXPECT_EQ(tessil::quieter(volumes(6, 6, true)), volumes(5, 5));
}

TEST(PlayerSettings, VolumeText) {
    EXPECT_EQ(tessil::volumeText(volumes(7, 7)), "Volume 7/10");
    // Equal volumes share one figure; different ones are shown apart.
    EXPECT_EQ(tessil::volumeText(volumes(7, 3)), "Musique 7/10   Effets 3/10");
    // The mute text hides the figures and is in Windows-1252, where é is the byte E9.
    EXPECT_EQ(tessil::volumeText(volumes(7, 7, true)), "Son coup\xE9");
}

}  // namespace
