#pragma once

#include <string>

// Small fixed tables of the game, read-only and built before start-up.

struct NewGameEventPage {
    int menuRow; // -1: the page opens nothing
    const char* picture;
};
// Pages 0 to 4 of the new-game event popup; null outside.
const NewGameEventPage* newGameEventPage(int page);

// The duel's sound effect of index 0 to 10; null outside (play nothing).
const char* duelSound(int index);

struct HorseEffectPlacement {
    float x = 0, y = 0;
    int zOrder = 0;
    float scaleDivisor = 1.0f;
};
// By exact effect name; an unknown name is placed at (0, 0), z-order 0, scale 1.
HorseEffectPlacement horseEffectPlacement(const std::string& name);

// The AI category 0 to 3 of a horse-race skill id 0 to 17; fallback for any other id.
int horseSkillAiCategory(int skillId, int fallback);
// The cost of a horse-race skill in whole units; 0 for an id without a row.
int horseSkillCost(int skillId);

struct IconOffset {
    float x, y;
};
// The offset of a working general's icon around a city: group by CityType1 (0 to 2), minor sites (ids 59 to
// 108) always group 3; (0, 0) for a group or slot outside the table.
IconOffset cityWorkIconOffset(int cityId, int cityType1, int slot);

// Whether a pointer lies inside the battle map's area of the 1920 x 1080 layout (y from the top).
bool insideBattleMapOutline(float x, float yFromTop);
// The same area of the wide layout (2438.4 x 1123.2: the standard shape stretched by 1.27 and 1.04).
bool insideWideBattleMapOutline(float x, float yFromTop);
// The process-wide screen-layout word: 1 the wide layout, anything else the standard one.
int screenLayoutWord();
void setScreenLayoutWord(int word);
// The battle map's area of the layout the word chooses.
bool insideBattleMapArea(float x, float yFromTop);

inline constexpr float kDesignScreenWidth = 1920.0f;
inline constexpr float kDesignScreenHeight = 1080.0f;
