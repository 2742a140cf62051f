// The options screen's model: its items and their values, and what the
// player's moves do to them, without a window. The window's message thread
// feeds it the arrows, Return and Escape (and a controller's d-pad, A, B and
// Start), and the keys or buttons pressed while it waits for one; it changes
// a copy of the player's settings and says what the window must do. The
// picture of the menu is drawn from lines() (options_picture.h).
//
// Two pages: the main one (resume, full screen, window size, the two volumes,
// mute, keys, language, pause on focus loss, quit) and the keys (each game
// key with its key and its controller button, the defaults, back).
#pragma once

#include <string>
#include <vector>

#include "engine/player_settings.h"

namespace tessil {

class OptionsMenu {
public:
    enum Item { Resume, FullScreen, WindowSize, Music, Effects, Mute, Keys, Language, FocusPause, Quit, kItems };
    // The keys page: a row per game key, then these two.
    enum KeysRow { DefaultKeys = kGameKeys, BackToMain, kKeysRows };
    enum Move { Up, Down, Left, Right, Enter, Back };
    // What the window must do after a move: nothing; apply settings() (which
    // changed); close the menu and resume; close the game.
    enum Action { Nothing, Changed, Close, QuitGame };

    struct Line {
        std::string label;  // UTF-8, in the player's language
        std::string value;  // a second column, empty where there is none
        std::string pad;    // a third one (the keys page's buttons)
        bool selected = false;
        int selectedColumn = 0;  // on the keys page: 0 the key, 1 the button
    };

    // Opens on the main page's first item with these settings; window sizes
    // go from automatic to `largestScale` (at least 1).
    void open(const PlayerSettings& settings, int largestScale);
    void close() { open_ = false; }
    bool isOpen() const { return open_; }
    bool onKeysPage() const { return keysPage_; }

    Action move(Move m);
    // While waiting for a key (Return on a key's column): binds it; Escape
    // gives up. Nothing happens when the menu was not waiting for one.
    bool waitingForKey() const { return waiting_ && column_ == 0; }
    bool waitingForButton() const { return waiting_ && column_ == 1; }
    Action pressKey(int vk);
    // While waiting for a button: binds it. A key given then (Escape gives up,
    // Delete or Backspace leaves the game key without a button) goes to pressKey.
    Action pressButton(int button);

    const PlayerSettings& settings() const { return settings_; }
    // `current` with what the screen shows in its place: the window may have
    // changed the rest (its size, dragged) since the screen opened.
    PlayerSettings appliedTo(PlayerSettings current) const;
    std::string title() const;
    std::vector<Line> lines() const;
    // The last thing the menu has to say (a key taken from another, a key
    // refused, a change that waits for the next start); empty when none.
    const std::string& note() const { return note_; }

private:
    Action mainMove(Move m);
    Action keysMove(Move m);
    Action step(int direction);
    std::string mainValue(Item item) const;
    void sayRebinding(const Rebinding& r, bool button);

    PlayerSettings settings_;
    int largestScale_ = 1;
    bool open_ = false;
    bool keysPage_ = false;
    bool waiting_ = false;
    int row_ = 0;
    int column_ = 0;
    std::string note_;
};

}  // namespace tessil
