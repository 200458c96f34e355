// The computer's completion of an NPC's open task in a city it runs: a fixed effect by task id, reported to
// the player where it touches his cities.
#include "story/CNpcInfo.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/CCityTaskReport.h"
#include "gui/ElementColumns.h"
#include "story/CNpcTaskManager.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int kReportKind = 6;
constexpr int kAbilityColumn = 50;
constexpr int kSkillColumn = 80;
constexpr int kDuelAbility = 8;
constexpr int kFirstDuelKind = 26;
constexpr int kDuelAmounts[] = {600, 500, 400, 300};

std::string nameOf(const CGeneral* g)
{
    char name[128];
    return g ? g->getFullName(name, sizeof name) : "";
}

std::string captionOf(int column)
{
    char caption[128];
    const char* text = getColumnCaption(column, caption, sizeof caption);
    return text ? text : "";
}

// A line of the player's report log (for his capital), kept for the month's summary.
template <class... Args> void report(int textId, const Args&... args)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const char* format = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(textId));
    if (!player || !format)
        return;
    char line[1024];
    formatText(line, sizeof line, format, args...);
    CCityTaskReport::getInstance()->addReport(player->getCapital(), kReportKind, line, false);
}

std::vector<CGeneral*> officersAtHome(CCity& city)
{
    std::vector<CGeneral*> home;
    for (CGeneral* g : city.getOfficerList())
        if (g && !g->isAwayOnWork())
            home.push_back(g);
    return home;
}

CGeneral* drawOne(const std::vector<CGeneral*>& list)
{
    return list.empty() ? nullptr : list[static_cast<std::size_t>(randomBelow(static_cast<int>(list.size())))];
}

// A capital's owner receives one of the item in his storehouse.
void giveItem(CCity& city, int itemId)
{
    CCamp* owner = city.getCityOwner();
    if (!owner || !city.isCapital())
        return;
    if (CGameItem* item = CGameItemManager::getInstance()->findItem(itemId))
        owner->addItem(item, 1);
}

bool isOneOf(int t, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (id == t)
            return true;
    return false;
}

} // namespace

void CNpcInfo::completeTaskByAi()
{
    CNpcTaskManager* tasks = CNpcTaskManager::getInstance();
    TMissionInfo* task = tasks->getTask(currentTask);
    if (!task || !tasks->isTaskOpen(currentTask) || !city)
        return;
    task->complate = 1;
    task->publish = 0;
    CCity& here = *city;
    const int t = currentTask;
    const bool players = here.isPlayerCity();
    const bool playerInGame = CCampManager::getInstance()->getPlayerCamp() != nullptr;
    const std::string npcName = nameOf(getGeneral());
    const std::string cityName = here.getName() ? here.getName() : "";
    auto elsewhere = [&] {
        if (!players && playerInGame)
            report(40139, npcName.c_str(), nameOf(here.getSatrap()).c_str(), cityName.c_str());
    };
    if (t >= 0 && t <= 6) {
        if (here.isCapital())
            giveItem(here, values[static_cast<std::size_t>(randomBelow(12))]);
    } else if (isOneOf(t, {7, 13, 22})) {
        if (CGeneral* g = drawOne(officersAtHome(here))) {
            g->addAbilityExp(values[0], values[1]);
            if (players)
                report(40132, cityName.c_str(), npcName.c_str(), nameOf(g).c_str(),
                       captionOf(values[0] + kAbilityColumn).c_str());
        }
    } else if (isOneOf(t, {8, 23})) {
        std::vector<CGeneral*> all;
        here.collectOfficersAndChildren(all);
        std::vector<CGeneral*> learners;
        for (CGeneral* g : all)
            if (g && !g->isAwayOnWork() && g->getSkillLevel(values[0]) < 50)
                learners.push_back(g);
        if (CGeneral* g = drawOne(learners)) {
            g->addSkillExp(values[0], values[1]);
            if (players)
                report(40132, cityName.c_str(), npcName.c_str(), nameOf(g).c_str(),
                       captionOf(values[0] + kSkillColumn).c_str());
        }
    } else if (t == 18) {
        giveItem(here, values[1]);
    } else if (t >= 25 && t <= 27) {
        CGeneral* g = values[0] > 0 ? CGeneralManager::getInstance()->getGeneral(values[0]) : nullptr;
        if (g && values[1] >= 0 && values[1] < CGeneral::kSkillCount) {
            g->setSkillLevel(values[1], values[2]);
            if (players)
                report(40101, npcName.c_str(), nameOf(g).c_str(), captionOf(values[1] + kSkillColumn).c_str());
            elsewhere();
        }
    } else if (isOneOf(t, {28, 30, 31, 33})) {
        if (CGeneral* g = drawOne(officersAtHome(here))) {
            g->addLifetime(5);
            g->worsenHealth(0);
            if (players)
                report(40134, cityName.c_str(), npcName.c_str(), nameOf(g).c_str());
            elsewhere();
        }
    } else if (t >= 34 && t <= 46 && t % 2 == 0) {
        const int year = CTurnBased::getInstance()->year;
        for (CGeneral* g : officersAtHome(here))
            if (g->getHealthState() != 0 && g->getDeathYear() != year) {
                g->worsenHealth(0);
                if (players)
                    report(40135, cityName.c_str(), npcName.c_str(), nameOf(g).c_str());
            }
    } else if ((t >= 35 && t <= 47 && t % 2 == 1) || (t >= 48 && t <= 50)) {
        giveItem(here, values[0]);
    } else if (t >= 51 && t <= 54 && id >= kFirstDuelKind && id <= 29) {
        if (CGeneral* g = drawOne(officersAtHome(here))) {
            const CGeneral* own = getGeneral();
            const int mine = own ? own->getAbility(kDuelAbility) : 0;
            const float x = static_cast<float>(g->getAbility(kDuelAbility) - mine) / 40.0f + 0.5f;
            const bool won = x >= randomUnit();
            const int amount = kDuelAmounts[id - kFirstDuelKind];
            g->addAbilityExp(kDuelAbility, won ? amount : amount / 2);
            if (players)
                report(won ? 40136 : 40138, cityName.c_str(), npcName.c_str(), nameOf(g).c_str());
        }
    }
}
