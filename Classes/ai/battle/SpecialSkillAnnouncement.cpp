// What a unit shows and logs before it casts its main general's special skill: a floating skill text, a line
// of the battle log, both or nothing, by the skill's type.
#include "ai/battle/CBehaverTree.h"

#include "ai/battle/CBattleGlobal.h"
#include "ai/battle/IBattleAiActions.h"

namespace {

struct TAnnouncement {
    int first;
    int last;
    int text; // the floating text: a fixed number, or the type plus the offset when fixed is 0
    int offset;
    int message; // 0 none, 1 the battle skill's use, 2 the special skill's use
};

constexpr int kNoText = -1;

// By the skill's type; types not listed (92, 97, 99..104, 106..108 and from 212) announce nothing.
constexpr TAnnouncement kAnnouncements[] = {
    {1, 47, 0, 0, 0},      {48, 49, kNoText, 0, 1}, {50, 54, 0, 13, 1},    {55, 91, 0, 13, 0},
    {93, 96, 0, 12, 0},    {98, 98, 110, 0, 0},     {105, 105, 117, 0, 0}, {109, 126, kNoText, 0, 2},
    {127, 145, 0, -6, 0},  {146, 146, 140, 0, 0},   {147, 149, 117, 0, 0}, {150, 150, 106, 0, 0},
    {151, 151, 107, 0, 0}, {152, 152, 108, 0, 0},   {153, 153, 105, 0, 0}, {154, 156, 110, 0, 0},
    {157, 157, 119, 0, 0}, {158, 158, 118, 0, 0},   {159, 161, 121, 0, 0}, {162, 162, 122, 0, 0},
    {163, 163, 123, 0, 0}, {164, 164, 124, 0, 0},   {165, 165, 112, 0, 0}, {166, 168, 109, 0, 0},
    {169, 171, 111, 0, 0}, {172, 174, 113, 0, 0},   {175, 177, 114, 0, 0}, {178, 178, 115, 0, 0},
    {179, 182, 116, 0, 0}, {183, 183, 120, 0, 0},   {184, 184, 125, 0, 0}, {185, 187, 126, 0, 0},
    {188, 192, 127, 0, 0}, {193, 195, 128, 0, 0},   {196, 200, 0, -67, 0}, {201, 203, 134, 0, 0},
    {204, 208, 0, -69, 0}, {209, 211, 140, 0, 0},
};

} // namespace

void AnnounceSpecialSkill(CMapSprite& unit)
{
    const int id = MainSpecialSkillId(unit);
    for (const TAnnouncement& row : kAnnouncements) {
        if (id < row.first || id > row.last)
            continue;
        if (row.text != kNoText)
            unit.ShowSkillText(row.text != 0 ? row.text : id + row.offset);
        IBattleAiActions* actions = CBattleGlobal::getInstance()->Actions();
        if (row.message == 1)
            actions->LogSkillUse(unit, id);
        else if (row.message == 2)
            actions->LogSpecialSkillUse(unit, id);
        return;
    }
}
