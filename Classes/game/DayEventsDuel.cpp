// The NPC duel challenge: on its day a wandering fighter in one of the player's cities calls out an officer,
// who speaks his mind in a talk box and then meets him on the duel screen; a lost duel leaves wounds.
#include "game/DayEvents.h"
#include "game/DayEventsInternal.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "common/MonthReport.h"
#include "game/TournamentRules.h"
#include "game/TurnAnnouncements.h"
#include "game/TurnServices.h"
#include "game/works/AwayServices.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <string>

namespace dayevents {
namespace {

constexpr int kChallengerSlot = 28;
constexpr int kChallengeTask = 56;
constexpr int kChallengedLost = 1;
constexpr int kReportKind = 3;
constexpr int kChallengeText = 72076; // the challenged general's words, TEXTID(72076)

enum class DuelStep {
    None,
    Armed,   // waits for the day's earlier shows to be seen
    Talking, // the challenged general's talk box is open
    Fighting // the duel screen has not reported its end yet
};

struct Challenge {
    DuelStep step = DuelStep::None;
    CGeneral* challenged = nullptr;
    CGeneral* challenger = nullptr;
};

Challenge& challenge()
{
    static Challenge state;
    return state;
}

// The challenged general came through unharmed.
std::string unharmedText(const CGeneral* g)
{
    char text[512];
    return formatText(text, sizeof text, CLanguageManager::getInstance()->getText(72026), nameOf(g));
}

void onChallengeTalkClosed()
{
    CTurnBased* turn = CTurnBased::getInstance();
    turn->onTalkClosed();
    Challenge& c = challenge();
    if (c.step != DuelStep::Talking)
        return;
    c.step = DuelStep::Fighting;
    turn->duelResult = 0;
    // A battle on the battle map leaves no room for the duel screen: the duel is settled by martial ability.
    if (campaignInPlay().battleWork) {
        turn->setDuelResult(duelByMartial(c.challenged, c.challenger));
        return;
    }
    awayservices::screens()->showDuelReady(c.challenged, c.challenger,
                                           [](int result) { CTurnBased::getInstance()->setDuelResult(result); });
}

void openChallengeTalk()
{
    Challenge& c = challenge();
    c.step = DuelStep::Talking;
    CTurnBased::getInstance()->continueFlag = 0;
    turnservices::screens()->talk(kChallengeText, c.challenged, [] { onChallengeTalkClosed(); });
}

} // namespace

CGeneral* challengedGeneral()
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(kChallengerSlot);
    if (!player || !npc || npc->currentTask != kChallengeTask || npc->getChallengeTarget() <= 0)
        return nullptr;
    CGeneral* g = CGeneralManager::getInstance()->getGeneral(npc->getChallengeTarget());
    if (!g || g->getPersonalState() != CGeneral::kServing || g->isAwayOnWork() || g == player->getLeader())
        return nullptr;
    if (!npc->city || npc->city->getCityOwner() != player)
        return nullptr;
    // Without a general of his own the challenger has nobody to send into the duel.
    if (!npc->getGeneral())
        return nullptr;
    return g;
}

bool stageDuelChallenge()
{
    CGeneral* g = challengedGeneral();
    if (!g || challenge().step != DuelStep::None)
        return false;
    challenge() = {DuelStep::Armed, g, CNpcInfoManager::getInstance()->getNpc(kChallengerSlot)->getGeneral()};
    advanceDuel();
    return true;
}

bool duelOpen()
{
    return challenge().step != DuelStep::None;
}

bool advanceDuel()
{
    Challenge& c = challenge();
    if (c.step == DuelStep::Armed) {
        // The denunciations and the development notice of the same day are seen first.
        if (!announcements::pump())
            return false;
        openChallengeTalk();
    }
    if (c.step == DuelStep::Talking)
        return false;
    if (c.step == DuelStep::Fighting) {
        if (CTurnBased::getInstance()->duelResult == 0)
            return false;
        CTurnBased::getInstance()->resolveDuel();
    }
    return true;
}

void resetDuel()
{
    challenge() = Challenge{};
}

std::string settleDuel(CGeneral* challenged, CGeneral* challenger, int result)
{
    if (result != kChallengedLost)
        return unharmedText(challenged);
    return woundGeneral(challenged, challenger->getAbility(8) - challenged->getAbility(8));
}

} // namespace dayevents

void CTurnBased::resolveDuel()
{
    dayevents::Challenge& c = dayevents::challenge();
    if (c.challenged && c.challenger)
        monthReport(nullptr, dayevents::kReportKind, dayevents::settleDuel(c.challenged, c.challenger, duelResult));
    duelResult = 0;
    c = dayevents::Challenge{};
}
