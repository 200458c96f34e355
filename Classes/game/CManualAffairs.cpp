/*
 * Turns the player's end-turn click into a queued CGameSaveTask and passes the questions of his
 * turn on to screens. The task calls back in order: checkEndTurn refuses or blocks input, then
 * either endTurnSaved marks the turn done or endTurnSaveFailed lifts the block. The member done
 * links this to the turn driver, since updateTurn returns it and beginTurn puts it back to 0.
 * Questions that cannot be shown are answered at once.
 */
#include "game/CManualAffairs.h"

#include "game/AffairsServices.h"

#include "common/TaskManager.h"
#include "game/CDeputeAffairs.h"
#include "game/CGameSaveTask.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/works/DiplomacyResult.h"
#include "game/PlayerAffairsAnswers.h"
#include "game/TurnServices.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCSpriteFrameCache.h"
#include "base/CCConsole.h"
#include "renderer/CCTextureCache.h"
#include "ui/UIButton.h"

namespace {

constexpr int kDiplomacyWork = 34;
constexpr int kNegativeStoresText = 7086;
const char* const kEndTurnSound = "sound/menu/turnbase.ogg";

// Not owned. The instance built last overwrites it, and a destructor clears it only if it still
// points to that instance.
CManualAffairs* s_current = nullptr;

} // namespace

CManualAffairs* CManualAffairs::getCurrent()
{
    return s_current;
}

void CManualAffairs::clearCurrent()
{
    s_current = nullptr;
}

CManualAffairs::CManualAffairs()
{
    s_current = this;
}

CManualAffairs::~CManualAffairs()
{
    delete deputy;
    if (s_current == this)
        s_current = nullptr;
}

void CManualAffairs::init(CCamp* c)
{
    camp = c;
    // A second init replaces the deputy, so a pointer taken from getDeputy earlier must not be
    // kept across it.
    delete deputy;
    deputy = new CDeputeAffairs;
    deputy->init(c);
}

void CManualAffairs::release()
{
    CAffairs::release();
    if (deputy) {
        deputy->release();
        delete deputy;
        // The destructor deletes the deputy as well; null makes that second delete do nothing.
        deputy = nullptr;
    }
}

CAffairs* CManualAffairs::getDeputy()
{
    return deputy;
}

void CManualAffairs::bindTurnPanel(cocos2d::Node* panel)
{
    auto* button = panel ? dynamic_cast<cocos2d::ui::Button*>(panel->getChildByName("turnbased")) : nullptr;
    if (!button) {
        cocos2d::log("turn: the panel has no \"turnbased\" button");
        return;
    }
    // A button holds one click callback, so binding the same panel again replaces the handler and
    // one click still queues one task.
    button->addClickEventListener([this](cocos2d::Ref*) { onEndTurnClicked(); });
}

void CManualAffairs::onEndTurnClicked()
{
    CTaskManager::getInstance()->addTask(new CGameSaveTask([this](CGameSaveTask*, int& r) { checkEndTurn(r); },
                                                           [this](CGameSaveTask*, int& r) { endTurnSaved(r); },
                                                           [this](int step) { endTurnSaveFailed(step); }));
}

void CManualAffairs::checkEndTurn(int& result)
{
    // Refusal is the starting point: each early return leaves 1, and the task then writes no save.
    result = 1;
    // A click handled after the turn has ended stops here, so it writes no second autosave.
    if (done == 1)
        return;
    ITurnScreens* screens = turnservices::screens();
    if (const int endState = CCampManager::getInstance()->getGameEndState()) {
        screens->showGameEnd(endState);
        return;
    }
    CCity* capital = camp ? camp->getCapital() : nullptr;
    if (!capital)
        return;
    // Zero is still allowed: money 0, food 0 and soldiers 0 end the turn, while food at -1 opens
    // the talk instead.
    if (capital->getEffectiveMoney() >= 0 && capital->getEffectiveFood() >= 0 && capital->getSoldiers() >= 0) {
        screens->showInputBlocker();
        result = 0;
        return;
    }
    CCamp* owner = capital->getCityOwner();
    // Closing the talk opens the remove-task screen for the capital. The result is still 1, so the
    // player has to click end turn again afterwards.
    screens->talk(kNegativeStoresText, owner ? owner->getIm() : nullptr,
                  [capital] { turnservices::screens()->showRemoveTask(capital); });
}

void CManualAffairs::endTurnSaved(int& result)
{
    turnservices::sound()->playEffect(kEndTurnSound);
    // Set only after a successful save, so the turn cannot pass on while the autosave is missing.
    done = 1;
    turnservices::bigMap()->setTurnButtonEnabled(false);
    cocos2d::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    cocos2d::TextureCache::getInstance()->removeUnusedTextures();
    result = 1;
}

void CManualAffairs::endTurnSaveFailed(int failedStep)
{
    // The writer has shown its error box; the player keeps his turn and may try again.
    cocos2d::log("turn: the autosave failed at step %d; the turn stays open", failedStep);
    turnservices::screens()->hideInputBlocker();
}

void CManualAffairs::onMarchAnnounced(CWork* work, CCity* city)
{
    playeranswers::marchNotice(*this, work, city, false);
}

void CManualAffairs::askSortie(CWork* work, CCity* city, int value)
{
    playeranswers::sortie(*this, work, city, value);
}

void CManualAffairs::askAfterBattle(CWork* work, CWork* other, int side, int atCity, int outcome, int flag)
{
    // While another fight is played on the battle map no statement opens over it: the capital's force turns
    // back (a won siege has taken its city already), where the deputy answers for his cities by his table.
    if (campaignInPlay().battleWork) {
        answerOnce(afterBattleReply, FWQ_RETREAT);
        return;
    }
    playeranswers::afterBattle(*this, work, other, side, atCity, outcome, flag);
}

void CManualAffairs::askFormation(CWork* work, CWork* other, int value)
{
    playeranswers::formation(*this, work, other, value);
}

void CManualAffairs::askBattleMode(CWork* work, CWork* other, CCity* city, CCombatStatistics* stats)
{
    playeranswers::battleMode(*this, work, other, city, stats);
}

void CManualAffairs::onBattleRound(int round)
{
    affairsservices::battleScreen()->showRound(round);
}

void CManualAffairs::onBattleScreen(int hide)
{
    affairsservices::battleScreen()->setHidden(hide);
}

void CManualAffairs::askConfirm()
{
    playeranswers::confirm(*this);
}

void CManualAffairs::askInterceptMarch(CCity* city, CWork* work)
{
    playeranswers::intercept(*this, city, work);
}

void CManualAffairs::askProposal(CWork* work, DiplomacyResult* result)
{
    const bool screen =
        !campaignInPlay().battleWork && work && work->getGeneral() && work->getType() == kDiplomacyWork;
    // Without a screen the reply is given at once with answer 10, so the asker is not left
    // waiting.
    if (!screen) {
        if (result)
            result->answer = 10;
        answerKeep(proposalReply, result);
        return;
    }
    turnservices::screens()->envoyProposal(work, result, true, [this, result] { answerKeep(proposalReply, result); });
}

void CManualAffairs::askAcceptProposal(CWork* work, DiplomacyResult* result)
{
    // The answer is put to -1 before the screen opens, so no earlier value stands in the result
    // meanwhile. Unlike askProposal, a battle work in play does not keep this screen shut.
    if (result)
        result->answer = -1;
    if (!work || !work->getGeneral() || work->getType() != kDiplomacyWork) {
        if (result)
            result->answer = 10;
        answerKeep(answerReply, result);
        return;
    }
    turnservices::screens()->envoyProposal(work, result, false, [this, result] { answerKeep(answerReply, result); });
}
