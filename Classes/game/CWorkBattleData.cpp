/*
 * Writes the battle part of a work (camp, flags, force and prisoners) as XML text and reads it
 * back into the same fields. Generals and camps travel as ids, with -1 for none, and loading turns
 * the ids back into pointers. Loading does not stop at damage: a bad unit, a wrong unit count or
 * an overlong list is logged and makes the result false, while the other parts are still read. The
 * unit count has to be read before the units, since each unit's index is tested against it.
 */
#include "general/CWork.h"

#include "base/CCConsole.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "game/works/WorkSaveText.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace worksave;

namespace {

// No army type table comes near this; a larger number can only be a damaged save.
constexpr int kMaxArmyTypeNumber = 255;
// Two forces of six units cannot capture more generals than this many times over.
constexpr int kMaxPrisoners = 128;
// The army elements a save may hold beyond the six slots before the rest is not even looked at.
constexpr int kMaxArmyElements = 64;
// Longest piece of a prisoner entry that is parsed; characters beyond it are cut off first.
constexpr int kIdDigits = 16;

// Negative ids are how a save says "nobody", so they give null without asking savedGeneral; 0 and
// above are looked up, with what naming the place the id came from.
CGeneral* optionalGeneral(int id, const char* what)
{
    return id < 0 ? nullptr : savedGeneral(id, what);
}

// Fills one slot from its element. The type is checked before the slot is touched, so a refused
// unit leaves the slot as it was. Other numbers out of range are pulled to the nearest limit and
// do not make the result false: a morale of -5 becomes 0.
bool readUnit(const CXMLNode& army, CArmyUnit& unit, int owner)
{
    const int armyType = intAttribute(army, "type");
    if (armyType < 0 || armyType > kMaxArmyTypeNumber) {
        cocos2d::log("work save: a unit of general %d's force has army type %d, which does not exist; dropped", owner,
                     armyType);
        return false;
    }
    // Start from a blank unit, so that a second element with the same index replaces the first one
    // whole.
    unit = CArmyUnit{};
    unit.general = optionalGeneral(intAttribute(army, "general"), "a force's unit");
    unit.viceGeneral = optionalGeneral(intAttribute(army, "tmpgeneral"), "a force's unit");
    unit.armyType = armyType;
    // A marching unit joins a garrison's slot and its sums: it keeps the slot's limit.
    unit.soldiers = std::clamp(intAttribute(army, "number"), 0, CArmyUnit::kMaxSoldiers);
    unit.energy = std::clamp(intAttribute(army, "energy"), 0, CArmyUnit::kMaxEnergy);
    unit.morale = std::clamp(intAttribute(army, "morale"), 0, CArmyUnit::kMaxSavedMorale);
    unit.exp = std::clamp(intAttribute(army, "exp"), 0, CArmyUnit::kMaxExp);
    unit.wounded = std::clamp(intAttribute(army, "woundedNumber"), 0, CArmyUnit::kMaxSoldiers);
    unit.weaponType = std::max(0, intAttribute(army, "weapontype"));
    unit.boatType = std::clamp(intAttribute(army, "boattype"), 0, kMaxArmyTypeNumber);
    return true;
}

// Reads the units; an index outside the six slots or beyond the count is refused with a log line.
bool readUnits(const CXMLNode& troopsNode, CTroops& troops, int owner)
{
    // Turns false once a unit is dropped and stays false, though the loop goes on to the remaining
    // units.
    bool clean = true;
    int seen = 0;
    for (CXMLNode army = troopsNode.firstChild("army"); army; army = army.nextSiblingNamed("army")) {
        // Each element counts, refused ones too, so a long run of bad entries also ends here.
        if (++seen > kMaxArmyElements) {
            cocos2d::log("work save: general %d's force lists more than %d units; the rest is not read", owner,
                         kMaxArmyElements);
            return false;
        }
        const int index = intAttribute(army, "index");
        if (index < 0 || index >= troops.count) {
            cocos2d::log("work save: general %d's force has a unit at index %d outside its %d units; dropped", owner,
                         index, troops.count);
            clean = false;
            continue;
        }
        // readUnit stands left of && on purpose: the other way round, one bad unit would keep the
        // later ones from being read.
        clean = readUnit(army, troops.units[index], owner) && clean;
    }
    return clean;
}

// Splits the comma-separated ids and appends the generals found. "12,40," gives the pieces "12"
// and "40"; the comma after the last id, which saveBattleData writes, ends the text and adds no
// empty piece. A null text is an empty list. The result is false only when the list goes past
// kMaxPrisoners.
bool readPrisoners(const char* text, std::vector<CGeneral*>& prisoners, int owner)
{
    if (!text)
        return true;
    const char* p = text;
    while (*p) {
        const char* end = std::strchr(p, ',');
        const std::size_t length = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
        const std::string piece(p, std::min<std::size_t>(length, kIdDigits));
        // Step over the comma, or onto the terminating zero after the last piece, which ends the
        // loop.
        p = end ? end + 1 : p + length;
        // Blank pieces, as in "12,,40", are passed over and do not count toward the limit.
        if (piece.find_first_not_of(" \t\r\n") == std::string::npos)
            continue;
        if (static_cast<int>(prisoners.size()) >= kMaxPrisoners) {
            cocos2d::log("work save: general %d's force lists more than %d prisoners; the rest is dropped", owner,
                         kMaxPrisoners);
            return false;
        }
        // An id that yields no general is left out, so the list gets no null entries from here.
        if (CGeneral* g = savedGeneral(textToInt(piece.c_str()), "a prisoner list"))
            prisoners.push_back(g);
    }
    return true;
}

} // namespace

// Appends the battledata element in the form loadBattleData expects. The fight target and the two
// reinforcement requests are written with fixed values and are not read back; capturedNow is not
// written at all.
void CWork::saveBattleData(CTextBuffer& out) const
{
    appendf(out,
            "      <battledata tmpenemycamp=\"%d\"released=\"%d\"garrisoned=\"%d\"retreat=\"%d\"fightworktype=\"%d\""
            "fighttargetid=\"0\"reinfrequestcity0=\"-1\"reinfrequestcity1=\"-1\">\n",
            tmpenemycamp ? tmpenemycamp->id : -1, released, garrisoned, retreat, fightworktype);
    // The adviser is written as himself so that a loaded force keeps him.
    appendf(out, "          <troops leader=\"%d\"brainman=\"%d\"armycount=\"%d\"money=\"%d\"food=\"%d\">\n",
            worksave::generalId(troops.leader), troops.adviser ? troops.adviser->getId() : -1, troops.usedCount(),
            troops.money, troops.food);
    // The same usedCount() went out as armycount, so each index written here is below the count
    // that readUnits tests it against.
    for (int i = 0; i < troops.usedCount(); ++i) {
        const CArmyUnit& u = troops.units[i];
        appendf(out,
                "              <army index=\"%d\"general=\"%d\"tmpgeneral=\"%d\"type=\"%d\"number=\"%d\"energy=\"%d\""
                "morale=\"%d\"exp=\"%d\"woundedNumber=\"%d\"weapontype=\"%d\"boattype=\"%d\"/>\n",
                i, u.general ? u.general->getId() : -1, u.viceGeneral ? u.viceGeneral->getId() : -1, u.armyType,
                u.soldiers, u.energy, u.morale, u.exp, u.wounded, u.weaponType, u.boatType);
    }
    out.appendText("          </troops>\n");
    out.appendText("          <prisonerlist>");
    // The list may hold null entries; they have no id to write and are skipped.
    for (const CGeneral* g : prisoners)
        if (g)
            appendf(out, "%d,", g->getId());
    out.appendText("</prisonerlist>\n");
    out.appendText("      </battledata>\n");
}

// Returns true when nothing had to be dropped or the unit count corrected. A work without a
// battledata element is valid too: it ends with both prisoner lists empty and its other fields
// untouched.
bool CWork::loadBattleData(const CXMLNode& element)
{
    const CXMLNode data = element.firstChild("battledata");
    prisoners.clear();
    capturedNow.clear();
    if (!data)
        return true;
    const int campId = intAttribute(data, "tmpenemycamp", -1);
    tmpenemycamp = campId >= 0 ? CCampManager::getInstance()->findCampById(campId) : nullptr;
    released = intAttribute(data, "released");
    garrisoned = intAttribute(data, "garrisoned");
    retreat = intAttribute(data, "retreat");
    fightworktype = intAttribute(data, "fightworktype");

    bool clean = true;
    // Empty the force first, so that slots the save does not mention, or units that are refused,
    // hold nothing from before.
    troops.reset();
    if (const CXMLNode t = data.firstChild("troops")) {
        troops.leader = optionalGeneral(intAttribute(t, "leader"), "a force's leader");
        troops.adviser = optionalGeneral(intAttribute(t, "brainman", -1), "a force's adviser");
        const int count = intAttribute(t, "armycount");
        // This bounds the slots readUnits may write to. A count of -2 becomes 0, and then every
        // unit listed is refused as out of range.
        troops.count = std::clamp(count, 0, CTroops::kMaxArmies);
        if (troops.count != count) {
            cocos2d::log("work save: general %d's force counts %d units, outside 0..%d; read as %d", generalId, count,
                         CTroops::kMaxArmies, troops.count);
            clean = false;
        }
        // A force carries at most what a city can store; a wild saved amount would overflow the city's
        // books when the force is disbanded.
        troops.money = std::clamp(intAttribute(t, "money"), CCity::kMinStore, CCity::kMaxStore);
        troops.food = std::clamp(intAttribute(t, "food"), CCity::kMinStore, CCity::kMaxStore);
        clean = readUnits(t, troops, generalId) && clean;
    }
    if (const CXMLNode list = data.firstChild("prisonerlist"))
        clean = readPrisoners(list.text(), prisoners, generalId) && clean;
    return clean;
}
