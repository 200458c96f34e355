#pragma once

// The battle's pauses for the eye: a banner's fade, a blow's swing, a wave of morale, the short waits between
// the computer's steps. They are kept only while someone watches the battle; a battle nobody watches (the
// headless campaign, the whole-battle benchmark) goes on at once, so a round lasts as long as its actions
// take and no longer, and no count of frames spent waiting can change what the battle does.

#include <cstdint>

// Whether the installed round world is watched (a stand-alone layer without one is).
bool BattleWatched();
// The game clock's time at which a pause of that many milliseconds ends: now when nobody watches.
std::int64_t BattlePauseEnd(std::int64_t milliseconds);
// The seconds a timed wait of the round machine lasts: none when nobody watches.
double BattleWaitSeconds(double seconds);
