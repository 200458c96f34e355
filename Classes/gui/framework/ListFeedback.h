#pragma once

#include <functional>

// What the list widgets tell the player besides their rows: the menu sounds (0 confirm, 1 cancel, 2 and 3
// check-box clicks) and short floating notices. Both go through sinks, so tests hear and see them without a
// sound device or a frame; the default sinks are the sound manager and a label that fades at the window centre.
void playListSound(int kind);
void showListNotice(int textId);
// An empty function restores the default.
void setListSoundSink(std::function<void(int)> sink);
void setListNoticeSink(std::function<void(int)> sink);
