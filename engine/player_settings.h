// What the player chooses about how the game reaches them: fullscreen, the
// window's scale, the volumes and mute, the language, the markers of the last
// enemies. None of it reaches a rule of play or
// the game's frame. The program sets the settings to start with before the
// window opens; from then on the window's message thread owns them, changes
// them on the player's keys (F11 or Alt+Enter, M, - and +) and tells the
// program through the listener, which applies the volumes and saves them.
#pragma once

#include <string>

#include "engine/key_bindings.h"

namespace tessil {

constexpr int kVolumeSteps = 10;       // volumes go from 0 to this
constexpr int kMaxWindowScale = 16;    // the largest --scale accepted
constexpr int kMaxWindowSide = 16384;  // the largest window size kept

// The language the player asked for; Auto: the one of their locale.
enum class LanguageChoice { Auto, French, English };

struct PlayerSettings {
    bool fullScreen = false;
    int windowScale = 0;  // the window's whole factor; 0: the largest that fits
    // The window's size as the player last resized it; 0 x 0: none chosen.
    int windowWidth = 0;
    int windowHeight = 0;
    int musicVolume = kVolumeSteps;
    int effectsVolume = kVolumeSteps;
    bool muted = false;
    LanguageChoice language = LanguageChoice::Auto;
    // Markers at the frame's edge towards the last few enemies, drawn over
    // the frame by the program (never by the rules).
    bool soldierMarkers = true;
    bool pauseOnFocusLoss = true;  // the game holds when the window loses the keyboard
    KeyBindings keys;

    bool operator==(const PlayerSettings& o) const {
        return fullScreen == o.fullScreen && windowScale == o.windowScale && windowWidth == o.windowWidth &&
               windowHeight == o.windowHeight && musicVolume == o.musicVolume && effectsVolume == o.effectsVolume &&
               muted == o.muted && language == o.language && soldierMarkers == o.soldierMarkers &&
               pauseOnFocusLoss == o.pauseOnFocusLoss && keys == o.keys;
    }
    bool operator!=(const PlayerSettings& o) const { return !(*this == o); }
};

// The settings the window opens with. Set before createWindow.
void setStartSettings(const PlayerSettings& settings);
const PlayerSettings& startSettings();

// Called on the window's message thread after the player changed a setting.
using SettingsListener = void (*)(const PlayerSettings& settings);
void setSettingsListener(SettingsListener listener);
void reportSettingsChanged(const PlayerSettings& settings);

// Told on the window's message thread when the window's factor asked for
// (`scale`, from the command line or the settings) would not fit the usable
// area (`areaWidth` x `areaHeight`, less the window's decorations), and the
// window opened at `width` x `height` instead, the largest that fits.
using ScaleClampListener = void (*)(int scale, int areaWidth, int areaHeight, int width, int height);
void setScaleClampListener(ScaleClampListener listener);
void reportScaleClamped(int scale, int areaWidth, int areaHeight, int width, int height);

// The volume keys: one step down or up for music and effects together (each
// kept within 0..kVolumeSteps); a step also ends a mute, since whoever turns
// the sound up wants to hear it.
PlayerSettings quieter(PlayerSettings settings);
PlayerSettings louder(PlayerSettings settings);
PlayerSettings muteToggled(PlayerSettings settings);

// The text the platform shows briefly after a volume key, in Windows-1252
// like every text of the engine's font.
std::string volumeText(const PlayerSettings& settings);

}  // namespace tessil
