/*
 * Keeps fixed game numbers in arrays and one map behind lookup functions that check the index or
 * name before reading, so an unknown key gives null, zero or a fallback. The one value that
 * changes is the layout word: setScreenLayoutWord stores it and insideBattleMapArea reads it on
 * each call to choose between the two outlines.
 */
#include "common/StaticGameTables.h"

#include <unordered_map>

#include "common/Geometry.h"

namespace {

const NewGameEventPage kPages[5] = {{18, "elements/a1/4event_0.png"},
                                    {16, "elements/a1/4event_1.png"},
                                    {19, "elements/a1/4event_2.png"},
                                    {22, "elements/a1/4event_3.png"},
                                    {-1, "elements/a1/4event_5.png"}};

const char* const kDuelSounds[11] = {"sound/solo/zj.ogg",   "sound/solo/aq.ogg",  "sound/solo/bpk.ogg",
                                     "sound/solo/ds.ogg",   "sound/solo/lqm.ogg", "sound/solo/bq.ogg",
                                     "sound/solo/sw.ogg",   "sound/solo/td.ogg",  "sound/solo/wqxz.ogg",
                                     "sound/solo/dtsl.ogg", "sound/solo/dtsb.ogg"};

// The map is a local static, so it is built on the first lookup and does not depend on the order
// in which globals of other files are initialised.
const std::unordered_map<std::string, HorseEffectPlacement>& horseEffects()
{
    static const std::unordered_map<std::string, HorseEffectPlacement> table = {
        {"fly_dust", {-110, -50, -99999, 1.0f}},
        {"headarrow", {-22, 80, 0, 1.0f}},
        {"addsp_persist", {-120, -80, 0, 0.65f}},
        {"addmp", {-120, -80, 0, 0.75f}},
        {"addsp", {-150, -110, 0, 0.65f}},
        {"addspeed", {-100, -60, -99999, 1.0f}},
        {"calm", {-80, -60, 0, 1.0f}},
        {"charge", {-110, -40, 0, 1.0f}},
        {"defence", {-100, -50, 0, 1.0f}},
        {"fallstone", {-60, -30, 0, 0.2f}},
        {"sparkfire", {-120, -50, 0, 0.2f}},
        {"submp", {-150, -80, 0, 0.65f}},
        {"subspeed", {-80, -60, -99999, 1.0f}},
        {"subsp", {-100, -20, 0, 0.3f}},
        {"thunder", {-120, -60, -99999, 0.45f}},
        {"fog", {-100, -20, 0, 0.65f}},
        {"arrow_to_front", {-200, -60, 0, 1.0f}},
        {"arrow_to_back", {0, 40, 0, 1.0f}},
    };
    return table;
}

// The two skill tables differ in length: id 18 has a cost row, which is 0, but no category, so
// horseSkillAiCategory returns its fallback for it. Each bound check must follow the length of its
// own table.
const int kSkillCategory[18] = {0, 0, 2, 3, 0, 2, 0, 0, 3, 3, 1, 3, 0, 2, 0, 3, 3, 1};
const int kSkillCost[19] = {75, 65, 70, 85, 80, 80, 55, 60, 65, 75, 70, 70, 70, 80, 70, 80, 70, 80, 0};

// Four groups of seven slots in one flat array: group g starts at index 7 * g.
const IconOffset kIconOffsets[28] = {
    {0, -51}, {106, 0},  {46, 32}, {0, 60},   {-51, 34}, {-39, -25}, {-77, -42}, {0, 0},    {55, -35}, {0, -70},
    {110, 0}, {-55, 35}, {0, 70},  {-110, 0}, {0, 0},    {-55, -35}, {0, -70},   {-110, 0}, {55, 35},  {0, 70},
    {110, 0}, {0, 0},    {-80, 0}, {80, 0},   {-40, 40}, {40, 40},   {-40, -40}, {40, -40},
};

// Sixteen corners as flat x, y pairs, which is why 16 and not 32 is passed to pointInPolygon. The
// order of the pairs is the order of the outline's edges.
const float kOutline[32] = {0,    123, 1608, 125,  1608, 0,    1920, 0,    1920, 265, 1622, 265, 1622, 620, 1268, 785,
                            1612, 949, 1543, 1012, 1615, 1080, 0,    1080, 0,    520, 144,  520, 144,  208, 0,    208};
// Corner for corner the outline above, x times 1.27 and y times 1.04: (1608, 123) becomes
// (2042.16, 127.92). A corner moved in one table has to be moved in the other.
const float kWideOutline[32] = {0,        127.92f, 2042.16f, 130,      2042.16f, 0,       2438.4f,  0,
                                2438.4f,  275.6f,  2059.94f, 275.6f,   2059.94f, 644.8f,  1610.36f, 816.4f,
                                2047.24f, 986.96f, 1959.61f, 1052.48f, 2051.05f, 1123.2f, 0,        1123.2f,
                                0,        540.8f,  182.88f,  540.8f,   182.88f,  216.32f, 0,        216.32f};
int g_screenLayoutWord = 0;

} // namespace

const NewGameEventPage* newGameEventPage(int page)
{
    return page >= 0 && page < 5 ? &kPages[page] : nullptr;
}

const char* duelSound(int index)
{
    return index >= 0 && index < 11 ? kDuelSounds[index] : nullptr;
}

HorseEffectPlacement horseEffectPlacement(const std::string& name)
{
    auto it = horseEffects().find(name);
    return it == horseEffects().end() ? HorseEffectPlacement() : it->second;
}

int horseSkillAiCategory(int skillId, int fallback)
{
    return skillId >= 0 && skillId < 18 ? kSkillCategory[skillId] : fallback;
}

int horseSkillCost(int skillId)
{
    return skillId >= 0 && skillId < 19 ? kSkillCost[skillId] : 0;
}

IconOffset cityWorkIconOffset(int cityId, int cityType1, int slot)
{
    const bool minorSite = cityId >= 59 && cityId <= 108;
    const int group = minorSite ? 3 : cityType1;
    // A minor site skips the group check because its group is already 3. The slot limit keeps an
    // index from running into the next group's rows. City 60 with slot 2 reads index 7 * 3 + 2 =
    // 23, which is (80, 0).
    if ((!minorSite && (group < 0 || group > 2)) || slot < 0 || slot > 6)
        return {0, 0};
    return kIconOffsets[7 * group + slot];
}

bool insideBattleMapOutline(float x, float yFromTop)
{
    return pointInPolygon(x, yFromTop, kOutline, 16);
}

bool insideWideBattleMapOutline(float x, float yFromTop)
{
    return pointInPolygon(x, yFromTop, kWideOutline, 16);
}

int screenLayoutWord()
{
    return g_screenLayoutWord;
}

void setScreenLayoutWord(int word)
{
    g_screenLayoutWord = word;
}

bool insideBattleMapArea(float x, float yFromTop)
{
    return g_screenLayoutWord == 1 ? insideWideBattleMapOutline(x, yFromTop) : insideBattleMapOutline(x, yFromTop);
}
