/*
 * Answers through a camp's reply slots, either keeping the delegate or using it once.
 */
#include "game/CAffairs.h"

void CAffairs::askConfirm()
{
    answerKeep(confirmReply, 1000u);
}

void CAffairs::answerOnce(QuerySlot& reply, int code)
{
    if (std::unique_ptr<QueryReply> held = reply.take())
        held->invoke(static_cast<EFIGHTWORKQUERYCODE>(code));
}
