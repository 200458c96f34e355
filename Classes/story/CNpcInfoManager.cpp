/*
 * Keeps the campaign's NPCs and runs their month: they may move to a neighbouring city, are marked
 * active or not, and get a new task. A table filled once at construction serves as the pattern
 * from which reset restores the live NPCs. The scene lists, the capital's visitor reports and the
 * computer's task completion then read the city and general state that the monthly step left
 * behind. The player's loans are kept by the camp manager and are just matched here to the NPC who
 * lent them.
 */
#include "story/CNpcInfoManager.h"

#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "story/CNpcTaskManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CityNeighbours.h"
#include "world/PlayerCapital.h"

namespace {

// The report of an NPC staying in the player's capital: one text per kind from here.
constexpr int kVisitorReportText = 40102;
constexpr int kVisitorReportKind = 6;

// The scene groups by slot: market, academy, the three tavern groups and the workshop.
struct Group {
    // Both ends belong to the group.
    int first;
    int last;
};
constexpr Group kMarket{0, 6};
constexpr Group kAcademy{7, 12};
constexpr Group kTavernA{13, 15};
constexpr Group kTavernB{16, 22};
constexpr Group kWorkshop{23, 25};
constexpr Group kTavernC{26, 29};

// An NPC whose general is not in play counts as not idle, which keeps him out of the scene lists
// and the reports.
bool generalIdle(const CNpcInfo& npc)
{
    const CGeneral* general = npc.getGeneral();
    return general && !general->isBusy();
}

// An idle NPC may leave his city by its leave rate for one of its enabled neighbours, travelling as his
// general's present work.
void maybeMove(CNpcInfo& npc)
{
    CGeneral* general = npc.getGeneral();
    if (!npc.city || !general || general->isBusy())
        return;
    if (!randomChance(npc.city->NPCLeaveRate))
        return;
    const std::vector<CCity*> neighbours = enabledNeighbours(npc.city);
    // An empty list has to leave here, because the draw below needs at least one city to choose
    // from.
    if (neighbours.empty())
        return;
    CCity* to = neighbours[static_cast<std::size_t>(randomBelow(static_cast<int>(neighbours.size())))];
    npc.travel(npc.city, to);
}

} // namespace

CNpcInfoManager* CNpcInfoManager::getInstance()
{
    static CNpcInfoManager instance;
    return &instance;
}

CNpcInfoManager::CNpcInfoManager()
{
    // The slot number becomes the NPC's id, which the visitor report adds to its text number.
    for (int slot = 0; slot < kCount; ++slot)
        m_table[static_cast<std::size_t>(slot)].id = slot;
    loadTables();
    // Comes after the tables are loaded, since it copies them into the live NPCs.
    reset();
}

CNpcInfo* CNpcInfoManager::getNpc(int slot)
{
    return slot >= 0 && slot < kCount ? &m_npcs[static_cast<std::size_t>(slot)] : nullptr;
}

const CNpcInfo* CNpcInfoManager::getNpc(int slot) const
{
    return slot >= 0 && slot < kCount ? &m_npcs[static_cast<std::size_t>(slot)] : nullptr;
}

void CNpcInfoManager::reset()
{
    // Overwrites the whole live state, including city, task, intimacy and loans, with the table's
    // values.
    m_npcs = m_table;
}

CNpcInfo* CNpcInfoManager::findByGeneral(int generalId)
{
    // The test for a positive id keeps a search for 0 from finding an NPC without a general.
    for (CNpcInfo& npc : m_npcs)
        if (generalId > 0 && npc.generalId == generalId)
            return &npc;
    return nullptr;
}

// Fills the list in slot order, replacing what it held. The slots index the NPC array without a
// range check, so a group must stay inside it.
int CNpcInfoManager::collectGroup(int first, int last, bool needsOpenTask, std::vector<CNpcInfo*>& out,
                                  const CCity* city)
{
    out.clear();
    // While the elapsed month count is 1 the scenes show no NPC, whatever city is asked for.
    if (campaignInPlay().getMonthsElapsed() == 1)
        return 0;
    // Without a city given, the player's capital is meant; if there is none either, the list stays
    // empty.
    const CCity* where = city ? city : playerCapital();
    if (!where)
        return 0;
    for (int slot = first; slot <= last; ++slot) {
        CNpcInfo& npc = m_npcs[static_cast<std::size_t>(slot)];
        if (npc.city == where && generalIdle(npc) && (!needsOpenTask || npc.hasOpenTask()))
            out.push_back(&npc);
    }
    return static_cast<int>(out.size());
}

int CNpcInfoManager::getMarketNpcs(std::vector<CNpcInfo*>& out, const CCity* city)
{
    // The market and the workshop list an NPC only with an open task; the academy and the tavern
    // groups also show those without one.
    return collectGroup(kMarket.first, kMarket.last, true, out, city);
}

int CNpcInfoManager::getAcademyNpcs(std::vector<CNpcInfo*>& out, const CCity* city)
{
    return collectGroup(kAcademy.first, kAcademy.last, false, out, city);
}

int CNpcInfoManager::getTavernNpcsA(std::vector<CNpcInfo*>& out, const CCity* city)
{
    return collectGroup(kTavernA.first, kTavernA.last, false, out, city);
}

int CNpcInfoManager::getTavernNpcsB(std::vector<CNpcInfo*>& out, const CCity* city)
{
    return collectGroup(kTavernB.first, kTavernB.last, false, out, city);
}

int CNpcInfoManager::getWorkshopNpcs(std::vector<CNpcInfo*>& out, const CCity* city)
{
    return collectGroup(kWorkshop.first, kWorkshop.last, true, out, city);
}

int CNpcInfoManager::getTavernNpcsC(std::vector<CNpcInfo*>& out, const CCity* city)
{
    return collectGroup(kTavernC.first, kTavernC.last, false, out, city);
}

void CNpcInfoManager::scatterNpcs()
{
    constexpr int kFirstCity = 1;
    constexpr int kLastCity = 66;
    CCityManager* cities = CCityManager::getInstance();
    for (CNpcInfo& npc : m_npcs) {
        npc.active = 0;
        // Each NPC draws his city, so a seeded game draws the same for the others when a stage seats one.
        CCity* drawn = cities->findCity(randomRange(kFirstCity, kLastCity + 1));
        // A stage city that can't be found falls back to the drawn one.
        CCity* seat = npc.stageCity > 0 ? cities->findCity(npc.stageCity) : nullptr;
        npc.city = seat ? seat : drawn;
    }
    // Follows the seating because NPCs without a city are passed over when tasks are picked.
    repickTasks();
}

void CNpcInfoManager::monthlyUpdate()
{
    // The order matters: the task flags are reset before new tasks are picked, and the moves come
    // before both the active marks and the picking, so these see the generals and cities as the
    // moves left them.
    CNpcTaskManager::getInstance()->resetFlags();
    for (CNpcInfo& npc : m_npcs)
        maybeMove(npc);
    for (CNpcInfo& npc : m_npcs)
        npc.active = generalIdle(npc) ? 1 : 0;
    repickTasks();
}

void CNpcInfoManager::repickTasks()
{
    for (CNpcInfo& npc : m_npcs)
        if (npc.city)
            npc.pickMonthlyTask();
}

void CNpcInfoManager::reportCapitalVisitors()
{
    if (const CCity* capital = playerCapital()) {
        CLanguageManager* texts = CLanguageManager::getInstance();
        for (const CNpcInfo& npc : m_npcs)
            if (npc.city == capital && generalIdle(npc))
                CReportLog::getInstance()->addReport(
                    capital, kVisitorReportKind,
                    texts->getText(static_cast<std::uint32_t>(kVisitorReportText + npc.id)), true);
    }
    // The one place that turns the report log back on after the troop dispatch's automatic save.
    reportLogEnabled = true;
}

void CNpcInfoManager::completeCityTasksByAi(CCity* city)
{
    if (!city)
        return;
    for (CNpcInfo& npc : m_npcs) {
        // Asked again before each NPC, so the loop ends as soon as the city has no satrap.
        if (!city->getSatrap())
            return;
        // Uses the active mark set by the monthly update; a scatter clears it, so nobody is
        // handled until the next update.
        if (npc.active == 1 && npc.city == city)
            npc.completeTaskByAi();
    }
}

std::vector<TNpcLoan> CNpcInfoManager::getLoans(const CCamp* camp) const
{
    std::vector<TNpcLoan> loans;
    const CCampManager* camps = CCampManager::getInstance();
    // Loans exist for the player's camp alone; any other camp gets an empty list.
    if (!camp || camp != camps->getPlayerCamp())
        return loans;
    auto add = [&](bool money, int lender, int amount, int monthsLeft) {
        // A lender id of 0 or less means no loan of that kind, so the result holds at most two
        // entries, money before food.
        if (lender <= 0)
            return;
        const CNpcInfo* npc = nullptr;
        for (const CNpcInfo& n : m_npcs)
            if (!npc && n.generalId == lender)
                npc = &n;
        // The loan is listed even when no NPC matches the lender; its NPC pointer is then null and
        // readers must check it.
        loans.push_back({money, amount, monthsLeft, lender, npc});
    };
    add(true, camps->lmnpcid, camps->lm, camps->lmc);
    add(false, camps->lfnpcid, camps->lf, camps->lfc);
    return loans;
}
