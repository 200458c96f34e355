#pragma once

#include "common/Delegate.h"
#include "game/FightCodes.h"

class CCamp;
class CCity;
class CCombatStatistics;
class CWork;
struct DiplomacyResult;

namespace cocos2d {
class Node;
}

// The decision maker of a camp's turn and the camp's voice when works put questions to it. A caller hands a
// fresh reply delegate to the slot of the question (the slot owns it), asks, and polls its own holder until the
// answer comes: computer affairs answer within the call, the player's may answer from a screen on a later frame.
class CAffairs {
public:
    using QueryReply = galehold::IDelegate1<EFIGHTWORKQUERYCODE>;
    using ResultReply = galehold::IDelegate1<EFIGHTRESULT>;
    using ConfirmReply = galehold::IDelegate1<unsigned>;
    using ProposalReply = galehold::IDelegate1<DiplomacyResult*>;
    using QuerySlot = galehold::COwnedDelegate<EFIGHTWORKQUERYCODE>;
    using ResultSlot = galehold::COwnedDelegate<EFIGHTRESULT>;
    using ConfirmSlot = galehold::COwnedDelegate<unsigned>;
    using ProposalSlot = galehold::COwnedDelegate<DiplomacyResult*>;

    CAffairs() = default;
    virtual ~CAffairs() = default;
    CAffairs(const CAffairs&) = delete;
    CAffairs& operator=(const CAffairs&) = delete;

    virtual void init(CCamp* camp) { this->camp = camp; }
    virtual void release() {}
    virtual void beginTurn() {}
    // Non-zero once the turn's work is finished.
    virtual int updateTurn(float dt) { return 0; }
    virtual void endTurn() {}
    virtual void bindTurnPanel(cocos2d::Node* panel) {}
    // The affairs that decide for the camp's cities other than the capital; null in the base.
    virtual CAffairs* getDeputy() { return nullptr; }
    virtual int isManual() const { return 0; }

    virtual void onMarchAnnounced(CWork* work, CCity* city) {}
    virtual void askSortie(CWork* work, CCity* city, int value) {}
    virtual void askAfterBattle(CWork* work, CWork* other, int side, int atCity, int outcome, int flag) {}
    virtual void askFormation(CWork* work, CWork* other, int value) {}
    virtual void onBattleRound(int round) {}
    virtual void askBattleMode(CWork* work, CWork* other, CCity* city, CCombatStatistics* stats) {}
    // The base answers "no opinion" and keeps the delegate.
    virtual void askConfirm();
    virtual void onBattleScreen(int hide) {}
    virtual void askInterceptMarch(CCity* city, CWork* work) {}
    virtual void reserved() {}
    virtual void askProposal(CWork* work, DiplomacyResult* result) {}
    virtual void askAcceptProposal(CWork* work, DiplomacyResult* result) {}

    CCamp* getCamp() const { return camp; }
    int isDone() const { return done; }

    QuerySlot marchNoticeReply;
    QuerySlot sortieReply;
    QuerySlot afterBattleReply;
    QuerySlot formationReply;
    ResultSlot battleResultReply;
    ResultSlot battleModeReply;
    ConfirmSlot confirmReply;
    QuerySlot interceptReply;
    galehold::COwnedDelegate<> spareReply;
    ProposalSlot proposalReply;
    ProposalSlot answerReply;
    CCamp* camp = nullptr;
    int done = 0;

    // Answers through the delegate of that question (nothing when it is empty) and frees it; the slot is empty
    // before the answer runs, so that the answer may ask the next question through it.
    static void answerOnce(QuerySlot& reply, int code);
    // Answers and keeps the delegate.
    template <class Slot, class Value> static void answerKeep(Slot& reply, Value value) { reply.call(value); }
};
