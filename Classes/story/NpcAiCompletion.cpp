// The computer's completion of an NPC's open task in a city it runs: a fixed effect by task id, reported to
// the player where it touches his cities.
#include "story/CNpcInfo.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/OneOf.h"
#include "world/CampaignInPlay.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/ReportLog.h"
#include "common/ElementColumns.h"
#include "story/CNpcTaskManager.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <string>
#include <vector>

namespace {

constexpr int kReportKind = 6;
constexpr int kAbilityColumn = 50;
constexpr int kSkillColumn = 80;
constexpr int kDuelAbility = 8;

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
    CReportLog::getInstance()->addReport(player->getCapital(), kReportKind, line, false);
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

// A capital's owner receives one of the item in his storehouse (a unique one leaves where it was).
void giveItem(CCity& city, int itemId)
{
    CCamp* owner = city.getCityOwner();
    if (!owner || !city.isCapital())
        return;
    if (CGameItem* item = CGameItemManager::getInstance()->findItem(itemId))
        owner->takeOverItem(item);
}

// The NPC whose task the computer completes, in his city.
struct Completion {
    CNpcInfo& npc;
    CCity& city;
    bool playersCity;
    std::string npcName;
    std::string cityName;

    // The report 40139 for a city that is not the player's, while the player has a camp.
    void reportElsewhere() const
    {
        if (!playersCity && CCampManager::getInstance()->getPlayerCamp())
            report(40139, npcName.c_str(), nameOf(city.getSatrap()).c_str(), cityName.c_str());
    }
};

void trainAbility(const Completion& c)
{
    CGeneral* g = drawOne(officersAtHome(c.city));
    if (!g)
        return;
    g->addAbilityExp(c.npc.values[0], c.npc.values[1]);
    if (c.playersCity)
        report(40132, c.cityName.c_str(), c.npcName.c_str(), nameOf(g).c_str(),
               captionOf(c.npc.values[0] + kAbilityColumn).c_str());
}

void trainSkill(const Completion& c)
{
    std::vector<CGeneral*> all;
    c.city.collectOfficersAndChildren(all);
    std::vector<CGeneral*> learners;
    for (CGeneral* g : all)
        if (g && !g->isAwayOnWork() && g->getSkillLevel(c.npc.values[0]) < 50)
            learners.push_back(g);
    CGeneral* g = drawOne(learners);
    if (!g)
        return;
    g->addSkillExp(c.npc.values[0], c.npc.values[1]);
    if (c.playersCity)
        report(40132, c.cityName.c_str(), c.npcName.c_str(), nameOf(g).c_str(),
               captionOf(c.npc.values[0] + kSkillColumn).c_str());
}

void setSkill(const Completion& c)
{
    const auto& v = c.npc.values;
    CGeneral* g = v[0] > 0 ? CGeneralManager::getInstance()->getGeneral(v[0]) : nullptr;
    if (!g || v[1] < 0 || v[1] >= CGeneral::kSkillCount)
        return;
    g->setSkillLevel(v[1], v[2]);
    if (c.playersCity)
        report(40101, c.npcName.c_str(), nameOf(g).c_str(), captionOf(v[1] + kSkillColumn).c_str());
    c.reportElsewhere();
}

void restoreOne(const Completion& c)
{
    CGeneral* g = drawOne(officersAtHome(c.city));
    if (!g)
        return;
    g->addLifetime(5);
    g->worsenHealth(0);
    if (c.playersCity)
        report(40134, c.cityName.c_str(), c.npcName.c_str(), nameOf(g).c_str());
    c.reportElsewhere();
}

// Every sick officer at home is cured but one whose death falls in this year.
void cureAll(const Completion& c)
{
    const int year = campaignInPlay().year;
    for (CGeneral* g : officersAtHome(c.city))
        if (g->getHealthState() != 0 && g->getDeathYear() != year) {
            g->worsenHealth(0);
            if (c.playersCity)
                report(40135, c.cityName.c_str(), c.npcName.c_str(), nameOf(g).c_str());
        }
}

// A bout with the NPC: his duel ability against the officer's decides, and the loser learns half as much.
void duel(const Completion& c)
{
    CGeneral* g = drawOne(officersAtHome(c.city));
    if (!g)
        return;
    const CGeneral* own = c.npc.getGeneral();
    const int mine = own ? own->getAbility(kDuelAbility) : 0;
    const float x = static_cast<float>(g->getAbility(kDuelAbility) - mine) / 40.0f + 0.5f;
    const bool won = x >= randomUnit();
    const int amount = CNpcInfo::duelAmount(c.npc.id);
    g->addAbilityExp(kDuelAbility, won ? amount : amount / 2);
    if (c.playersCity)
        report(won ? 40136 : 40138, c.cityName.c_str(), c.npcName.c_str(), nameOf(g).c_str());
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
    const Completion c{*this, *city, city->isPlayerCity(), nameOf(getGeneral()),
                       city->getName() ? city->getName() : ""};
    const int t = currentTask;
    if (t >= 0 && t <= 6) {
        // The draw is made only where a capital receives the goods.
        if (city->isCapital())
            giveItem(*city, values[static_cast<std::size_t>(randomBelow(12))]);
    } else if (isOneOf(t, {7, 13, 22}))
        trainAbility(c);
    else if (isOneOf(t, {8, 23}))
        trainSkill(c);
    else if (t == 18)
        giveItem(*city, values[1]);
    else if (t >= 25 && t <= 27)
        setSkill(c);
    else if (isOneOf(t, {28, 30, 31, 33}))
        restoreOne(c);
    else if (t >= 34 && t <= 46 && t % 2 == 0)
        cureAll(c);
    else if ((t >= 35 && t <= 47 && t % 2 == 1) || (t >= 48 && t <= 50))
        giveItem(*city, values[0]);
    else if (t >= 51 && t <= 54 && CNpcInfo::isDuellist(id))
        duel(c);
}
