// Cajoling another camp's general (31): a walk to his city (following him when he moves), one attempt that a
// card challenge may decide, a few days of waiting, the outcome's illustration and the walk home.
#include "game/AwayWorkSteps.h"

#include "common/FormatText.h"
#include "common/ReportLog.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "game/CTurnBased.h"
#include "game/RecruitChances.h"
#include "general/RelationRules.h"
#include "game/SwayQueries.h"
#include "game/works/AwayPhases.h"
#include "game/SwayPhases.h"
#include "game/WorkAwards.h"
#include "game/works/AwayServices.h"
#include "game/works/AwayText.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <cstdlib>
#include <string>

namespace {

using awaytext::fullName;
using awaytext::text;

constexpr int kCajoleType = 31;
using awayphase::kWalkOut;
constexpr int kCajoleSettle = 10;
// A gift of this class skips the chance roll: the target's own need of it decides.
constexpr int kMedicineClass = 9;
// The persuasion item's factors on the chance and on the loyalty lost.
constexpr float kItemChanceFactor = 1.3f;
// Multiplies the loyalty lost: a loss of 6 is taken off as 12 when the item was used.
constexpr int kItemLoyaltyFactor = 2;
// A failed roll with the player's capital behind it is answered with a challenge from this chance on.
constexpr float kForcedChallengeChance = 0.6f;

// The capital is that of the player's camp, whichever camp the working general serves, and null
// when there is no player camp or it has no capital.
CCity* cajolerCapital()
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    return player ? player->getCapital() : nullptr;
}

// Null when the general is null or has no camp.
CGeneral* leaderOf(const CGeneral* g)
{
    const CCamp* camp = g ? g->getCamp() : nullptr;
    return camp ? camp->getLeader() : nullptr;
}

// An item id of 0 or below means that no gift is held, either from the start or because it has
// been handed over or returned.
CGameItem* giftOf(const TCajoleData& d)
{
    return d.itemid > 0 ? CGameItemManager::getInstance()->findItem(d.itemid) : nullptr;
}

// A work without a gift counts as a gift of class 0.
int giftClass(const CGameItem* item)
{
    return item ? item->getClass() : 0;
}

// Reads the item directly, so callers test it for null first.
ItemTraits traitsOf(const CGameItem* item)
{
    return ItemTraits{item->getClass(), item->getLevel()};
}

// Puts the gift back into the camp's storehouse once. Setting the id to -1 makes a second call do
// nothing, so a refusal followed by a cancel does not return the item twice. Without a valid camp
// the id is kept.
void returnGift(CWork& work, TCajoleData& d)
{
    CCamp* camp = work.getCamp();
    if (d.itemid > 0 && CCamp::isValid(camp)) {
        camp->addItemById(d.itemid, 1);
        d.itemid = -1;
    }
}

// Applies a success: loyalty lost, gift handed over, experience, then relations. The relation gain
// and the loyalty loss are both worked out first, because the steps below change the target's
// loyalty and the relations.
void accepted(CWork& work, TCajoleData& d)
{
    CGeneral* g = work.general;
    CGeneral* t = d.targetGeneral;
    CGeneral* lo = leaderOf(g);
    CGameItem* item = giftOf(d);
    const ItemTraits traits = item ? traitsOf(item) : ItemTraits{};
    const ItemTraits* gift = item ? &traits : nullptr;
    const int gain = static_cast<int>(giftRelationGain(g, t, gift));
    const int loss = persuasionLoyaltyLoss(g, t, gift);
    // A target without a valid camp has no loyalty to lose and gets a report text of his own.
    const bool serving = CCamp::isValid(t->getCamp());
    if (serving)
        t->addLoyalty(-loss * (d.isusedliteitem != 0 ? kItemLoyaltyFactor : 1));
    if (item)
        t->acceptGiftItem(item);
    // The gift is now the target's; with the id cleared, a later cancel cannot bring it back to
    // the storehouse.
    d.itemid = -1;
    char line[1024];
    AwayWorkSteps::report(work, cajolerCapital(), 5,
                          formatText(line, sizeof line, text(serving ? 8651 : 8653), fullName(t)));
    awardAffairExp(22, g, 1.0f);
    g->addRelationWith(t, gain);
    t->addRelationWith(g, gain);
    // When the cajoler is himself the leader, the line above has already given him the gain, and
    // he must not get it twice.
    if (lo && g != lo)
        t->addRelationWith(lo, gain);
    if (g->isInPlayerCamp()) {
        char toHim[1024];
        char toLeader[1024];
        formatText(toHim, sizeof toHim, text(5135), fullName(g), fullName(t), std::abs(gain));
        formatText(toLeader, sizeof toLeader, text(5136), fullName(t), fullName(lo), std::abs(gain));
        AwayWorkSteps::report(work, nullptr, work.workClass,
                              formatText(line, sizeof line, text(5152), fullName(g), fullName(t), toHim, toLeader));
    }
}

// Applies a failure: the talk still brings both sides 2 points of relation, and the gift goes back
// to the storehouse. Only a general of the player's camp gets the report on relations.
void refused(CWork& work, TCajoleData& d)
{
    CGeneral* g = work.general;
    CGeneral* t = d.targetGeneral;
    g->addRelationWith(t, 2);
    t->addRelationWith(g, 2);
    char line[1024];
    if (g->isInPlayerCamp()) {
        char two[1024];
        formatText(two, sizeof two, text(5137), 2);
        AwayWorkSteps::report(work, nullptr, work.workClass,
                              formatText(line, sizeof line, text(5153), fullName(g), fullName(t), two));
    }
    returnGift(work, d);
    AwayWorkSteps::report(work, cajolerCapital(), 5,
                          formatText(line, sizeof line, text(8652), fullName(g), fullName(t)));
}

// The one way an attempt ends, whether by roll, medicine, card game or refusal. It stores the
// result that showCajoleResult later reads.
void applyOutcome(CWork& work, TCajoleData& d, bool yes)
{
    d.result = yes ? 1 : 0;
    if (yes)
        accepted(work, d);
    else
        refused(work, d);
    // Lets settle go on to the waiting days, and makes stillWaiting turn away any further answer
    // from the screens.
    d.waitingForCards = 0;
}

// The screens answer late: only a work still waiting on its own challenge takes the answer.
TCajoleData* stillWaiting(CWork* work)
{
    // Being the same running work is not enough: if the challenge was settled or cancelled
    // meanwhile, the flag is no longer 1 and the caller gets null.
    auto* d = AwayWorkSteps::stillRunning<TCajoleData>(work, kCajoleType);
    return d && d->waitingForCards == 1 ? d : nullptr;
}

// Codes 1 to 3 win the target over; 0, 4 or a negative code count as a refusal.
void onCardGameResult(CWork* work, int code)
{
    if (TCajoleData* d = stillWaiting(work))
        applyOutcome(*work, *d, code >= 1 && code <= 3);
}

// The question is closed before the work is checked, so it leaves the screen even if the work has
// ended. Answer 0 declines and settles the attempt as refused; any other answer opens the card
// game, and the work keeps waiting until its result arrives.
void onCardGameAnswer(CWork* work, int answer)
{
    IAwayScreens* screens = awayservices::screens();
    screens->closeQuestion();
    TCajoleData* d = stillWaiting(work);
    if (!d)
        return;
    if (answer == 0) {
        applyOutcome(*work, *d, false);
        return;
    }
    screens->startCardGame(screens->flowerCardGame(), work->general, d->targetGeneral, 0,
                           [work](int code) { onCardGameResult(work, code); });
}

// Runs when the challenge's illustration is over. The work may have ended by then, so it is
// checked again before its generals are used.
void askCardGame(CWork* work)
{
    TCajoleData* d = stillWaiting(work);
    if (!d)
        return;
    char line[1024];
    formatText(line, sizeof line, text(9929), fullName(work->general));
    awayservices::screens()->askQuestion(d->targetGeneral, reportLineMarkup(line),
                                         [work](int answer) { onCardGameAnswer(work, answer); });
}

// Starts the chain of screens: illustration, question, card game. It returns at once with the
// attempt undecided; waitingForCards holds the work in its settle phase until one of the callbacks
// applies an outcome.
void challenge(CWork& work, TCajoleData& d)
{
    d.waitingForCards = 1;
    // The names are copied into strings that the text callback owns, so it does not depend on the
    // work when it runs.
    const std::string me = fullName(work.general);
    const std::string target = fullName(d.targetGeneral);
    AwayWorkSteps::setIllustrationText([me, target](const TIllustrationInfo*, char* buffer, int size) {
        formatText(buffer, static_cast<std::size_t>(size), text(9233), me, target);
    });
    CIllustrationManager* illustrations = CIllustrationManager::getInstance();
    illustrations->showIllustration(81);
    illustrations->clearTextCallback();
    CWork* self = &work;
    awayservices::screens()->whenIllustrationFinished([self] { askCardGame(self); });
}

// True when the situation the walk was begun for is gone: the target is away on work, leads a
// camp, or no longer has the personal state or camp that startCajole recorded. A target who
// changed camps during the walk therefore refuses without a roll.
bool refusesAtOnce(const CWork& work, const TCajoleData& d)
{
    const CGeneral* t = d.targetGeneral;
    (void)work;
    return t->isAwayOnWork() || t->isCampLeader() || t->getPersonalState() != d.targetpersonstate ||
           t->getCamp() != d.targetCamp;
}

// Decides the attempt on arrival, in a fixed order: changed circumstances refuse, medicine goes by
// need, then the chance is rolled, and a failed roll may still turn into a card challenge. Each
// path but the challenge applies its outcome before returning.
void resolveCajole(CWork& work, TCajoleData& d)
{
    d.waitingForCards = 0;
    if (refusesAtOnce(work, d)) {
        applyOutcome(work, d, false);
        return;
    }
    CGeneral* g = work.general;
    CGeneral* t = d.targetGeneral;
    CGameItem* item = giftOf(d);
    if (giftClass(item) == kMedicineClass) {
        applyOutcome(work, d, t->canUseMedicine(item));
        return;
    }
    const ItemTraits traits = item ? traitsOf(item) : ItemTraits{};
    float p = getCajoleRate(g, t, item ? &traits : nullptr);
    // The raised chance also counts for the forced challenge below: 0.5 becomes 0.65 and passes
    // its 0.6 limit, which 0.5 alone would not.
    if (d.isusedliteitem != 0)
        p *= kItemChanceFactor;
    if (randomChance(p)) {
        applyOutcome(work, d, true);
        return;
    }
    const CGeneral* lo = leaderOf(g);
    // The relation-based challenge may come during a battle too; only the forced one waits for peace.
    const bool byRelation = lo && getRelationBonusRate(lo, t) >= randomUnit();
    // Needs the cajoler's own city to be valid and to be the player's capital, so generals based
    // elsewhere get a challenge only through relations.
    const bool forced = CCity::isValid(g->getCity()) && g->getCity() == cajolerCapital() &&
                        p >= kForcedChallengeChance && !campaignInPlay().battleWork;
    if (byRelation || forced)
        challenge(work, d);
    else
        applyOutcome(work, d, false);
}

// The callback holds copies of both names and of the result, so the text stays that of this
// attempt. Any result other than 1 shows the refusal.
void showCajoleResult(const CWork& work, const TCajoleData& d)
{
    const std::string me = fullName(work.general);
    const std::string target = fullName(d.targetGeneral);
    const int result = d.result;
    AwayWorkSteps::setIllustrationText([=](const TIllustrationInfo*, char* buffer, int size) {
        formatText(buffer, static_cast<std::size_t>(size), text(result == 1 ? 8844 : 8845), me, target);
    });
    CIllustrationManager::getInstance()->showIllustration(result == 1 ? 80 : 81);
}

// The target's new city to follow him to; null when the walk ends: he joined the cajoler's camp, stayed, or
// is in no city any more.
CCity* movedTarget(const CWork& work, const TCajoleData& d)
{
    const CGeneral* t = d.targetGeneral;
    CCity* now = t->getCity();
    if (t->getCamp() == work.getCamp() || now == d.targetCity || !CCity::isValid(now))
        return nullptr;
    return now;
}

int cajoleWaitCheck(CWork& work, TCajoleData& d)
{
    return sway::waitThenShow(work, d.waitday, [&] { showCajoleResult(work, d); });
}

// Runs on each update after the attempt until the outcome is known. While the challenge is open it
// asks to be called again; after that it draws the waiting days, so the time spent on the
// challenge is not part of them.
int settle(CWork& work, TCajoleData& d)
{
    // A work saved during the challenge comes back without its screens: the challenge counts as declined, so
    // the gift goes home to the storehouse rather than staying with a work that never settles.
    if (d.resumedInChallenge != 0) {
        // Cleared first, so that the refusal is applied only once.
        d.resumedInChallenge = 0;
        applyOutcome(work, d, false);
    }
    if (d.waitingForCards == 1)
        return CWork::kCallAgain;
    d.waitday = randomRange(3, 5);
    return cajoleWaitCheck(work, d);
}

} // namespace

// Records what the target is at the start, since the attempt on arrival is judged against it, then
// sends the general out. Without a target the work is reset and nothing is charged or taken.
void AwayWorkSteps::startCajole(CWork& work, CGeneral* target, int amount, int itemId, int isusedliteitem)
{
    if (!target) {
        work.reset();
        return;
    }
    work.setType(kCajoleType);
    auto& d = work.typeData.emplace<TCajoleData>();
    d.targetGeneral = target;
    d.targetCity = target->getCity();
    d.itemid = itemId;
    d.isusedliteitem = isusedliteitem;
    d.targetpersonstate = target->getPersonalState();
    d.targetCamp = target->getCamp();
    // The gift leaves the storehouse at the start, so it cannot be spent twice during the walk.
    // From here only d.itemid stands for it, until accepted hands it over or returnGift brings it
    // back.
    if (CCamp* camp = work.getCamp(); camp && itemId > 0)
        camp->removeItemById(itemId, 1);
    d.result = 1;
    work.money = amount;
    work.food = 0;
    sway::chargeHome(work, -1);
    setOut(work, d.cityx, d.cityy, d.targetCity);
}

// Moves the work through its phases. The cases fall through on purpose: an arrival is resolved and
// settled in the same call, and only an unfinished walk returns early with 0. Missing data,
// general or target resets the work and returns 3.
int AwayWorkSteps::updateCajole(CWork& work)
{
    auto* found = work.data<TCajoleData>();
    if (!found || !work.general || !found->targetGeneral) {
        work.reset();
        work.phase = 0;
        return 3;
    }
    TCajoleData& d = *found;
    switch (work.phase) {
    case 0:
        sway::beginWalkOut(work, d, kWalkOut);
        [[fallthrough]];
    case kWalkOut:
        // The callback supplies the target's new city if he has moved, so the walk can follow him
        // instead of ending.
        if (!sway::walkOutEnded(work, d, [&] { return movedTarget(work, d); }))
            return 0;
        d.path.reset();
        work.state = 2;
        resolveCajole(work, d);
        // Moving to the settle phase keeps later updates from rolling the attempt again while a
        // challenge is open.
        work.phase = kCajoleSettle;
        [[fallthrough]];
    case kCajoleSettle:
        return settle(work, d);
    default:
        return sway::afterAttempt(work, d, [&] { showCajoleResult(work, d); });
    }
}

// Gives back a gift that has not been handed over, then leaves the rest to the common cancel.
// After an accepted attempt the item id is -1, so nothing comes back.
int AwayWorkSteps::cancelCajole(CWork& work)
{
    if (auto* d = work.data<TCajoleData>()) {
        returnGift(work, *d);
        // An answer that comes after the cancel finds nothing left to settle.
        d->waitingForCards = 0;
    }
    return sway::cancelAway(work);
}
