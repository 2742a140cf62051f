// The player's settings as the engine keeps them, and the volume steps.
#include "engine/player_settings.h"

#include <algorithm>

#include "engine/language.h"

namespace tessil {

namespace {

// Holds the defaults declared in PlayerSettings (full volumes, not muted) until setStartSettings
// replaces it. There is no lock, so it must be set before the message thread can read it.
PlayerSettings starting;
SettingsListener listener = nullptr;
ScaleClampListener clampListener = nullptr;

// Each volume is clamped on its own, so a step at a limit narrows the gap between them: music 10
// and effects 7 become 10 and 8 when louder, then 9 and 7 when quieter.
PlayerSettings stepped(PlayerSettings settings, int step) {
    settings.musicVolume = std::clamp(settings.musicVolume + step, 0, kVolumeSteps);
    settings.effectsVolume = std::clamp(settings.effectsVolume + step, 0, kVolumeSteps);
    settings.muted = false;
    return settings;
}

std::string outOf(int volume) { return std::to_string(volume) + "/" + std::to_string(kVolumeSteps); }

}  // namespace

void setStartSettings(const PlayerSettings& settings) { starting = settings; }
const PlayerSettings& startSettings() { return starting; }

void setSettingsListener(SettingsListener l) { listener = l; }
void reportSettingsChanged(const PlayerSettings& settings) {
    // With no listener set, the report is dropped, not kept for a later one.
    if (listener != nullptr) listener(settings);
}

void setScaleClampListener(ScaleClampListener l) { clampListener = l; }
void reportScaleClamped(int scale, int areaWidth, int areaHeight, int width, int height) {
    if (clampListener != nullptr) clampListener(scale, areaWidth, areaHeight, width, height);
}

PlayerSettings quieter(PlayerSettings settings) { return stepped(settings, -1); }
PlayerSettings louder(PlayerSettings settings) { return stepped(settings, +1); }

// The volumes stay untouched, so unmuting brings back the same levels.
PlayerSettings muteToggled(PlayerSettings settings) {
    settings.muted = !settings.muted;
    return settings;
}

std::string volumeText(const PlayerSettings& settings) {
    std::string text;
    if (settings.muted)
        text = tr("Son coupé");
    else if (settings.musicVolume == settings.effectsVolume)
        text = std::string(tr("Volume")) + " " + outOf(settings.musicVolume);
    else
        text = std::string(tr("Musique")) + " " + outOf(settings.musicVolume) + "   " + tr("Effets") + " " +
               outOf(settings.effectsVolume);
    // Converted once, after joining: the two UTF-8 bytes of "é" become one.
    return utf8ToWindows1252(text);
}

}  // namespace tessil
