/*
 * Links a fight notice to a camp's affairs through a shared integer: the delegate writes the
 * answer code into it and the notice reads it when polled.
 */
#include "game/FightNotifyReply.h"

namespace {

class SlotReply final : public CAffairs::QueryReply {
public:
    explicit SlotReply(fightnotify::Slot slot) : m_slot(std::move(slot)) {}
    void invoke(EFIGHTWORKQUERYCODE code) override { *m_slot = code; }
    bool equals(const CAffairs::QueryReply* other) const override
    {
        // Replies are equal when they share one slot, not when their codes match; null or another
        // kind of reply is unequal.
        const auto* same = dynamic_cast<const SlotReply*>(other);
        return same && same->m_slot == m_slot;
    }

private:
    fightnotify::Slot m_slot;
};

} // namespace

namespace fightnotify {

Slot newSlot()
{
    return std::make_shared<int>(FWQ_PENDING);
}

void install(CAffairs& affairs, CAffairs::QuerySlot CAffairs::*member, const Slot& slot)
{
    (affairs.*member).reset(new SlotReply(slot));
}

} // namespace fightnotify
