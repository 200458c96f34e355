/*
 * Turns the result of a fight into its consequences and brings the march to its end. outcome
 * tallies the fight and opens the statement, statement polls it and settles the city, afterTaking
 * waits for open questions, and handleStatement carries out the chosen answer. A march that ends
 * goes through endOfMarch, then either walks home or dissolves at once. The steps hand over
 * through w.phase, while waitingForQuery and waitingForPolicy hold the march until a screen's
 * callback clears them.
 */
#include "game/CFightWork.h"

#include "base/CCConsole.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/CFightWorkPending.h"
#include "game/CampConquest.h"
#include "game/CampExtraCityRewards.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "game/FightCodes.h"
#include "game/FigureheadRules.h"
#include "game/TurnServices.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <vector>

using namespace fightwork;

namespace {

constexpr int kHomeReportText = 8601;
constexpr int kFigureheadTalkText = 9979;
constexpr int kMoraleLoss = -50;
constexpr int kGameEndKind = 1;

// Lists each unit's general and then its vice general, leaving out empty posts: two units, one
// without a vice general, give three entries. The list is a copy, so it outlives the units.
std::vector<CGeneral*> unitGenerals(const CWork& w)
{
    std::vector<CGeneral*> list;
    for (int n = 0; n < w.troops.count && n < CTroops::kMaxArmies; ++n)
        for (CGeneral* g : {w.troops.units[n].general, w.troops.units[n].viceGeneral})
            if (g)
                list.push_back(g);
    return list;
}

// The winners count a victory, the losers a defeat, and the losing force's units lose heart.
void tallyFight(CWork& winner, CWork& loser)
{
    for (CGeneral* g : unitGenerals(winner))
        g->countBattleWon();
    for (CGeneral* g : unitGenerals(loser))
        g->countBattleLost();
    for (int n = 0; n < loser.troops.count && n < CTroops::kMaxArmies; ++n)
        loser.troops.units[n].addMorale(kMoraleLoss);
}

// The callback looks the record up again when the talk closes, because the work may have stopped
// being a march by then. clearOnClose is for a caller that made the march wait for this talk;
// askFigurehead clears the flag itself.
void talkFigurehead(CWork& w, CCamp* camp, bool clearOnClose)
{
    CWork* wp = &w;
    const CCity* capital = camp->getCapital();
    char text[1024];
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kFigureheadTalkText),
               capital ? capital->getName() : "");
    turnservices::screens()->talkText(text, camp->getDs(), [wp, clearOnClose] {
        if (TFightData* d = clearOnClose ? CFightWork::data(*wp) : nullptr)
            d->waitingForQuery = 0;
    });
}

void askFigurehead(CWork& w, CCamp* camp)
{
    TFightData& d = *CFightWork::data(w);
    d.waitingForQuery = 1;
    CWork* wp = &w;
    fightworkservices::get()->askSeizeFigurehead(wp, [wp, camp](bool yes) {
        auto clear = [wp] {
            if (TFightData* dd = CFightWork::data(*wp))
                dd->waitingForQuery = 0;
        };
        // After a yes the march waits until the title screen closes. After a no it is freed at
        // once, without waiting for the talk to be read.
        if (yes) {
            fightworkservices::get()->chooseCountryTitle(wp, clear);
            return;
        }
        takeGeneral8007(*camp);
        talkFigurehead(*wp, camp, false);
        clear();
    });
}

} // namespace

int CFightWork::outcome(CWork& w, float dt)
{
    TFightData& d = *data(w);
    d.victoryWaitDays = 0;
    // No fight was decided, so there is nothing to tally or show, and the march acts on the
    // statementResult it already holds.
    if (d.fightresult == 0)
        return handleStatement(w, dt);
    // Remembered here because statement() can clear the met force before conquerCity needs the
    // opponent for its reward.
    d.lastOpponent = metWork(d);
    if (d.lastOpponent && w.troops.count >= 1) {
        if (d.fightresult == FR_ATTACKER_WON)
            tallyFight(w, *d.lastOpponent);
        else if (d.fightresult == FR_ATTACKER_LOST)
            tallyFight(*d.lastOpponent, w);
    }
    auto& p = pending(d);
    p.statement = std::make_unique<CFightWorkNotify2>();
    p.statement->create(&w, d.lastOpponent, collision(d) == CTroopsWalkAndCheck::kEnemyCity ? 1 : 0, d.fightresult);
    w.phase = kStatement;
    return kGoOn;
}

int CFightWork::statement(CWork& w, float dt)
{
    TFightData& d = *data(w);
    auto& p = pending(d);
    // Without a statement to ask, the answer counts as a retreat, so the march cannot hang in this
    // phase.
    const int answer = p.statement ? p.statement->poll() : FWQ_RETREAT;
    if (answer == FWQ_PENDING)
        return CWork::kCallAgain;
    d.statementResult = answer;
    p.statement.reset();
    if (collision(d) != CTroopsWalkAndCheck::kEnemyCity)
        return handleStatement(w, dt);
    // Only a defender that is also the force just met is disbanded. Both pointers to it are
    // cleared so that later steps do not reach for it.
    if (d.defendWork && d.defendWork == metWork(d)) {
        d.defendWork->disbandIntoCity();
        d.defendWork = nullptr;
        d.march->setMetWork(nullptr);
    }
    // The siege ends whether the attacker won or lost, and before any conquest.
    CCity* city = metCity(d);
    if (city)
        city->setSiege(0);
    if (d.fightresult != FR_ATTACKER_WON)
        return handleStatement(w, dt);
    conquerCity(w, city);
    w.phase = kAfterTaking;
    return kGoOn;
}

int CFightWork::afterTaking(CWork& w, float dt)
{
    if (data(w)->waitingForQuery)
        return CWork::kCallAgain;
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // The game ends only when a player camp is known but no longer valid. With no player camp at
    // all the march simply carries on.
    if (!player || CCamp::isValid(player))
        return handleStatement(w, dt);
    fightworkservices::get()->showGameVictory(kGameEndKind);
    w.phase = kGameOver;
    return CWork::kCallAgain;
}

int CFightWork::handleStatement(CWork& w, float dt)
{
    TFightData& d = *data(w);
    switch (d.statementResult) {
    case FWQ_GARRISON: {
        CCity* city = metCity(d);
        garrison(w, city, 1);
        // The policy page may already have closed inside garrison(), so the flag is read
        // afterwards. If it is clear, endOfMarch runs now and replaces the phase just set.
        w.phase = kGarrisonPolicy;
        return d.waitingForPolicy ? CWork::kCallAgain : endOfMarch(w);
    }
    case FWQ_RETREAT:
        // endOfMarch reads this state to choose between walking home and dissolving, so it is set
        // first. After a win the march passes through a waiting phase before it turns back.
        w.state = kReturning;
        if (d.fightresult == FR_ATTACKER_WON) {
            w.phase = kRetreatWait1;
            return 1;
        }
        return endOfMarch(w);
    case FWQ_GO_ON:
        if (d.fightresult == FR_ATTACKER_WON) {
            w.phase = kContinueWait1;
            return 1;
        }
        return resumeMarching(w, dt);
    case FWQ_HOLD:
        if (d.march)
            d.march->setPause(1);
        d.keepPath = 1;
        return resumeMarching(w, dt);
    default:
        w.tmpenemycamp = nullptr;
        return resumeMarching(w, dt);
    }
}

// The march counts as garrisoned even when the city is not valid; dissolve reads that mark. The
// policy page opens only when ask is set, no battleWork is in play, and the city is the player's
// with subcampid 1.
void CFightWork::garrison(CWork& w, CCity* city, int ask)
{
    TFightData* d = data(w);
    w.garrisoned = 1;
    if (!CCity::isValid(city) || !d)
        return;
    city->returnTroops(&w);
    if (!ask || campaignInPlay().battleWork || !city->isPlayerCity() || city->subcampid != 1)
        return;
    d->waitingForPolicy = 1;
    CWork* wp = &w;
    fightworkservices::get()->openPolicyPage(wp, [wp] {
        if (TFightData* dd = CFightWork::data(*wp))
            dd->waitingForPolicy = 0;
    });
}

int CFightWork::endOfMarch(CWork& w)
{
    TFightData& d = *data(w);
    d.march.reset();
    if (w.released || w.state != kReturning)
        return dissolve(w);
    d.walkBack = std::make_unique<CTroopsWalkBack>();
    d.walkBack->compute(&w);
    w.phase = kWalkingHome;
    return kGoOn;
}

int CFightWork::walkHome(CWork& w)
{
    TFightData& d = *data(w);
    // The phase can be reached without a computed way home, for example after loading a march with
    // no saved walk back, so it is worked out here.
    if (!d.walkBack) {
        d.walkBack = std::make_unique<CTroopsWalkBack>();
        d.walkBack->compute(&w);
    }
    if (d.walkBack->walkHome() == 0)
        return 0;
    const CCamp* camp = w.getCamp();
    CCity* home = w.getCity();
    if (camp && camp->isPlayerCamp() && home && home->isPlayerCity()) {
        char name[128] = "";
        if (w.general)
            w.general->getFullName(name, sizeof name);
        char line[1024];
        formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kHomeReportText), name, home->getName());
        CReportLog::getInstance()->addReport(home, w.getClass(), line, false);
    }
    d.walkBack.reset();
    return dissolve(w);
}

int CFightWork::dissolve(CWork& w)
{
    CGeneral* g = w.general;
    CCamp* camp = w.getCamp();
    // Read before disbanding, along with the list of generals, since both depend on the force as
    // it still stands. A camp leader who garrisoned and is idle afterwards starts his walk back.
    const bool leaderStays = w.garrisoned && g && g->isCampLeader();
    // Taken before the force is gone.
    const std::vector<CGeneral*> generals = unitGenerals(w);
    release(w);
    CTurnBased::getInstance()->removeFightAlert(&w);
    w.disbandIntoCity();
    if (leaderStays && w.isIdle())
        w.restartWalkBack();
    if (CCamp::isValid(camp) && !camp->isPlayerCamp())
        for (CGeneral* unitGeneral : generals)
            unitGeneral->returnExtItem();
    w.phase = 0;
    return 3;
}

// The attacker's kind is tested first, then the city id: 107 is an ordinary city, 108 to 126 give
// a reward and are marked empty, and 127 to 130 only give a reward. None of these special cases
// reaches the ordinary conquest at the end, which is the free function of the same name, hence its
// leading "::".
void CFightWork::conquerCity(CWork& w, CCity* city)
{
    CCamp* camp = w.getCamp();
    if (!camp || !CCity::isValid(city))
        return;
    CCamp* owner = city->getCityOwner();
    if (camp->isSpecialCamp()) {
        if (owner && owner->getCapital() == city)
            raidCapital(city);
        else
            razeCity(camp, city, &w);
        return;
    }
    const int id = city->getId();
    if (id >= 108 && id <= 126) {
        const CWork* opponent = data(w)->lastOpponent;
        rewardSpecialCity(camp, city, &w, opponent ? &opponent->troops : nullptr);
        city->markEmpty();
        return;
    }
    if (id >= 127 && id <= 130) {
        rewardSacredCity(city);
        return;
    }
    // Both tests concern the city before it changes hands, so they precede the conquest. The
    // conquest does not wait for the player's answer; only the march does, in afterTaking.
    if (canSeizeFigurehead(camp, city)) {
        askFigurehead(w, camp);
    } else if (owner && owner->getCapital() == city && owner->capitalHostsGeneral8007()) {
        takeGeneral8007(*camp);
        if (camp->isPlayerCamp()) {
            data(w)->waitingForQuery = 1;
            talkFigurehead(w, camp, true);
        }
    }
    ::conquerCity(camp, city, &w);
}
