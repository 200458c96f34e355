// The monthly publication of the general missions, the offered list and the general missions' month end.
#include "story/CMissionManager.h"

#include "story/MissionRewards.h"
#include "common/GameRandom.h"
#include "common/GuideMode.h"
#include "world/CampaignInPlay.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

namespace {

constexpr int kGeneralExpiryText = 1811;
constexpr int kTutorialMissionId = 44;
constexpr int kAreaCount = 6;
// Indexed by the condition index minus 5: index 5 asks for tech 2, index 8 for tech 59.
constexpr int kTechOfCondition[4] = {2, 6, 21, 59};

// Stricter than the negation of isOffered: a mission with both flags 0 or both 1 is neither
// offered nor a candidate for publication.
bool notActive(const TMissionInfo& m)
{
    return m.publish == 0 && m.complate == 1;
}

// The capital's value that a class measures while it stays below its level's maximum; false for other classes.
bool classBelowMaximum(const CCity& city, int missionClass, bool& measured)
{
    // Set before the switch so that the default case alone clears it. A class without a measured
    // value also returns true, so it never blocks a mission.
    measured = true;
    switch (missionClass) {
    case 0:
        return city.getEffectiveAgriculture() < city.getMaxAgriculture();
    case 1:
        return city.getBusiness() < city.getMaxBusiness();
    case 2:
        return city.getIrrigation() < city.getMaxIrrigation();
    case 3:
        return city.getDefence() < city.getMaxDefence();
    case 4:
        return city.getSafety() < city.getMaxSafety();
    default:
        measured = false;
        return true;
    }
}

// The order differs from the mission classes above: here 3 is safety and 4 is defence, while class
// 3 is defence and class 4 is safety. The two switches can't share one index.
int conditionValue(const CCity& city, int index)
{
    switch (index) {
    case 0:
        return city.getEffectiveAgriculture();
    case 1:
        return city.getBusiness();
    case 2:
        return city.getIrrigation();
    case 3:
        return city.getSafety();
    default:
        return city.getDefence();
    }
}

bool conditionHolds(const CCity& city, const TMissionTrigger& t)
{
    const int index = missionValueIndex(t.conditionName);
    // A name that has no index puts no condition on the city.
    if (index < 0)
        return true;
    if (index <= 4) {
        const int value = conditionValue(city, index);
        // Test 0 asks for equality, 1 for at least the value, anything else for less. With 500 in
        // the city and 400 in the trigger, only test 1 holds.
        if (t.conditionTest == 0)
            return value == t.conditionValue;
        return t.conditionTest == 1 ? value >= t.conditionValue : value < t.conditionValue;
    }
    // Indexes 5 to 8 ask whether the camp owning the city has the tech; a city without an owner
    // fails.
    if (index <= 8)
        return city.getCityOwner() && city.getCityOwner()->hasTech(kTechOfCondition[index - 5]) != 0;
    return false;
}

} // namespace

bool CMissionManager::checkTrigger(CCity* city, const TMissionInfo& d) const
{
    // The tutorial teaches with this mission: it is there whatever the month holds.
    if (guideRunning && d.id == kTutorialMissionId)
        return true;
    // The rate is tried before the city's own conditions, so randomPercent is called once for each
    // check with a city, whether or not the city would qualify.
    if (!city || !randomPercent(d.trigger.rate))
        return false;
    bool measured = false;
    if (!classBelowMaximum(*city, d.missionClass, measured) && measured)
        return false;
    if (!conditionHolds(*city, d.trigger))
        return false;
    // Six area flags: a capital of area 6 matches none of them.
    const int area = city->Area;
    const int month = campaignInPlay().month;
    // Months count from 1 while the flag array counts from 0: month 12 reads entry 11. This test
    // has to come before the two lookups below.
    if (area < 0 || area >= kAreaCount || month < 1 || month > 12)
        return false;
    return d.trigger.areas[static_cast<std::size_t>(area)] == 1 &&
           d.trigger.months[static_cast<std::size_t>(month - 1)] == 1;
}

int CMissionManager::countOfferedOfClass(int missionClass) const
{
    int count = 0;
    for (const auto& m : m_definitions)
        count += !m->cityMission && m->missionClass == missionClass && isOffered(*m);
    // City missions were skipped in the loop above and are counted here through their id lists; an
    // id without a definition adds nothing.
    for (const std::vector<int>* list : {&m_cityMissions, &m_upgradeMissions})
        for (int id : *list) {
            const TMissionInfo* m = findMissionById(id);
            count += m && m->missionClass == missionClass && isOffered(*m);
        }
    return count;
}

// Handles one class and takes its candidates out of the list, published or not. The first in list
// order wins: of three class 2 candidates with nothing of that class offered, the first is
// published and the other two are dropped for this month.
void CMissionManager::publishOnePerClass(int missionClass, std::vector<TMissionInfo*>& candidates)
{
    // Missions still offered from earlier months and offered city missions also hold the class's
    // place.
    bool taken = countOfferedOfClass(missionClass) > 0;
    std::vector<TMissionInfo*> rest;
    for (TMissionInfo* d : candidates) {
        if (d->missionClass != missionClass) {
            rest.push_back(d);
            continue;
        }
        if (!taken)
            publish(*d);
        taken = true;
    }
    candidates = std::move(rest);
}

void CMissionManager::publishMonthlyMissions()
{
    // The first call just sets the flag and publishes nothing, so publication begins with the
    // second call.
    if (m_publicationStarted == 0) {
        m_publicationStarted = 1;
        return;
    }
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = camp ? camp->getCapital() : nullptr;
    if (!capital)
        return;
    std::vector<TMissionInfo*> typeOne;
    std::vector<TMissionInfo*> typeThree;
    for (const auto& m : m_definitions) {
        if (m->cityMission || (m->type != 1 && m->type != 3) || !notActive(*m))
            continue;
        // Each trigger is drawn once a month.
        if (checkTrigger(capital, *m))
            (m->type == 1 ? typeOne : typeThree).push_back(m.get());
    }
    // Type 1 goes first. The second call counts the offered missions again, so a type 3 mission
    // gets a class only when nothing of that class is offered by then. Candidates of a class above
    // 5 are not published.
    for (int k = 0; k <= 5; ++k) {
        publishOnePerClass(k, typeOne);
        publishOnePerClass(k, typeThree);
    }
}

int CMissionManager::collectOfferedMissions(std::vector<TMissionInfo*>& list) const
{
    list.clear();
    auto listed = [](const TMissionInfo& m) { return isOffered(m) && m.missionClass != 7 && m.missionClass != 8; };
    for (const auto& m : m_definitions)
        if (!m->cityMission && listed(*m))
            list.push_back(m.get());
    // The pointers put in the list still belong to the manager; the caller may change the missions
    // but must not delete them.
    for (const std::vector<int>* ids : {&m_cityMissions, &m_upgradeMissions})
        for (int id : *ids) {
            const TMissionInfo* m = findMissionById(id);
            if (m && listed(*m))
                list.push_back(const_cast<TMissionInfo*>(m));
        }
    const CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    const CCity* capital = camp ? camp->getCapital() : nullptr;
    // The special slots are taken from the player's capital alone and skip the class 7 and 8
    // filter.
    for (int slot : {kMonth1Slot, kPlagueSlot, kMonth6Slot}) {
        const TMissionInfo* m = capital ? getCitySlot(capital->getId(), slot) : nullptr;
        if (m && isOffered(*m))
            list.push_back(const_cast<TMissionInfo*>(m));
    }
    return static_cast<int>(list.size());
}

void CMissionManager::expireGeneralMission(TMissionInfo& m)
{
    // A month costs 30 days of life. A mission with 45 left stays at 15 and closes the next month;
    // one with exactly 30 reaches 0 and closes at once.
    m.live -= 30;
    if (m.live > 0)
        return;
    close(m);
    m.general = nullptr;
    // The mission is closed by now in either case; the punishment and its report need the
    // important flag and a punish list that isn't empty.
    if (m.important != 1 || m.punish.empty())
        return;
    char text[kRewardTextSize];
    applyMissionRewardList(m.city, nullptr, m.name.c_str(), m.punish, text, sizeof text, kGeneralExpiryText);
    CReportLog::getInstance()->addReport(nullptr, kExpiryReportKind, text, false);
}

void CMissionManager::monthEnd()
{
    // Cleared ahead of the player camp test, so old steps don't carry over into the next month
    // even without a player camp.
    m_followUp.steps.clear();
    for (const auto& m : m_definitions)
        if (!m->cityMission && isOffered(*m))
            expireGeneralMission(*m);
    if (!CCampManager::getInstance()->getPlayerCamp())
        return;
    // The test looks at the capital's slot, but the closing goes over the slot of every city. The
    // pestilence slots are closed without a test.
    if (isType99Offered())
        closeType99Missions();
    closePestilenceMissions();
    if (isType101Offered())
        closeType101Missions();
}
