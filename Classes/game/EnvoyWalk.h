#pragma once

#include "game/CAffairs.h"
#include "general/CWork.h"
#include "game/CampAffairs.h"
#include "general/works/CWalkPath.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <memory>

// What the envoys to another camp's capital share: the way there, which follows a capital that moves, and
// the affairs that answer them.
namespace envoywalk {

// A capital that keeps moving is followed at most this often within one day.
constexpr int kMaxFollows = 4;

// The affairs' answer to an envoy's question: the flag of the work that asked goes up, if the work still waits
// (`Waiting` finds its type data then, else null: a late answer may find the work gone or given other work).
template <class T, T* (*Waiting)(CWork*), int T::*Flag> class EnvoyAnswer final : public CAffairs::ProposalReply {
public:
    explicit EnvoyAnswer(CWork* work) : m_work(work) {}
    void invoke(DiplomacyResult*) override
    {
        if (T* d = Waiting(m_work))
            d->*Flag = 1;
    }
    bool equals(const CAffairs::ProposalReply* other) const override { return other == this; }

private:
    CWork* m_work;
};

// Puts the question to the affairs with the reply its flag waits on. Without affairs to ask, the flag is up at
// once and the answer is false. The work's data may be gone once the affairs have answered: the flag is not
// touched after the question.
template <class Reply>
bool ask(CAffairs* affairs, CAffairs::ProposalSlot CAffairs::*reply,
         void (CAffairs::*question)(CWork*, DiplomacyResult*), CWork& work, DiplomacyResult& terms, int& flag)
{
    flag = -1;
    if (!affairs) {
        flag = 1;
        return false;
    }
    (affairs->*reply).reset(new Reply(&work));
    (affairs->*question)(&work, &terms);
    return true;
}

// The envoy's own camp decides whether the offer goes ahead.
template <class Reply> bool askOwnSide(CWork& work, DiplomacyResult& terms, int& flag)
{
    return ask<Reply>(campaffairs::affairsFor(work.getCamp(), work.getCity(), campaffairs::kValidCity),
                      &CAffairs::proposalReply, &CAffairs::askProposal, work, terms, flag);
}

// The target camp's capital answers the offer.
template <class Reply> bool askTargetSide(CWork& work, CCamp* target, DiplomacyResult& terms, int& flag)
{
    CAffairs* theirs =
        target ? campaffairs::affairsFor(target, target->getCapital(), campaffairs::kValidCity) : nullptr;
    return ask<Reply>(theirs, &CAffairs::answerReply, &CAffairs::askAcceptProposal, work, terms, flag);
}

// One day's walk toward the target camp's capital (type data with `path`, `targetCamp` and `targetCity`):
// true once there, or once there is nowhere left to go.
template <class T> bool arrivedAtCapital(CWork& work, T& d)
{
    for (int follows = 0; follows <= kMaxFollows; ++follows) {
        if (d.path && d.path->step() == 0)
            return false;
        CCamp* camp = d.targetCamp;
        if (!camp || camp->active == 0 || camp->getCapital() == d.targetCity)
            return true;
        // An active camp without a capital leaves nowhere to go: the walk ends here.
        if (!CCity::isValid(camp->getCapital()))
            return true;
        d.targetCity = camp->getCapital();
        d.path = std::make_unique<CWalkPath>();
        d.path->build(&work, d.targetCity);
    }
    return true;
}

} // namespace envoywalk
