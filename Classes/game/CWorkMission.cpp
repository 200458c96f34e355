// Carrying out a story mission (15): paid at once, perhaps a duel on a random day, the outcome on day 30.
#include "game/AwayWorkSteps.h"

#include "game/works/AwayText.h"
#include "common/FormatText.h"
#include "common/ReportLog.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "game/RewardList.h"
#include "game/TournamentRules.h"
#include "game/works/AwayServices.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using awaytext::fullName;
using awaytext::text;

// Phases of updateMission. A month without a duel moves between kDailyCheck and kNothing; with a
// duel it waits in kBeforeDuel and passes through the illustration, the result and perhaps the
// talk before it returns to kDailyCheck.
constexpr int kDailyCheck = 0;
constexpr int kDuelResult = 2;
constexpr int kNothing = 3;
constexpr int kBeforeDuel = 4;
constexpr int kTalk = 5;
constexpr int kDuelIllustration = 8;
// The duel opponent: the first threshold above the draw picks the row's general.
constexpr float kOpponentThresholds[10] = {0.02f, 0.06f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f};

// A result of 0 means that no duel has been decided yet. It counts neither as won nor as lost, and
// finishMission relies on that.
bool duelWon(int result)
{
    return result == 3 || result == 5;
}

bool duelLost(int result)
{
    return result == 1 || result == 2 || result == 4;
}

bool inPlayerCapital(const CCity* city)
{
    return CCity::isValid(city) && city->isPlayerCapital();
}

CGeneral* drawOpponent(int mode)
{
    // Each row's chance is the distance from the threshold before it: a draw of 0.15 stops at 0.2,
    // index 3, which is general 8104 in mode 0 and 8114 in mode 1. The preset 9 covers a draw that
    // no threshold exceeds.
    const float x = randomUnit();
    int i = 9;
    for (int k = 0; k < 10; ++k)
        if (kOpponentThresholds[k] > x) {
            i = k;
            break;
        }
    // Any other mode has no opponents; startMission then drops the duel.
    if (mode != 0 && mode != 1)
        return nullptr;
    return CGeneralManager::getInstance()->getGeneral((mode == 0 ? 8101 : 8111) + i);
}

void markDone(TMissionInfo& m)
{
    m.publish = 0;
    m.complate = 1;
    m.general = nullptr;
    m.live = 0;
}

// Applies a list with its headline and logs it for the general's city when logTo is the player's capital.
void applyAndLog(const CWork& work, const TMissionInfo& m, const TRewardList& list, int headline, const CCity* logTo)
{
    // Starts empty, so a list that writes no text gives no report. The rewards are applied in
    // either case; logTo only decides about the report.
    char buffer[kRewardTextSize] = "";
    applyRewardList(m.city, work.general, text(m.nameText), list, buffer, sizeof buffer, headline);
    if (inPlayerCapital(logTo) && buffer[0])
        AwayWorkSteps::report(work, work.general->getCity(), work.workClass, buffer);
}

void finishMission(CWork& work, TMissionData& d)
{
    CGeneral* g = work.general;
    TMissionInfo& m = *d.mission;
    const CCamp* owner = CCity::isValid(m.city) ? m.city->getCityOwner() : nullptr;
    const CCamp* camp = owner ? owner : CCampManager::getInstance()->getPlayerCamp();
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    const CCamp* workOwner = CCity::isValid(d.city) ? d.city->getCityOwner() : nullptr;
    // Without an owner of the mission's city the player's camp stands in for it. If that city
    // belongs to a different camp than the city the general started from, no list is applied and
    // the mission is just closed.
    if (g && leader && !(owner && owner != workOwner)) {
        const float a = static_cast<float>(g->getAbility(m.ability));
        const float diff = static_cast<float>(m.difficulty);
        // Equal ability and difficulty give 0.6. Ability 50 against difficulty 60 gives (2500 -
        // 3600) / 4000 + 0.6 = 0.325, and 80 against 60 would give 1.3 and is capped at 1. A
        // mission without an ability has a fixed 0.9.
        const float b = m.ability < 0 ? 0.9f : std::min(1.0f, (a * a - diff * diff) / 4000.0f + 0.6f);
        const float c = randomUnit();
        // A lost duel fails the mission whatever the draw. With a duel planned, a bad draw alone
        // does not apply the failure list, and a won duel can make up for it if mayFail is set. A
        // bad draw on a mission that cannot fail matches neither branch and brings neither reward
        // nor penalty.
        if ((m.mayFail && c > b && d.solo == 0) || duelLost(d.soloresult)) {
            if (!m.failure.empty())
                applyAndLog(work, m, m.failure, 1804, g->getCity());
        } else if ((m.mayFail || c <= b) && (b >= c || duelWon(d.soloresult))) {
            randomUnit();
            int list = 2;
            int headline = 1741;
            // The second draw is made only if the first misses, so the lists come up with 45%,
            // 0.55 * 0.45 = 24.75% and the remaining 30.25%.
            if (randomUnit() < 0.45f) {
                list = 0;
                headline = 1786;
            } else if (randomUnit() < 0.45f) {
                list = 1;
                headline = 1785;
            }
            applyAndLog(work, m, m.success[list], headline, d.city);
            // Harder missions teach more: difficulty 60 gives 5 * 50 = 250 experience.
            g->addExp(m.ability < 0 ? 150 : 5 * (m.difficulty - 10));
        }
    }
    markDone(m);
    d.solo = 0;
}

void showDuelIllustration(CWork& work, const TMissionData& d)
{
    const std::string me = fullName(work.general);
    const std::string cityName = CCity::isValid(d.city) ? d.city->getName() : "";
    const std::string mission = d.mission ? text(d.mission->nameText) : "";
    const std::string opponent = fullName(d.opponent);
    AwayWorkSteps::setIllustrationText([=](const TIllustrationInfo* page, char* buffer, int size) {
        formatText(buffer, static_cast<std::size_t>(size), page ? text(page->TextID) : "", me, cityName, mission,
                   opponent);
    });
    CIllustrationManager::getInstance()->showIllustration(35);
}

int duelStep(CWork& work, TMissionData& d)
{
    TCampaignInPlay& campaign = campaignInPlay();
    switch (work.phase) {
    case kDuelIllustration: {
        if (!CIllustrationManager::getInstance()->isIllustrationDone())
            return CWork::kCallAgain;
        CIllustrationManager::getInstance()->clearTextCallback();
        // With battleWork set the duel is decided at once by martial ability. Otherwise a screen
        // opens and the result arrives later through setDuelResult; the callback first checks that
        // the general's work is still a mission, as it may have ended by then.
        if (campaign.battleWork) {
            d.soloresult = duelByMartial(work.general, d.opponent);
        } else {
            CWork* self = &work;
            awayservices::screens()->showDuelReady(work.general, d.opponent, [self](int result) {
                if (AwayWorkSteps::stillRunning<TMissionData>(self, 15))
                    self->setDuelResult(result);
            });
        }
        work.phase = kDuelResult;
        [[fallthrough]];
    }
    case kDuelResult: {
        // Holds the phase until a result is stored, which must therefore not be 0.
        if (d.soloresult == 0)
            return CWork::kCallAgain;
        // Only the duel decided without a screen is followed by a talk that tells its result.
        if (!campaign.battleWork) {
            work.phase = kDailyCheck;
            return 0;
        }
        char line[1024];
        const int id = duelWon(d.soloresult) ? 8422 : d.soloresult == 2 ? 8423 : 8424;
        formatText(line, sizeof line, text(id), fullName(work.general));
        CWork* self = &work;
        awayservices::screens()->talk(nullptr, CCampManager::getInstance()->getPlayerCamp(), 0, reportLineMarkup(line), true, [self] {
            if (auto* still = AwayWorkSteps::stillRunning<TMissionData>(self, 15))
                still->solocallback = 1;
        });
        work.phase = kTalk;
        [[fallthrough]];
    }
    default:
        // Reached for kTalk: solocallback stays at -1 until the talk's callback sets it to 1.
        if (d.solocallback == -1)
            return CWork::kCallAgain;
        work.phase = kDailyCheck;
        return 0;
    }
}

// The daily check of a mission with a duel: the duel comes on its own workday, unless that is the mission's day.
int beforeDuelStep(CWork& work, TMissionData& d)
{
    // On the mission's own day no duel is started, even if soloday falls on it; the outcome is
    // then settled with soloresult still at 0.
    if (work.workday == d.day) {
        work.phase = kDailyCheck;
        return 0;
    }
    if (work.workday != d.soloday) {
        work.phase = kBeforeDuel;
        return 0;
    }
    showDuelIllustration(work, d);
    work.phase = kDuelIllustration;
    // Runs the first duel step in the same call, so the picture is waited for at once and not on
    // the next day.
    return duelStep(work, d);
}

} // namespace

void CWork::startMission(TMissionInfo* mission)
{
    if (!mission || !general)
        return;
    setType(15);
    auto& d = typeData.emplace<TMissionData>();
    d.mission = mission;
    mission->general = general;
    d.city = getCity();
    d.day = mission->day;
    money = mission->money;
    food = mission->food;
    // The cost is taken when the order is given. cancelMission reverses these four bookings with
    // the opposite signs, so a change here has to be made there too.
    if (CCity::isValid(d.city)) {
        d.city->addCityMoney(-money, 0);
        d.city->addCityFood(-food, 0);
        d.city->addMoneyExpenseStat(8, std::abs(money));
        d.city->addFoodExpenseStat(7, std::abs(food));
    }
    mission->complate = 0;
    mission->publish = 0;
    d.solo = mission->solo ? 1 : 0;
    if (d.solo) {
        d.opponent = drawOpponent(mission->solomode);
        if (d.opponent)
            d.opponent->worsenHealth(0);
        d.soloday = randomRange(8, 20);
        // Without an opponent the mission goes on as one without a duel, and finishMission lets
        // the ability draw alone decide.
        if (!d.opponent)
            d.solo = 0;
    }
    resetMotion();
}

void CWork::setDuelResult(int value)
{
    // A result that comes in after the work has taken on other data is dropped.
    if (auto* d = data<TMissionData>())
        d->soloresult = value;
}

int AwayWorkSteps::updateMission(CWork& work)
{
    auto* d = work.data<TMissionData>();
    if (!d || !d->mission || !work.general) {
        work.reset();
        return 3;
    }
    switch (work.phase) {
    case kDailyCheck:
        if (d->solo)
            return beforeDuelStep(work, *d);
        work.phase = kNothing;
        [[fallthrough]];
    case kNothing:
        // On the mission's day the phase stays at kNothing; on other days it returns to the daily
        // check. No outcome is applied here, that is left to endDayMission.
        if (work.workday != d->day)
            work.phase = kDailyCheck;
        return 0;
    case kBeforeDuel:
        return beforeDuelStep(work, *d);
    case kDuelIllustration:
    case kDuelResult:
    case kTalk:
        return duelStep(work, *d);
    default:
        work.phase = kDailyCheck;
        return 0;
    }
}

int AwayWorkSteps::endDayMission(CWork& work, int day)
{
    auto* d = work.data<TMissionData>();
    // The outcome is settled on day 30, whatever day the mission itself names.
    if (day != 30 || !d)
        return 0;
    if (d->mission)
        finishMission(work, *d);
    work.reset();
    return 0;
}

int AwayWorkSteps::cancelMission(CWork& work)
{
    auto* d = work.data<TMissionData>();
    TMissionInfo* m = d ? d->mission : nullptr;
    // Workday 0 means the work has not begun: the mission is offered again and its cost returned.
    // Later the mission counts as done, its failure list applies and the cost is not returned.
    if (m && work.workday == 0) {
        m->publish = 1;
        m->complate = 0;
        awayservices::screens()->refreshMissionList();
        if (CCity* city = d->city; CCity::isValid(city)) {
            city->addCityMoney(work.money, 1);
            city->addCityFood(work.food, 1);
            city->addMoneyExpenseStat(8, -std::abs(work.money));
            city->addFoodExpenseStat(7, -std::abs(work.food));
        }
    } else if (m) {
        m->publish = 0;
        m->complate = 1;
        if (!m->failure.empty() && work.general)
            applyAndLog(work, *m, m->failure, 1804, work.general->getCity());
    }
    // Comes last because applyAndLog still needs the general and the class of this work.
    return work.reset();
}
