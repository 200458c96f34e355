// The built-ins that reach money, items, cities, camps and NPC records.
#include "story/MissionBuiltins.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "general/CWork.h"
#include "world/CampaignInPlay.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/ReportLog.h"
#include "world/CityUpgradeRules.h"
#include "story/CADCommonTalk.h"
#include "story/CFunctionMission.h"
#include "story/CMission.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/MissionScreens.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/PlayerCapital.h"

#include <string>
#include <vector>

namespace {

// The item a yes to the two-button query gives, whatever the script names.
constexpr int kChoiceItem = 462;
// The variable that receives the choice item's name.
constexpr int kChoiceNameVariable = 20;
// Written by getCampOfficial for an empty office and by fixedWorkGeneral for work that nobody
// holds, so the script still receives an id it can compare.
constexpr int kNoGeneral = 9000;
constexpr int kNoOfficerForWork16 = 9006;
constexpr int kMoneyStatistic = 8;
constexpr int kUpgradeStatistic = 10;
constexpr int kReportKindTask = 6;
constexpr int kUpgradeText = 30501;
constexpr int kItemNameBytes = 256;

CCamp* playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

void refreshCapital()
{
    missionscreens::screens()->refreshMainForCity(playerCapital());
}

// The caller picks what a missing general reads as: getCampLeader passes 0, getCampOfficial passes
// 9000.
std::string id(const CGeneral* g, int absent)
{
    return std::to_string(g ? g->getId() : absent);
}

// The bound city of the mission's definition, when it has one.
CCity* boundCity(const CFunctionMission& f)
{
    // A result that is not null has passed CCity::isValid, so the callers need only a null test. A
    // step running without a mission gives null as well.
    CCity* city = f.mission() ? f.mission()->city : nullptr;
    return CCity::isValid(city) ? city : nullptr;
}

// A general of no office for the work types without an officer doing them.
int fixedWorkGeneral(int work, const CCamp* camp)
{
    // Reached from getWorkGeneralId when no officer of the capital does the work. A type not
    // listed here answers 0, while 4, 18, 100 and 103 answer 9000, so a script can tell the two
    // apart.
    switch (work) {
    case 0:
        return 9017;
    case 1:
        return 9020;
    case 2:
        return 9015;
    case 3:
        return 9094;
    case 4:
    case 18:
    case 100:
    case 103:
        return kNoGeneral;
    case 9:
        return 9118;
    // The first office that is filled answers: getGov() before getDs(), and 9006 when both are
    // empty or there is no camp.
    case 16:
        if (camp && camp->getGov())
            return camp->getGov()->getId();
        if (camp && camp->getDs())
            return camp->getDs()->getId();
        return kNoOfficerForWork16;
    // Empty teacher slots are dropped before the draw, so with slots 0 and 2 filled the choice is
    // between two entries and cannot land on a gap. A null camp skips the loop and ends in the
    // empty case, which also keeps randomBelow from being asked for a number below zero entries.
    case 101: {
        std::vector<const CGeneral*> teachers;
        for (int slot = 0; camp && slot < CCamp::kTeacherSlots; ++slot)
            if (const CGeneral* t = camp->getTeacher(slot))
                teachers.push_back(t);
        if (teachers.empty())
            return kNoGeneral;
        return teachers[static_cast<std::size_t>(randomBelow(static_cast<int>(teachers.size())))]->getId();
    }
    case 102:
        return 9119;
    case 104:
        return 9120;
    default:
        return 0;
    }
}

const std::vector<std::vector<int>>& craftsmanGroups()
{
    // Scripts count these rows from 1, so moving a row changes what existing scripts get. Rows 5
    // and 7 hold one item and leave nothing to chance.
    static const std::vector<std::vector<int>> groups = {{42, 43, 44, 83, 84, 85, 86},
                                                         {79, 100},
                                                         {104, 105, 106},
                                                         {121, 122, 123, 124, 133},
                                                         {137},
                                                         {142, 143},
                                                         {149},
                                                         {157, 158, 159}};
    return groups;
}

} // namespace

namespace missionbuiltins {

// The bounds reach randomRange in the script's order, without being sorted here.
void random(CFunctionMission& f)
{
    f.setResult(std::to_string(randomRange(f.n(0), f.n(1))));
}

// A camp without a leader has none to name: "0".
void getCampLeader(CFunctionMission& f)
{
    const CCamp* camp = playerCamp();
    f.setResult(id(camp ? camp->getLeader() : nullptr, 0));
}

// Officers of the capital whose present work has the asked type come first, one of them at random
// when several share it. Officers in other cities are not looked at; without a match
// fixedWorkGeneral decides.
void getWorkGeneralId(CFunctionMission& f)
{
    const int work = f.n(0);
    std::vector<const CGeneral*> doing;
    if (CCity* capital = playerCapital())
        for (const CGeneral* g : capital->getOfficerList())
            if (g && g->getWork()->getType() == work)
                doing.push_back(g);
    if (!doing.empty()) {
        f.setResult(id(doing[static_cast<std::size_t>(randomBelow(static_cast<int>(doing.size())))], 0));
        return;
    }
    f.setResult(std::to_string(fixedWorkGeneral(work, playerCamp())));
}

// The record changes before the two refreshes, so the screens redraw from the finished state. An
// unknown NPC id changes and redraws nothing.
void npcTaskComplete(CFunctionMission& f)
{
    CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(f.n(0));
    if (!npc)
        return;
    npc->finishTask();
    missionscreens::screens()->refreshTaskMarkers();
    missionscreens::screens()->refreshNpcs();
}

// The report is filed under the player's capital, whatever city the mission is bound to.
void addTaskReportText(CFunctionMission& f)
{
    CReportLog::getInstance()->addReport(playerCapital(), kReportKindTask, f.t(0).c_str(), false);
}

// Parameters are the camp id, the item id and the count. A pending yes from the two-button query
// replaces the item id but leaves the count as the script gave it.
void addItems(CFunctionMission& f)
{
    CCamp* camp = CCampManager::getInstance()->findCampById(f.n(0));
    if (!camp)
        return;
    CGameItemManager* items = CGameItemManager::getInstance();
    // This is a reference to the shared flag, so it is read into chosen first and then cleared.
    // The clearing keeps one yes from swapping the item of later calls too.
    int& choice = CADCommonTalk::choiceFlag();
    const bool chosen = choice == 1;
    choice = 0;
    CGameItem* item = items->getItem(chosen ? kChoiceItem : f.n(1));
    if (!item)
        return;
    camp->addItem(item, f.n(2));
    // The script's own item parameter no longer names what was given, so the real name goes to
    // variable 20, but just when that parameter was a variable.
    if (chosen && f.parameter(1).isVariable()) {
        char name[kItemNameBytes] = "";
        f.owner().setVariable(kChoiceNameVariable, item->getName(name, sizeof name));
    }
}

// An unknown item sets no result at all, unlike getCraftsmanItem and the city built-ins, which
// write "0".
void getItemName(CFunctionMission& f)
{
    const CGameItem* item = CGameItemManager::getInstance()->getItem(f.n(0));
    if (!item)
        return;
    char name[kItemNameBytes] = "";
    f.setResult(item->getName(name, sizeof name));
}

// Result "1" means the money was booked, "0" that the city is invalid or cannot pay.
void addMoney(CFunctionMission& f)
{
    CCity* city = CCityManager::getInstance()->findCity(f.n(0));
    const int amount = f.n(1);
    if (!CCity::isValid(city)) {
        f.setResult("0");
        return;
    }
    if (amount >= 0) {
        city->addCityMoney(amount, 0);
        city->addMoneyIncomeStat(kMoneyStatistic, amount);
    } else {
        // Negating in long long keeps the lowest int value from overflowing. With an amount of
        // -500 the cost is 500; a city with 300 gets "0" and loses nothing, one with 800 is booked
        // -500 while the expense statistic receives the positive 500.
        const long long cost = -static_cast<long long>(amount);
        if (city->getEffectiveMoney() < cost) {
            f.setResult("0");
            return;
        }
        city->addCityMoney(amount, 0);
        city->addMoneyExpenseStat(kMoneyStatistic, static_cast<int>(cost));
    }
    f.setResult("1");
    refreshCapital();
}

// The script's number selects the office, 0 to 3. Another number, an empty office or a missing
// camp all give 9000.
void getCampOfficial(CFunctionMission& f)
{
    const CCamp* camp = playerCamp();
    const CGeneral* officer = nullptr;
    if (camp) {
        switch (f.n(0)) {
        case 0:
            officer = camp->getLeader();
            break;
        case 1:
            officer = camp->getDs();
            break;
        case 2:
            officer = camp->getIm();
            break;
        case 3:
            officer = camp->getGov();
            break;
        default:
            break;
        }
    }
    f.setResult(id(officer, kNoGeneral));
}

// The name is that of the mission's bound city; no disaster state is consulted.
void getDisasterCityName(CFunctionMission& f)
{
    if (const CCity* city = boundCity(f))
        f.setResult(city->getName());
    else
        f.setResult("0");
}

void getCityUpgradeText(CFunctionMission& f)
{
    const CCity* city = boundCity(f);
    if (!city) {
        f.setResult("0");
        return;
    }
    char line[kFormatBufferSize];
    // The language text has to take its values in this order: city name, cost, months.
    formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kUpgradeText), city->getName(),
               CityUpgradeRules::getUpgradeCost(city), CityUpgradeRules::getUpgradeMonths(city));
    f.setResult(line);
}

// The capital pays, but the mission's bound city is the one upgraded, and the two may differ. The
// result is the number of months, or "-1" for a refusal.
void cityUpgrade(CFunctionMission& f)
{
    CCity* city = boundCity(f);
    CCity* capital = playerCapital();
    if (!city || !CCity::isValid(capital)) {
        f.setResult("-1");
        return;
    }
    const int cost = CityUpgradeRules::getUpgradeCost(city);
    const int months = CityUpgradeRules::getUpgradeMonths(city);
    // Both conditions are tested before anything changes, so "-1" also means that no money was
    // taken and no countdown began.
    if (capital->getEffectiveMoney() < cost || !city->canUpgrade()) {
        f.setResult("-1");
        return;
    }
    capital->addCityMoney(-cost, 0);
    capital->addMoneyExpenseStat(kUpgradeStatistic, cost);
    city->startUpgradeCountdown();
    f.setResult(std::to_string(months));
}

void getCraftsmanItem(CFunctionMission& f)
{
    const int group = f.n(0);
    const auto& groups = craftsmanGroups();
    // Groups count from 1: group 2 reads row 1 and gives 79 or 100, while 0 and 9 give "0".
    if (group < 1 || group > static_cast<int>(groups.size())) {
        f.setResult("0");
        return;
    }
    const std::vector<int>& ids = groups[static_cast<std::size_t>(group - 1)];
    f.setResult(std::to_string(ids[static_cast<std::size_t>(randomBelow(static_cast<int>(ids.size())))]));
}

void addCampStrengthenSize(CFunctionMission& f)
{
    CCity* city = CCityManager::getInstance()->findCity(f.n(0));
    // The owner is tested for null on its own, because an unowned city would otherwise equal a
    // missing player camp and the call below would go through a null pointer. Cities of other
    // camps are ignored.
    if (!CCity::isValid(city) || !city->getCityOwner() || city->getCityOwner() != playerCamp())
        return;
    city->getCityOwner()->addStrengthenSize(f.n(1));
}

void getCampStrengthenSize(CFunctionMission& f)
{
    const CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(f.n(0));
    f.setResult(std::to_string(npc ? npc->values[1] : 0));
}

// The NPC who plays the assassin sets out from the target's city; nothing happens without such a city, an NPC
// record or a current task.
void addAssassinateId(CFunctionMission& f)
{
    const CGeneral* target = CGeneralManager::getInstance()->getGeneral(f.n(0));
    CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(f.n(1));
    CCity* city = target ? target->getCity() : nullptr;
    if (!CCity::isValid(city) || !npc || !CNpcTaskManager::getInstance()->getTask(npc->currentTask))
        return;
    std::vector<int>& list = campaignInPlay().assassinationTargets;
    // The list is shared campaign state and is cleared first, so it holds this one target
    // afterwards and a later call replaces it.
    list.clear();
    list.push_back(target->getId());
    // The general behind the NPC is optional: without one no work is started, yet the record still
    // moves to the target's city.
    if (CGeneral* assassin = npc->getGeneral())
        assassin->startPresentWork();
    npc->city = city;
}

} // namespace missionbuiltins
