#include "game/CAffairs.h"

namespace {

template <class T> void dropDelegate(T*& delegate)
{
    delete delegate;
    delegate = nullptr;
}

} // namespace

CAffairs::~CAffairs()
{
    dropDelegate(answerReply);
    dropDelegate(proposalReply);
    dropDelegate(spareReply);
    dropDelegate(interceptReply);
    dropDelegate(confirmReply);
    dropDelegate(battleModeReply);
    dropDelegate(battleResultReply);
    dropDelegate(formationReply);
    dropDelegate(afterBattleReply);
    dropDelegate(sortieReply);
    dropDelegate(marchNoticeReply);
}

void CAffairs::askConfirm()
{
    answerKeep(confirmReply, 1000u);
}

void CAffairs::answerOnce(QueryReply*& reply, int code)
{
    if (!reply)
        return;
    // Taken off first: the answer may store the next question's delegate in the same member.
    QueryReply* held = reply;
    reply = nullptr;
    held->invoke(static_cast<EFIGHTWORKQUERYCODE>(code));
    delete held;
}
