// A satrap rises with his followers, or the free generals of an unowned city found a camp.
#include "world/CCity.h"
#include "common/LanguageId.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CityCapture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kFollowerWork = 21;
constexpr int kRisenText = 9057;
constexpr int kFollowersText = 9056;
constexpr int kMoreText = 8472;
constexpr int kRebelRelation = -100;

// The start year counts as 1, so the growth formulas below do not start from 0.
int yearsElapsed()
{
    const TCampaignInPlay& calendar = campaignInPlay();
    return calendar.year - calendar.campaignStartYear + 1;
}

bool isFamilyOf(const CGeneral* leader, const CGeneral* g)
{
    return leader->isParent(g) || leader->isChild(g) || leader->isSwornBrother(g) || leader->hasSpouse(g);
}

bool staysLoyal(const CGeneral* leader, const CGeneral* g)
{
    const int type = g->getWork()->getType();
    return isFamilyOf(leader, g) || g->holdsSubcampPost(0) || type == kFollowerWork || isFightWorkType(type);
}

// Maps a relation of -100 or less to 0 and 600 or more to 1, rising slowly at the low end: 250
// gives 0.5 to the power 1.5, about 0.35.
float bondFactor(int relation)
{
    return std::pow(std::min(1.0f, std::max(0, relation + 100) / 700.0f), 1.5f);
}

// Even a relation of -100 leaves 0.695 at month 0; after 120 months that is multiplied by 1.1,
// about 0.76, and from 240 months the factor stays at 1.2. With a good relation the result passes
// 1.
float followChance(const CGeneral* g, const CGeneral* satrap, const CGeneral* leader)
{
    const float n = static_cast<float>(leader->getTotalNotoriety());
    const float t = static_cast<float>(leader->getTotalPrestige());
    // The leader's notoriety beyond a third of his prestige adds up to 0.1: 8000 against 9000
    // leaves 5000, so about 0.035. The inner max keeps the base from going negative, for which pow
    // with 1.5 gives no number.
    const float c = std::min(0.1f, 0.1f * std::pow(std::max(0.0f, (n - t / 3) / 10000), 1.5f));
    const float months = static_cast<float>(campaignInPlay().getMonthsElapsed());
    return (0.675f + (0.98f * bondFactor(g->getRelation(satrap->getId())) + 0.02f) + c) *
           (1 + std::min(0.2f, months / 1200));
}

void setSlot(CArmyUnit& unit, int slot, int soldiers)
{
    unit.armyType = slot;
    unit.soldiers = soldiers;
    unit.exp = 100;
    unit.morale = 100;
}

std::string nameOf(const CGeneral* g)
{
    char name[128];
    return g->getFullName(name, sizeof name);
}

// Reads the city's officer list as it stands, so it must run after the loyal ones are gone. With
// five followers the two of highest score are named and the text for more gets 5, the whole
// number.
void reportRising(const CCity* city, CGeneral* satrap, const CCamp* oldCamp)
{
    char campName[256], line[2048];
    oldCamp->getName(campName, sizeof campName);
    formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kRisenText), nameOf(satrap), city->getName(),
               static_cast<const char*>(campName));
    std::vector<CGeneral*> followers;
    for (CGeneral* g : city->officers)
        if (g != satrap)
            followers.push_back(g);
    if (followers.size() > 3)
        std::stable_sort(followers.begin(), followers.end(),
                         [](const CGeneral* a, const CGeneral* b) { return a->score > b->score; });
    std::string names;
    // Appended piece by piece: g++ 12 reports a false overlap for "," + name.
    for (std::size_t i = 0; i < followers.size() && i < 2; ++i)
        names.append(i ? listSeparator() : "").append(nameOf(followers[i]));
    if (followers.size() >= 3) {
        char more[256];
        formatText(more, sizeof more, CLanguageManager::getInstance()->getText(kMoreText),
                   static_cast<int>(followers.size()));
        names += more;
    }
    char tail[1024];
    formatText(tail, sizeof tail, CLanguageManager::getInstance()->getText(kFollowersText), names);
    std::string text = std::string(line) + tail + "</codelist>";
    CReportLog::getInstance()->addReport(nullptr, 3, text.c_str(), false);
}

// A loyal officer leaves for the refuge, or for the old camp's capital without one.
void sendLoyalAway(CGeneral* q, CCity* from, CCity* refuge, CCamp* oldCamp)
{
    CCity* target = refuge ? refuge : oldCamp->getCapital();
    if (!target) {
        // Nowhere of his camp to go: he stays in the city as a free general rather than serve the rebels.
        std::erase(from->officers, q);
        from->addFreeGeneral(q, false);
        return;
    }
    // Officers on follower or fight works keep them and only change city; with a refuge, a
    // fighter's prisoner list is emptied first. Anyone else has his work cancelled before the move
    // and, if idle after it, walks back from the city he left.
    const int type = q->getWork()->getType();
    if (type == kFollowerWork) {
        target->addOfficer(q);
        return;
    }
    if (isFightWorkType(type)) {
        if (refuge)
            q->getWork()->prisoners.clear();
        target->addOfficer(q);
        return;
    }
    q->getWork()->cancel();
    target->addOfficer(q);
    if (q->isIdle()) {
        const auto at = from->getMapPosition();
        q->startWalkBackWork(at.first, at.second);
    }
}

} // namespace

// Returns 1 when the rising took place and 0 when it did not. Up to the count of followers no
// camp, city or officer is changed, though random draws have been used.
int CCity::satrapRebellion()
{
    CCamp* oldCamp = camp;
    CGeneral* rebel = satrap;
    CGeneral* leader = CCamp::isValid(oldCamp) ? oldCamp->getLeader() : nullptr;
    if (!rebel || !leader || rebel == leader || isFamilyOf(leader, rebel))
        return 0;
    if (std::any_of(officers.begin(), officers.end(), [](const CGeneral* g) { return g->holdsSubcampPost(0); }))
        return 0;
    std::vector<CGeneral*> followers, loyal;
    for (CGeneral* g : officers) {
        if (g == rebel)
            continue;
        // The order matters: officers sure to stay never reach randomChance, so they use up no
        // draw.
        if (staysLoyal(leader, g) || !randomChance(followChance(g, rebel, leader)))
            loyal.push_back(g);
        else
            followers.push_back(g);
    }
    if (followers.size() < 2)
        return 0;
    CCampManager* camps = CCampManager::getInstance();
    CCamp* rising = camps->createNewCamp(true);
    CCampRelationManager::getInstance()->setRelationValue(oldCamp, rising, kRebelRelation);
    // Looked up while the city still belongs to the old camp. It may be null, and sendLoyalAway
    // then falls back on the capital.
    CCity* refuge = oldCamp->nearestOwnCity(this);
    oldCamp->removeCity(this);
    rising->getCities().push_back(this);
    clearSubcampValues();
    subcampid = 1;
    rebel->returnExtItem();
    rebel->setCamp(rising);
    camp = rising;
    rising->setCapital(this);
    satrap = rebel;
    rising->setLeader(rebel);
    // A copy is walked so that releaseGeneral may change captives without upsetting the loop.
    const std::vector<CGeneral*> held = captives;
    for (CGeneral* g : held)
        camps->releaseGeneral(g);
    captives.clear();
    for (CGeneral* g : followers) {
        g->returnExtItem();
        g->getWork()->cancel();
        g->setCamp(rising);
    }
    for (CGeneral* q : loyal)
        sendLoyalAway(q, this, refuge, oldCamp);
    std::erase_if(officers, [&](const CGeneral* g) { return std::find(loyal.begin(), loyal.end(), g) != loyal.end(); });
    // The garrison comes before the stores because setRebelStores decides by the troop count.
    addRebelGarrison();
    setRebelStores();
    camps->refreshWorld();
    reportRising(this, rebel, oldCamp);
    return 1;
}

// In year 1 each of the two slots gains about 5600 soldiers, from year 19 on the full 25000. They
// are added to those already there, but experience and morale are set to 100 for the whole slot.
int CCity::addRebelGarrison()
{
    const float y = static_cast<float>(yearsElapsed());
    const float grown = 10000 + 45000 * std::pow(std::min(1.0f, y / 20), 1.2f);
    const int a = static_cast<int>(std::min(50000.0f, grown) / 2);
    for (int slot : {1, 25}) {
        CArmyUnit& unit = armies[slot];
        setSlot(unit, slot, unit.soldiers + a);
    }
    return a;
}

// Money and food are replaced, not added to, and each only below its own troop limit. At 30000
// troops in year 20 money stays as it is and food becomes 100000, which is also its cap.
int CCity::setRebelStores()
{
    const float growth = std::pow(static_cast<float>(yearsElapsed()) / 20, 1.2f);
    if (getTotalTroops() < 20000)
        money = static_cast<int>(std::min(20000.0f, 2000 + 18000 * growth));
    if (getTotalTroops() < 100000)
        food = static_cast<int>(std::min(100000.0f, 10000 + 90000 * growth));
    return food;
}

// Below 50000 troops the three slots are overwritten with 20000 soldiers in all, other slots
// staying as they are; the count returned is the one from before.
int CCity::ensureGarrison()
{
    const int before = getTotalTroops();
    if (before < 50000) {
        setSlot(armies[1], 1, 10000);
        setSlot(armies[25], 25, 5000);
        setSlot(armies[13], 13, 5000);
    }
    return before;
}

int CCity::prepareNewCampCity()
{
    const int before = ensureGarrison();
    people = 110000;
    money = 6000;
    food = 70000;
    agri = busi = irrig = safety = defence = support = 600;
    return before;
}

void CCity::foundFreeCamp()
{
    // Nobody to lead it: no camp is made (the camp AI is expected to rule this out).
    if (freeGenerals.empty())
        return;
    CCampManager* camps = CCampManager::getInstance();
    CCamp* founded = camps->createNewCamp(true);
    std::stable_sort(freeGenerals.begin(), freeGenerals.end(),
                     [](const CGeneral* a, const CGeneral* b) { return a->individuality[1] > b->individuality[1]; });
    founded->addCity(this);
    const int year = campaignInPlay().year;
    CGeneral* first = freeGenerals.front();
    first->setEntryYear(year);
    founded->setLeader(first);
    addOfficer(first);
    std::vector<CGeneral*> joined{first};
    for (std::size_t i = 1; i < freeGenerals.size(); ++i) {
        CGeneral* g = freeGenerals[i];
        // An individuality[1] of 13 or more already brings the chance past 1; 6 with a relation of
        // 250 gives about 0.58.
        const float chance =
            0.28f * bondFactor(g->getRelation(first->getId())) + 0.02f + std::min(1.0f, g->individuality[1] / 13.0f);
        if (!randomChance(chance))
            continue;
        g->setEntryYear(year);
        addOfficer(g);
        joined.push_back(g);
    }
    std::erase_if(freeGenerals,
                  [&](const CGeneral* g) { return std::find(joined.begin(), joined.end(), g) != joined.end(); });
    // Development grows with the years: in year 5 the factor is 1.375, so 400 becomes 550 if the
    // limit allows, and in year 20 it is 4. The clamp holds each value at kMaxFoundedDevelopment.
    const float g = 1 + 3 * std::pow(static_cast<float>(yearsElapsed()) / 20, 1.5f);
    ensureGarrison();
    people = 110000;
    money = 6000;
    food = 70000;
    for (int* value : {&agri, &busi, &irrig, &safety, &defence, &support})
        *value = static_cast<int>(std::clamp(*value * g, 0.0f, static_cast<float>(kMaxFoundedDevelopment)));
    camps->refreshWorld();
}
