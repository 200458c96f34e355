// Winning a general over in his city (14), and the walk out, the days of waiting and the walk home that the
// captive recruiting (19) shares with it.
#include "game/AwayWorkSteps.h"

#include "game/works/AwayPhases.h"
#include "game/works/AwayText.h"
#include "common/FormatText.h"
#include "common/ReportLog.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "game/CTurnBased.h"
#include "game/RecruitChances.h"
#include "game/WorkAwards.h"
#include "game/works/AwayServices.h"
#include "game/works/RecruitOutcome.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <string>

namespace {

using awaytext::fullName;
using awaytext::inPlayerCapital;
using awaytext::text;

using awayphase::kWalkOut;
constexpr int kWaiting = 3;
constexpr int kAttempt = 4;
using awayphase::kOrderedHome;
using awayphase::kWalkHome;
constexpr int kAwaitingPlayer = 7;

// False also when there is no player camp or no general, so a recruiter without a camp gets no
// player log lines.
bool ofPlayerCamp(const CGeneral* g)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    return player && g && g->getCamp() == player;
}

void logLine(const CWork& work, const CCity* city, const char* line)
{
    AwayWorkSteps::report(work, city, work.workClass, line);
}

// Logs why the attempt came to nothing, and only for a recruiter who passes inPlayerCapital. Kinds
// without a case leave id at 0 and log nothing.
void reportAttempt(const CWork& work, const TEmployData& d, int kind)
{
    CGeneral* r = work.general;
    if (!inPlayerCapital(r))
        return;
    const CGeneral* t = d.targetGeneral;
    const char* cityName = CCity::isValid(d.targetCity) ? d.targetCity->getName() : "";
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const CCamp* now = t->getCamp();
    int id = 0;
    switch (kind) {
    case kRecruitNotThere:
        id = 2875;
        break;
    case kRecruitServesOther:
        // The camp stored when the order was given is compared with the one he serves now. Without
        // a valid stored camp the line is 2880, unless he now serves the player; if both camps are
        // valid and differ it is 2876. Any other combination stays silent.
        if (now != player && !CCamp::isValid(d.targetCamp))
            id = 2880;
        else if (CCamp::isValid(d.targetCamp) && CCamp::isValid(now) && now != d.targetCamp)
            id = 2876;
        break;
    case kRecruitUnwell:
        id = 2877;
        break;
    case kRecruitLeadsCamp:
        id = 2878;
        break;
    case kRecruitAway:
        id = 2873;
        break;
    default:
        break;
    }
    char line[1024];
    // The arguments differ by text: 2878 takes the recruiter and the city, 2873 the two generals,
    // the rest all three. A new id must join the branch whose arguments its text expects.
    if (id == 2878)
        logLine(work, r->getCity(), formatText(line, sizeof line, text(id), fullName(r), cityName));
    else if (id == 2873)
        logLine(work, r->getCity(), formatText(line, sizeof line, text(id), fullName(r), fullName(t)));
    else if (id != 0)
        logLine(work, r->getCity(), formatText(line, sizeof line, text(id), fullName(r), fullName(t), cityName));
}

// Carries out a successful recruiting, whether it came from the plain attempt or from the card
// game.
void employed(CWork& work, const TEmployData& d)
{
    CGeneral* r = work.general;
    CGeneral* t = d.targetGeneral;
    char line[1024];
    if (ofPlayerCamp(r))
        logLine(work, r->getCity(), formatText(line, sizeof line, text(1716), fullName(r), fullName(t)));
    recruitRelations(work, r, t);
    // This comes before joinRecruiter so that it reads the camp he is leaving. That camp's
    // relation with the recruiter's camp drops by 5, for example from 40 to 35. A target without a
    // valid camp skips both the penalty and the return of items.
    if (CCamp* theirs = t->getCamp(); CCamp::isValid(theirs)) {
        CCampRelationManager* relations = CCampRelationManager::getInstance();
        relations->setRelationValue(r->getCamp(), theirs, relations->getRelationValue(r->getCamp(), theirs) - 5);
        t->returnExtItems();
    }
    joinRecruiter(r, t, d.targetCity, false);
    awardAffairExp(9, r, 1.0f);
    CCamp* camp = r->getCamp();
    CGeneral* leader = camp ? camp->getLeader() : nullptr;
    // Only scores 8, 9 and 10 bring the recruiter's leader prestige: 10, 15 and 20. Any other
    // score gives 0, which skips the award.
    const int prestige = t->score == 8 ? 10 : t->score == 9 ? 15 : t->score == 10 ? 20 : 0;
    if (leader && prestige)
        leader->addPrestige(prestige);
}

// The card game's result: loyalty and regard for the player's leader by how well the recruiter played.
void onCardGameResult(CWork* work, int result)
{
    // The player may take any time over the game, so the data is looked up again instead of being
    // kept from the start of the challenge.
    auto* d = AwayWorkSteps::stillRunning<TEmployData>(work, 14);
    if (!d)
        return;
    CGeneral* t = d->targetGeneral;
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const CGeneral* leader = player ? player->getLeader() : nullptr;
    int talkText = 9211;
    if (result == 0) {
        recruitRefused(*work, work->general, t);
        talkText = 9212;
    } else if (result >= 1 && result <= 3) {
        // Result 1 wins him without a bonus, 2 adds 5 loyalty and 20 regard, 3 adds 10 and 50. The
        // regard needs a player leader; the loyalty does not.
        if (result >= 2) {
            t->addLoyalty(result == 2 ? 5 : 10);
            if (leader)
                t->addRelationWith(leader, result == 2 ? 20 : 50);
        }
        employed(*work, *d);
    } else {
        talkText = 9212;
    }
    char line[1024];
    formatText(line, sizeof line, text(talkText));
    // The flag is cleared in the talk's callback and not here, so updateEmploy keeps answering
    // kCallAgain until that callback has run.
    awayservices::screens()->talk(t, nullptr, 0, reportLineMarkup(line), true, [work] {
        if (auto* still = AwayWorkSteps::stillRunning<TEmployData>(work, 14))
            still->awaitingPlayer = 0;
    });
}

void onChallengeAnswer(CWork* work, int answer)
{
    auto* d = AwayWorkSteps::stillRunning<TEmployData>(work, 14);
    // Closed before the check on d, so the question goes away even when the work has ended
    // meanwhile.
    awayservices::screens()->closeQuestion();
    if (!d)
        return;
    // Answer 0 declines: the refusal is settled at once and the work may go home. Any other answer
    // opens the card game and leaves awaitingPlayer at 1 until its result has been dealt with.
    if (answer == 0) {
        recruitRefused(*work, work->general, d->targetGeneral);
        d->awaitingPlayer = 0;
        return;
    }
    IAwayScreens* screens = awayservices::screens();
    screens->startCardGame(screens->flowerCardGame(), work->general, d->targetGeneral, 0,
                           [work](int result) { onCardGameResult(work, result); });
}

void askChallenge(CWork* work)
{
    auto* d = AwayWorkSteps::stillRunning<TEmployData>(work, 14);
    if (!d)
        return;
    char line[1024];
    formatText(line, sizeof line, text(9929), fullName(work->general));
    awayservices::screens()->askQuestion(d->targetGeneral, reportLineMarkup(line),
                                         [work](int answer) { onChallengeAnswer(work, answer); });
}

// Opens a chain of callbacks: illustration, question, card game, closing talk. Each link looks the
// work's data up afresh, and the chain gives up quietly when the work no longer runs.
void startChallenge(CWork& work, TEmployData& d)
{
    // Set before anything is shown, because updateEmploy tests it right after attemptEmploy
    // returns and would otherwise send the recruiter home.
    d.awaitingPlayer = 1;
    // The names are copied into strings that the callback owns, so it needs neither general when
    // it runs.
    const std::string r = fullName(work.general);
    const std::string t = fullName(d.targetGeneral);
    AwayWorkSteps::setIllustrationText([r, t](const TIllustrationInfo*, char* buffer, int size) {
        formatText(buffer, static_cast<std::size_t>(size), text(9232), r, t);
    });
    CIllustrationManager* illustrations = CIllustrationManager::getInstance();
    illustrations->showIllustration(93);
    illustrations->clearTextCallback();
    CWork* self = &work;
    awayservices::screens()->whenIllustrationFinished([self] { askChallenge(self); });
}

// The challenge needs a plain failure (kRecruitFailed), a recruiter standing in the player's
// capital, no battle in play and a target whose office class is 0.
bool challengeAllowed(const CWork& work, int kind)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const auto& d = *work.data<TEmployData>();
    return player && work.general->getCity() == player->getCapital() && kind == kRecruitFailed &&
           !campaignInPlay().battleWork && d.targetGeneral->getOfficeClass() == 0;
}

void attemptEmploy(CWork& work)
{
    auto& d = *work.data<TEmployData>();
    CGeneral* r = work.general;
    const int kind = tryRecruit(r, d.targetGeneral, d.targetCity, d.targetCamp);
    const float rate = getRecruitRate(r, d.targetGeneral);
    // Reported before employed runs, so the lines are built from the target's camp as the attempt
    // left it.
    reportAttempt(work, d, kind);
    if (kind == kRecruitSuccess)
        employed(work, d);
    else if (!randomChance(rate * 0.5f) || !challengeAllowed(work, kind))
        recruitRefused(work, r, d.targetGeneral);
    else
        startChallenge(work, d);
}

// The target, his city and his camp as they are when the order is given.
void startRecruitWalk(CWork& work, CGeneral* target)
{
    // A null target leaves city and camp null as well; the first update then resets the work.
    auto& d = work.typeData.emplace<TEmployData>();
    d.targetGeneral = target;
    d.targetCity = target ? target->getCity() : nullptr;
    d.targetCamp = target ? target->getCamp() : nullptr;
    AwayWorkSteps::setOut(work, d.cityx, d.cityy, d.targetCity);
}

} // namespace

void CWork::startEmploy(CGeneral* target)
{
    setType(14);
    startRecruitWalk(*this, target);
}

// Returns 3 once the work is reset, kCallAgain while the player is being asked, and otherwise 0.
int AwayWorkSteps::updateEmploy(CWork& work)
{
    auto* d = work.data<TEmployData>();
    if (!d || !work.general || !d->targetGeneral) {
        work.reset();
        return 3;
    }
    switch (work.phase) {
    case 0:
    case kWalkOut:
    case kWaiting:
    case kOrderedHome:
    case kWalkHome:
        return updateSeekGeneral(work);
    // Handled here and not passed on, since updateSeekGeneral would resolve this phase as a
    // captive's recruiting.
    case kAttempt:
        attemptEmploy(work);
        // Moving the phase on at once makes the attempt happen a single time, however many calls
        // the player's answer takes. Without a challenge the flag is 0 and the work turns home in
        // this same call.
        work.phase = kAwaitingPlayer;
        [[fallthrough]];
    case kAwaitingPlayer:
        if (d->awaitingPlayer == 1)
            return CWork::kCallAgain;
        work.state = 3;
        work.phase = kOrderedHome;
        return 0;
    default:
        work.phase = 0;
        return 0;
    }
}

void CWork::startSeekGeneral(CGeneral* target)
{
    setType(19);
    startRecruitWalk(*this, target);
}

// The steps both recruiting works share; the captive's attempt is made here, the employ work's in its own.
int AwayWorkSteps::updateSeekGeneral(CWork& work)
{
    auto* d = work.data<TEmployData>();
    if (!d || !work.general || !d->targetGeneral || !CCity::isValid(d->targetCity)) {
        work.reset();
        return 3;
    }
    switch (work.phase) {
    case 0:
        d->awaitingPlayer = 0;
        beginWalkOut(work, *d, d->targetCity);
        [[fallthrough]];
    case kWalkOut:
        // A step result of 0 means he is still on the road. A missing path counts as having
        // arrived.
        if (d->path && d->path->step() == 0)
            return 0;
        d->path.reset();
        work.state = 2;
        d->finddate = work.workday;
        d->findday = randomRange(3, 5);
        work.phase = kWaiting;
        [[fallthrough]];
    case kWaiting:
        // The comparison is strict: arriving on workday 10 with 3 drawn, he waits through 13, and
        // the phase changes when workday is 14. The attempt itself follows on the next call.
        if (work.workday - d->finddate > d->findday)
            work.phase = kAttempt;
        return 0;
    case kAttempt:
        resolveCaptiveRecruit(work, *d);
        work.state = 3;
        work.phase = kOrderedHome;
        return 0;
    case kOrderedHome:
    case kWalkHome:
        return homeward(work, *d);
    default:
        work.reset();
        work.phase = 0;
        return 3;
    }
}

// A work still in state 0 is simply reset. One under way is turned round and walks home through
// the usual phases; one already in state 3 is left alone.
int AwayWorkSteps::cancelEmploy(CWork& work)
{
    if (work.state == 0)
        return work.reset();
    if (work.state != 3) {
        work.state = 3;
        work.phase = kOrderedHome;
    }
    return 0;
}
