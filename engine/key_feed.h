// Demos on the keyboard's feed: the key events of a game recorded with the
// passes they come before, or played back from a key script
// (engine/key_script.h).
//
// Every rule of play counts frames, so a game is its key events and their
// pass numbers. While a recording or a playback runs, the events the window
// posts (postKeyEvent) do not reach the keyboard at once: they are held until
// the end of the pass, then posted for the next pass, in the order they came,
// exactly as the simulator posts a script's events. A recording writes each
// one to its file as it is posted. A playback posts the script's events
// instead and drops the window's (its commands, Quit and Pause, still work:
// they are the window's, not the keyboard's); after the script's last event
// the window's keys reach the game again (and are recorded, when both run).
//
// The recording is written to a scratch file beside its name, flushed at the
// end of every pass that posted something, and put in place, with a last
// line `# passes N`, by finishKeyRecording: at the game's end, before the
// error box and at a forced end. N counts the passes up to the first that
// ends after the close request, which is where the simulator, run for N
// passes, ends the game too; the feed posts and records nothing after it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/key_script.h"

namespace tessil {

// Starts recording into `path`, whose first lines are `header` (comment
// lines, each ending with a newline). False with a message when its scratch
// file cannot be made.
bool startKeyRecording(const std::string& path, const std::string& header, std::string& error);

// Starts playing `keys` (in pass order, as parseKeyScript gives them): the
// events of pass 0 are posted now, the others at the end of the pass before
// theirs.
void startKeyPlayback(std::vector<ScriptedKey> keys);

// A playback still has events to post.
bool keyPlaybackRunning();

// Ends the recording: the last line, the file flushed, closed and renamed
// over `path`. Does nothing when no recording runs; callable from the
// message thread. False with a message when the file could not be written.
bool finishKeyRecording(std::string& error);

// For postKeyEvent: true when a demo takes the window's event (held for the
// next pass, or dropped during playback).
bool keyFeedTakes(int code, KeyEvent event);

// For endFrame: pass `pass` has ended; posts the events of the next pass.
void keyFeedPassEnded(std::uint32_t pass);

// Back to the plain feed, the recording abandoned (for tests).
void resetKeyFeed();

}  // namespace tessil
