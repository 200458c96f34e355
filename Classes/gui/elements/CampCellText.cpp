/*
 * Turns a camp and a column id into the text of one table cell. getCampCellText first marks the
 * buffer as hidden, then compares the intelligence level of the camp's capital with what
 * requiredLevel asks for, and only then picks the value, mostly a sum over the camp's cities or a
 * text from one of the helpers. Money, food and troops also depend on the start factors, which are
 * shared state set through setCampStartFactors and stay in force until set again.
 */
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/ElementCellText.h"

#include <cstdlib>

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/MonthsText.h"
#include "general/CGeneral.h"
#include "gui/elements/GeneralCellTextOffice.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

namespace {

// The information level a camp column needs (that of its capital); -1 for columns that always show.
int requiredLevel(int column)
{
    switch (column) {
    case 294:
    case 310:
    case 389:
        return 1;
    case 292:
    case 293:
    case 313:
    case 314:
    case 315:
    case 316:
    case 317:
    case 318:
    case 386:
    case 387:
    case 388:
        return 2;
    case 297:
    case 298:
    case 299:
    case 300:
    case 301:
        return 3;
    default:
        // The two runs are the tech columns that the default branch of getCampCellText handles;
        // they need level 2 like the figures above. Column 396, just past the second run, gives -1
        // and is always shown.
        return (column >= 319 && column <= 385) || (column >= 390 && column <= 395) ? 2 : -1;
    }
}

// Sums one value over the camp's cities.
template <typename F> long long sumOverCities(const CCamp& camp, F value)
{
    // The total is 64 bits wide, so the sum has more room than a single city's int value. Null
    // entries are skipped, and a camp without cities gives 0.
    long long total = 0;
    for (const CCity* city : camp.getCities()) {
        if (city != nullptr)
            total += value(*city);
    }
    return total;
}

// Multipliers for the previewed start. Both at 1 means that no preview is on.
struct StartFactors {
    float resources = 1.f;
    float troops = 1.f;
};

// One static object serves every camp cell, so the factors apply to whichever camp is drawn next,
// not to one camp.
StartFactors& startFactors()
{
    static StartFactors factors;
    return factors;
}

// Exact comparison works here because 1 has an exact float form. One changed factor is enough:
// resources 1 and troops 1.5 switch money and food to the preview as well.
bool previewing()
{
    return startFactors().resources != 1.f || startFactors().troops != 1.f;
}

// The camp's figures as the records hold them, or as the camp selection previews the start.
long long campMoney(const CCamp& camp)
{
    // startFigures takes both factors and yields all three figures; each of the three functions
    // here picks its own field from the result.
    if (previewing())
        return CCampManager::startFigures(camp, startFactors().resources, startFactors().troops).money;
    return sumOverCities(camp, [](const CCity& c) { return c.getEffectiveMoney(); });
}

long long campFood(const CCamp& camp)
{
    if (previewing())
        return CCampManager::startFigures(camp, startFactors().resources, startFactors().troops).food;
    return sumOverCities(camp, [](const CCity& c) { return c.getEffectiveFood(); });
}

long long campTroops(const CCamp& camp)
{
    if (previewing())
        return CCampManager::startFigures(camp, startFactors().resources, startFactors().troops).troops;
    return sumOverCities(camp, [](const CCity& c) { return c.getTotalTroops(); });
}

constexpr int kResearchedText = 1586;
// This id and the next are bases to which a relation level or alliance state is added, so the
// language texts must follow one another in the order of those values.
constexpr int kRelationLevelText = 8528;
constexpr int kAllianceStateText = 8448;

// The range is tested before hasTech is asked, so an id outside 0 to kTechCount - 1 never reaches
// it. Such an id gives an empty cell, and so does a tech not yet researched.
const char* techText(const CCamp& camp, int tech, CellText& out)
{
    if (tech < 0 || tech >= CCamp::kTechCount || camp.hasTech(tech) == 0)
        return out.text("");
    return out.language(kResearchedText);
}

// Shows "---" for a missing tech where techText leaves the cell empty. It has no range test, so
// callers must pass a valid tech id; the ones here are fixed numbers.
const char* techOrNone(const CCamp& camp, int tech, CellText& out)
{
    return camp.hasTech(tech) != 0 ? out.language(kResearchedText) : kCellNotApplicable;
}

// The strongest city wall the camp has researched.
const char* wallText(const CCamp& camp, CellText& out)
{
    // Tested from the strongest down, and the first hit wins: a camp with techs 45 and 48 gets
    // text 66, one with none of the three gets 64.
    if (camp.hasTech(49) != 0)
        return out.language(67);
    if (camp.hasTech(48) != 0)
        return out.language(66);
    if (camp.hasTech(45) != 0)
        return out.language(65);
    return out.language(64);
}

// Captives held in the camp's cities; a city the player knows nothing of only gives away the player's own.
int captivesHeld(const CCamp& camp)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    int count = 0;
    for (CCity* city : camp.getCities()) {
        if (city == nullptr)
            continue;
        // At level 0, a city holding three captives of whom one is the player's adds 1 to the
        // count; from level 1 on it adds 3.
        bool known = city->getIntelLevel() > 0;
        for (CGeneral* captive : city->getCaptiveList()) {
            if (captive != nullptr && (known || captive->getCamp() == player))
                ++count;
        }
    }
    return count;
}

// Answers column 396 with the relation level, 397 with the alliance state, and 398 with the months
// of the alliance. The player's own camp has no relation to itself and gives "---" in all three.
const char* relationToPlayer(CCamp* camp, int column, CellText& out)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (camp == player)
        return kCellNotApplicable;
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    if (column == 396)
        return out.language(kRelationLevelText + relations->getRelationLevel(camp, player));
    int state = relations->getAllianceState(player, camp);
    if (column == 397)
        return out.language(kAllianceStateText + state);
    // Only column 398 gets this far. Months are shown for state 0 alone; other states give "---".
    if (state != 0)
        return kCellNotApplicable;
    const int months = relations->getAllianceMonths(player, camp);
    // The format is chosen by the number of months, so the same value must go to monthsTextId and
    // into the format.
    const char* format = CLanguageManager::getInstance()->getText(monthsTextId(months));
    return formatText(out.buffer(), std::size_t(out.size()), format, months);
}

constexpr int kCoalitionLeaderFormat = 5102;

// The coalition the camp manager keeps against one camp, as this camp sees it: the target's leader (399) or the
// months it has left (400).
const char* coalitionText(const CCamp& camp, int column, CellText& out)
{
    CCampManager* camps = CCampManager::getInstance();
    CCamp* target = camps->getUnionTarget();
    // The target and its month count are kept once for the whole game, while uniontargetid belongs
    // to the camp: a camp with a negative one shows "---" even while a target is set.
    if (target == nullptr || target->getLeader() == nullptr || camp.uniontargetid < 0)
        return kCellNotApplicable;
    CLanguageManager* language = CLanguageManager::getInstance();
    if (column == 400)
        return formatText(out.buffer(), std::size_t(out.size()), language->getText(monthsTextId(camps->unionmonth)),
                          camps->unionmonth);
    char name[256];
    return formatText(out.buffer(), std::size_t(out.size()), language->getText(kCoalitionLeaderFormat),
                      target->getLeader()->getFullName(name, sizeof name));
}

// The title depends on the camp's contryid as well as on the leader's office, so both go into the
// formatting.
const char* leaderOfficeText(const CCamp& camp, CellText& out)
{
    const CGeneral* leader = camp.getLeader();
    if (leader == nullptr)
        return kCellNotApplicable;
    return formatOfficeTitle(camp.contryid, leader->getOfficial(), out.buffer(), out.size());
}

} // namespace

void setCampStartFactors(float resources, float troops)
{
    startFactors() = {resources, troops};
}

// The element is cast without a check, so it must point to a CCamp. Callers must use the returned
// pointer, since "---" comes back as a constant and not through the buffer.
const char* getCampCellText(void* element, int column, char* buffer, int size)
{
    auto* camp = static_cast<CCamp*>(element);
    CellText out(buffer, size);
    // Written first so that each plain return of the buffer below shows "***": for a level that is
    // too low, for a missing capital in columns 289 and 312, and for a null Ds, Im or Gov in 307
    // to 309.
    out.text(kCellHidden);
    CCity* capital = camp->getCapital();
    // A camp without a capital counts as level 0, which hides all columns that need a level.
    int known = capital != nullptr ? capital->getIntelLevel() : 0;
    // Handled ahead of the level test because it answers "---" when too little is known. Column
    // 297 shows the same troops but hides them as "***".
    if (column == 295)
        return known < 3 ? kCellNotApplicable
                         : out.number(campTroops(*camp));
    int level = requiredLevel(column);
    if (level > 0 && known < level)
        return buffer;
    switch (column) {
    case 285:
    case 296:
        return out.name(camp);
    case 288:
    case 290:
        return kCellNotApplicable;
    case 289:
    case 312:
        return capital != nullptr ? out.text(capital->getName()) : buffer;
    case 291:
        return out.number(int(camp->getCities().size()));
    case 292:
        return out.number(campMoney(*camp));
    case 293:
        return out.number(campFood(*camp));
    case 294:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.getPeople(); }));
    case 297:
        return out.number(campTroops(*camp));
    case 298:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.countArmyTypes(); }));
    case 299:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.getSoldiers(); }));
    case 300:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.getTotalWounded(); }));
    case 302:
        return techOrNone(*camp, 39, out);
    case 303:
        return techOrNone(*camp, 41, out);
    case 304:
        return techOrNone(*camp, 42, out);
    case 305:
        return wallText(*camp, out);
    case 301:
        return out.number(camp->getMarchingSoldiers());
    case 306:
        return out.name(camp->getLeader());
    case 307:
        return camp->getDs() != nullptr ? out.name(camp->getDs()) : buffer;
    case 308:
        return camp->getIm() != nullptr ? out.name(camp->getIm()) : buffer;
    case 309:
        return camp->getGov() != nullptr ? out.name(camp->getGov()) : buffer;
    case 311:
        return out.number(captivesHeld(*camp));
    case 313:
        // Sums the records directly, so the start factors that change column 292 have no effect
        // here; column 316 does the same for food. The sign is dropped: a sum of -500 reads 500.
        return out.number(std::llabs(sumOverCities(*camp, [](const CCity& c) { return c.getEffectiveMoney(); })));
    case 316:
        return out.number(std::llabs(sumOverCities(*camp, [](const CCity& c) { return c.getEffectiveFood(); })));
    case 314:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.mmr; }));
    case 317:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.mfr; }));
    case 315:
        return out.number(std::llabs(sumOverCities(*camp, [](const CCity& c) { return c.mme; })));
    case 318:
        return out.number(std::llabs(sumOverCities(*camp, [](const CCity& c) { return c.mfe; })));
    case 387:
        // mmr and mme are added before the sign is dropped, so 300 and -500 show 200, not 800.
        return out.number(std::llabs(sumOverCities(*camp, [](const CCity& c) { return c.mmr + c.mme; })));
    case 388:
        return out.number(std::llabs(sumOverCities(*camp, [](const CCity& c) { return c.mfr + c.mfe; })));
    case 386:
        return out.number(camp->getTotalStoredItems());
    case 389:
        return out.number(camp->countConnectedFreeGenerals());
    case 286: {
        char name[256];
        // The local array ends with this block, so its text is copied into the caller's buffer
        // instead of being returned.
        return out.text(camp->getCountryName(name, sizeof name));
    }
    case 287:
        return leaderOfficeText(*camp, out);
    case 399:
    case 400:
        return coalitionText(*camp, column, out);
    case 402:
        return out.number(camp->getStrengthenSize());
    case 396:
    case 397:
    case 398:
        return relationToPlayer(camp, column, out);
    case 310:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.getOfficerCount(); }));
    case 401:
        return camp->getLeader() != nullptr ? out.number(camp->getLeader()->getId()) : kCellNotApplicable;
    default:
        // Columns 319 to 385 stand for techs 1 to 67: column 349 gives 349 - 318 = 31.
        if (column >= 319 && column <= 385)
            return techText(*camp, column - 318, out);
        // Columns 390 to 395 stand for techs 31 to 36, which the longer run above also reaches:
        // 390 shows the same tech as 349.
        if (column >= 390 && column <= 395)
            return techText(*camp, column - 359, out);
        return out.text("");
    }
}
