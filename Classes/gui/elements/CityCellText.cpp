/*
 * Turns a city and a column id into the text of one table cell. getCityCellText marks the buffer
 * as hidden, lets the player's own cities pass and holds the others to the level from
 * cityRequiredLevel, then picks the value in one large switch. Longer answers, such as walls,
 * advice and officer ratios, come from the helpers, and columns outside the switch are tried as
 * disaster flags before they end up empty.
 */
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/ElementCellText.h"

#include <cstdlib>
#include <string>

#include "game/OfficerRatio.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

namespace {

// The information level a city column needs before it shows its value; -1 for columns that always show.
int cityRequiredLevel(int column)
{
    switch (column) {
    case 175:
    case 183:
    case 179:
    case 180:
    case 181:
        return 1;
    case 176:
    case 202:
    case 177:
    case 208:
    case 178:
    case 184:
    case 185:
    case 186:
    case 187:
    case 188:
    case 189:
    case 204:
    case 206:
    case 207:
    case 210:
    case 212:
    case 213:
    case 282:
        return 2;
    case 192:
    case 269:
    case 193:
    case 194:
    case 196:
    case 197:
    case 256:
    case 257:
        return 3;
    default:
        // Columns 272 to 281 need level 1, both the officer ratios and the bonuses among them.
        // Other columns not listed above get -1 and skip the level test.
        return column >= 272 && column <= 281 ? 1 : -1;
    }
}

const char* ownerName(const CCity& city, CellText& out)
{
    CCamp* owner = city.getCityOwner();
    // An owner without a leader is treated like no owner at all and gives "---".
    if (owner == nullptr || owner->getLeader() == nullptr)
        return kCellNotApplicable;
    return out.name(owner);
}

constexpr int kYesText = 1586;
constexpr int kNoText = 0;
// City types 0 to 5 take the consecutive ids 8160 to 8165; type 6 lies outside that run and has an
// id of its own.
constexpr int kFirstCityTypeText = 8160;
constexpr int kLastCityTypeText = 8724;

const char* yesNo(bool set, CellText& out)
{
    return out.language(set ? kYesText : kNoText);
}

// A wall the owner has researched and whose defence the city reaches.
const char* cityWallText(const CCity& city, int tech, int defence, CellText& out)
{
    const CCamp* owner = city.getCityOwner();
    // Both conditions must hold. For column 247, with tech 38 and a defence of 2000, a city at
    // 1999 shows "---" even when its owner has the tech.
    if (owner == nullptr || owner->hasTech(tech) == 0 || city.getEffectiveDefence() < defence)
        return kCellNotApplicable;
    return out.language(kYesText);
}

bool bordersOtherOwner(const CCity& city)
{
    for (const CCity* neighbour : city.neighbours) {
        // Owners are compared as pointers, so an unowned neighbour counts as different for an
        // owned city, while two unowned cities count as the same.
        if (neighbour != nullptr && neighbour->getCityOwner() != city.getCityOwner())
            return true;
    }
    return false;
}

const char* cityTypeText(const CCity& city, CellText& out)
{
    // Types outside 0 to 6 would lead to unrelated text ids, so they give an empty cell.
    if (city.CityType < 0 || city.CityType > 6)
        return out.text("");
    return out.language(city.CityType == 6 ? kLastCityTypeText : kFirstCityTypeText + city.CityType);
}

// The month's disaster flags the yes/no columns show; the pestilence (5) has a column of its own (214) and the
// good harvest (9) is no disaster.
int disasterOfColumn(int column)
{
    switch (column) {
    case 215:
    case 216:
    case 217:
    case 218:
    case 219:
        // Columns 215 to 219 map straight to flags 0 to 4. The later columns do not follow this
        // offset and are listed one by one.
        return column - 215;
    case 221:
        return 6;
    case 222:
    case 223:
        return 7;
    case 259:
        return 8;
    case 260:
        return 10;
    default:
        return -1;
    }
}

constexpr int kPestilenceKind = 5;

// What the city's policy asks for first.
const char* adviceText(const CCity& city, CellText& out)
{
    // The order of the tests is the order of importance, and the first match ends the search: a
    // deputed player city gets text 588 whatever its other needs, then comes teimmediate, then
    // troops, then development.
    const TCityPolicy& policy = city.policy;
    if (city.isPlayerCity() && policy.depute != 0)
        return out.language(588);
    if (policy.teimmediate != 0)
        return out.language(82);
    long long troopTargets = 0;
    for (int i = 0; i < 7; ++i)
        troopTargets += policy.armyTypePolicy[std::size_t(i)].second;
    // Compares totals over the seven army types, not type by type. With targets adding up to 7000,
    // a city of 6999 troops gets text 84, and one of exactly 7000 goes on to the development test.
    if (city.getTotalTroops() < troopTargets)
        return out.language(84);
    // The cast on the first term makes the whole sum 64 bits wide. As only the two totals are
    // compared, a surplus of 900 in business outweighs a shortfall of 800 in safety, and the city
    // then counts as developed.
    long long development = (long long)city.getEffectiveAgriculture() + city.getEffectiveBusiness() +
                            city.getEffectiveIrrigation() + city.getSafety() + city.getEffectiveDefence();
    long long developmentTargets =
        (long long)policy.agriculture + policy.business + policy.irrigation + policy.safety + policy.defend;
    return out.language(development < developmentTargets ? 83 : 85);
}

const char* attackTargetText(const CCity& city, CellText& out)
{
    // Zero and negative ids mean no target and are not looked up; an id that finds no city ends in
    // "---" too.
    const CCity* target =
        city.policy.targetcity > 0 ? CCityManager::getInstance()->findCity(city.policy.targetcity) : nullptr;
    return target != nullptr ? out.text(target->getName()) : kCellNotApplicable;
}

// The office kind and field of the officer ratio each ratio column shows.
const char* officerRatioText(const CCity& city, int column, CellText& out)
{
    // Without a satrap no ratio is worked out, and the cell keeps its percent sign.
    if (city.getSatrap() == nullptr)
        return out.text("---%");
    static constexpr int kKinds[][2] = {{2, 0}, {2, 1}, {3, 5}, {3, 7}};
    // Column 281 does not follow on from 274, so it is sent to the last pair by hand; 272 to 274
    // index the first three. Any other column would read outside the table, so a new ratio column
    // needs a pair and an index here as well as a case in getCityCellText.
    const int* pair = kKinds[column == 281 ? 3 : column - 272];
    // The cast cuts the fraction off and does not round: a ratio of 0.755 shows 75%.
    return out.text((std::to_string(int(officerRatio(&city, pair[0], pair[1]) * 100.f)) + "%").c_str());
}

} // namespace

// The element is cast without a check and must point to a CCity. Callers must use the returned
// pointer: columns 172 and 251 can return the city's own name, which leaves "***" in the buffer.
const char* getCityCellText(void* element, int column, char* buffer, int size)
{
    auto* city = static_cast<CCity*>(element);
    CellText out(buffer, size);
    out.text(kCellHidden);
    int level = cityRequiredLevel(column);
    // The player knows his own cities, whatever the intelligence gathered before one of them was taken.
    if (level > 0 && !city->isPlayerCity() && city->getIntelLevel() < level)
        return buffer;
    switch (column) {
    case 171:
        return out.number(city->getId());
    case 172:
        return city->getName();
    case 173:
        return ownerName(*city, out);
    case 174:
        return city->getSatrap() != nullptr ? out.name(city->getSatrap()) : kCellNotApplicable;
    case 200:
    case 201:
    case 254:
    case 258:
    case 261:
    case 268:
        return kCellNotApplicable;
    case 175:
    case 183:
        return out.number(city->getPeople());
    case 176:
    case 202:
        return out.number(city->getEffectiveMoney());
    case 177:
    case 208:
        return out.number(city->getEffectiveFood());
    // These three columns show the same troops under different demands: at level 2 a foreign city
    // shows 178, while 192 and 269 still read "***".
    case 178:
    case 192:
    case 269:
        return out.number(city->getTotalTroops());
    case 179:
        return out.number(city->getOfficerCount());
    case 181:
        return out.number(int(city->getCaptiveList().size()));
    case 184:
        return out.number(city->getEffectiveAgriculture());
    case 185:
        return out.number(city->getEffectiveIrrigation());
    case 186:
        return out.number(city->getEffectiveBusiness());
    case 187:
        return out.number(city->getSafety());
    case 188:
        return out.number(city->getEffectiveDefence());
    case 189:
        return out.number(city->getEffectiveSupport());
    case 193:
        return out.number(city->countArmyTypes());
    case 194:
        return out.text("0");
    case 196:
        return out.number(city->getSoldiers());
    case 197:
        return out.number(city->getTotalWounded());
    case 180:
        return out.number(city->countVisibleFreeGenerals());
    case 190:
        return out.number(city->dim);
    case 204:
        return out.number(city->mr);
    case 206:
        return out.number(std::abs(city->me));
    case 207:
        // The stored expense is booked negative, so taking it off adds it: kept as the screens show it.
        return out.number((long long)city->mr - city->me);
    case 210:
        return out.number(city->fr);
    case 212:
        return out.number(std::abs(city->fe));
    case 213:
        return out.number((long long)city->fr - city->fe);
    case 214:
        // Either the city's own pestilence field or the month's flag is enough for a yes.
        return yesNo(city->pestilence != 0 || city->disaster[kPestilenceKind] != 0, out);
    case 256:
        return adviceText(*city, out);
    case 257:
        return attackTargetText(*city, out);
    case 272:
    case 273:
    case 274:
    case 281:
        return officerRatioText(*city, column, out);
    case 246: {
        char name[256];
        return out.text(CCityManager::getInstance()->getAreaName(city, name, sizeof name));
    }
    case 250: {
        char name[256];
        return out.text(CCityManager::getInstance()->getStateName(city, name, sizeof name));
    }
    case 247:
        return cityWallText(*city, 38, 2000, out);
    case 248:
        return cityWallText(*city, 40, 3000, out);
    case 251:
        // A capital shows its own name here, other cities "---".
        return city->isCapital() ? city->getName() : kCellNotApplicable;
    case 252:
        return yesNo(city->PC != 0, out);
    case 253:
        return yesNo(bordersOtherOwner(*city), out);
    case 255:
        return out.language(city->getLevel().DimensionsLanguageID);
    case 271:
        return cityTypeText(*city, out);
    case 282:
        // The factor is shown as a whole percentage with the fraction cut off: 1.255 reads 125%.
        return out.text((std::to_string(int(city->getDefenceFactor() * 100.f)) + "%").c_str());
    case 283:
        return out.number(city->Sort);
    case 262:
        return out.number(city->getMaxAgriculture());
    case 263:
        return out.number(city->getMaxIrrigation());
    case 264:
        return out.number(city->getMaxBusiness());
    case 265:
        return out.number(city->getMaxSafety());
    case 266:
        return out.number(city->getMaxDefence());
    case 267:
        return out.text("1000");
    case 270:
        return out.number(city->intellige);
    case 275:
        return out.number(city->getAgricultureBonus());
    case 276:
        return out.number(city->getBusinessBonus());
    case 277:
        return out.number(city->getIrrigationBonus());
    case 278:
        return out.number(city->getDefenceBonus());
    case 279:
        return out.number(city->getSafetyBonus());
    case 280:
        return out.number(city->getSupportBonus());
    default:
        // disasterOfColumn gives -1 for a column it does not know, so the flag array is read only
        // with a valid kind.
        if (int kind = disasterOfColumn(column); kind >= 0)
            return yesNo(city->disaster[kind] != 0, out);
        return out.text("");
    }
}
