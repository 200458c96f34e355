/*
 * Writes a work as an XML element and restores it. The fields shared by all works are handled
 * here, while the type's row in the work table adds hooks for its own data. loadByType drops a
 * work whose type or data is not acceptable. The follower checks at the end compare a follower
 * with its master's work, so that work must have been restored before they run.
 */
#include "general/CWork.h"

#include "base/CCConsole.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "game/OwnWorkSave.h"
#include "game/WorkTypeTable.h"
#include "game/works/WorkSaveText.h"
#include "world/CCity.h"

#include <algorithm>

using namespace worksave;

int CWork::save(CTextBuffer& out) const
{
    const TWorkTypeRow* row = workTypeRow(type);
    // A type may save a different phase from the one it is in; without such a hook the present
    // phase is written.
    const int savedPhase = row && row->savedPhase ? row->savedPhase(*this) : phase;
    // The attribute names must match those loadByType reads. Positions keep two decimals, so 1.234
    // comes back as 1.23, and sprite is written as 0 whatever it holds.
    appendf(out,
            "  <work id=\"%d\"type=\"%d\"class=\"%d\"state=\"%d\"pt=\"%d\"workday=\"%d\"money=\"%d\"food=\"%d\""
            "posx=\"%d\"posy=\"%d\"startx=\"%.2f\"starty=\"%.2f\"endposx=\"%.2f\"endposy=\"%.2f\"curposx=\"%.2f\""
            "curposy=\"%.2f\"movedeltax=\"%.2f\"movedeltay=\"%.2f\"movespeed=\"%.2f\"targetdistance=\"%.2f\""
            "moved=\"%d\"sprite=\"0\">\n",
            generalId, type, workClass, state, savedPhase, getWorkday(), money, food, posx, posy, startx, starty, endposx,
            endposy, curposx, curposy, movedeltax, movedeltay, movespeed, targetdistance, moved);
    if (row && row->save)
        row->save(*this, out);
    out.appendText("  </work>\n");
    return 0;
}

int CWork::loadByType(const CXMLNode& element)
{
    const int savedType = intAttribute(element, "type");
    // Checked before any field is touched, since the type selects the table row used further down.
    if (savedType < kIdle || savedType > kLastType) {
        cocos2d::log("work save: general %d has work type %d, which does not exist; dropped", generalId, savedType);
        reset();
        return 0;
    }
    // What the previous work owned is released while its data is still there; the next line
    // discards that data.
    releaseOwned();
    typeData = std::monostate{};
    type = savedType;
    noteTypeChanged();
    workClass = intAttribute(element, "class");
    state = intAttribute(element, "state");
    phase = intAttribute(element, "pt");
    // Clamped, so an altered or damaged save cannot bring in a negative or oversized day count.
    workday = std::clamp(intAttribute(element, "workday"), 0, kMaxWorkday);
    // What a work carries ends in a city's stores: it keeps their limits.
    money = std::clamp(intAttribute(element, "money"), CCity::kMinStore, CCity::kMaxStore);
    food = std::clamp(intAttribute(element, "food"), CCity::kMinStore, CCity::kMaxStore);
    posx = intAttribute(element, "posx");
    posy = intAttribute(element, "posy");
    startx = floatAttribute(element, "startx");
    starty = floatAttribute(element, "starty");
    endposx = floatAttribute(element, "endposx");
    endposy = floatAttribute(element, "endposy");
    curposx = floatAttribute(element, "curposx");
    curposy = floatAttribute(element, "curposy");
    movedeltax = floatAttribute(element, "movedeltax");
    movedeltay = floatAttribute(element, "movedeltay");
    movespeed = floatAttribute(element, "movespeed");
    targetdistance = floatAttribute(element, "targetdistance");
    // Flags saved as decimals: a wild value is held inside an int before it is cut.
    moved = static_cast<int>(std::clamp(floatAttribute(element, "moved"), -1e9f, 1e9f));
    sprite = static_cast<int>(std::clamp(floatAttribute(element, "sprite"), -1e9f, 1e9f));
    // Every type in range has a row; one without a load holds no data.
    const TWorkTypeRow* row = workTypeRow(type);
    if (row->load && !row->load(*this, element)) {
        // Logged before the reset, so that the message can still name the type.
        cocos2d::log("work save: the type-%d work of general %d does not check out; dropped", type, generalId);
        reset();
    }
    return 0;
}

int CWork::afterLoad()
{
    if (const TWorkTypeRow* row = workTypeRow(type); row && row->afterLoad)
        row->afterLoad(*this);
    return 0;
}

namespace {

// A follower whose master holds no work of the kind it follows is dropped.
void dropFollowerWithoutMaster(CWork& work, bool (*followed)(int masterType))
{
    const CWork* master = work.getMasterWork();
    // A missing master is treated like one that is idle.
    const int masterType = master ? master->type : CWork::kIdle;
    if (!followed(masterType)) {
        cocos2d::log("work save: follower %d of general %d finds no matching work there (type %d); dropped",
                     work.generalId, master ? master->generalId : 0, masterType);
        work.reset();
    }
}

} // namespace

void ownworksave::checkFightFollower(CWork& work)
{
    // Accepts three kinds of master work, among them the reinforcement, type 7.
    dropFollowerWithoutMaster(work,
                              [](int masterType) { return masterType == 6 || masterType == 7 || masterType == 11; });
}

void ownworksave::checkRelocationFollower(CWork& work)
{
    // Type 18 is what startRelocation sets, so a party member without a relocating master is
    // released.
    dropFollowerWithoutMaster(work, [](int masterType) { return masterType == 18; });
}

void ownworksave::checkResearchAssistant(CWork& work)
{
    // Type 9 is what startResearch sets.
    dropFollowerWithoutMaster(work, [](int masterType) { return masterType == 9; });
}
