/*
 * Owns the timed buffs on the riders and picks the class that carries each type. Buffs that end by
 * time, rider, hostility or id all go through removeEach with endBuff.
 */
#include "horserace/CHRBuffManager.h"

#include "horserace/CHRDotBuff.h"
#include "horserace/CHRNormalBuff.h"

namespace {

void endBuff(CHRBuffBase* buff)
{
    // End comes first, because deleting a buff does not by itself stop its looping effect.
    buff->End();
    delete buff;
}

} // namespace

CHRBuffManager::~CHRBuffManager()
{
    Clear();
}

int CHRBuffManager::AddBuff(CHorseRacePlayer* rider, int hostile, const char* name, int type, int value, float duration)
{
    CHRBuffBase* buff = nullptr;
    // This range test relies on types 0 to 3 being consecutive; a type in neither group, such as
    // 5, gives 0.
    if (type >= kBuffSpeedUp && type <= kBuffChargeBonus)
        buff = new CHRNormalBuff(rider);
    else if (type == kBuffMana || type == kBuffStamina || type == kBuffStaminaDrain)
        buff = new CHRDotBuff(rider);
    else
        return 0;
    // A refused buff never enters the list, and 0 tells the caller that there is no id.
    if (!buff->Start(hostile, name, type, value, duration)) {
        delete buff;
        return 0;
    }
    m_buffs.push_back(buff);
    return buff->getId();
}

void CHRBuffManager::Update(float dt)
{
    removeEach(
        m_buffs, [dt](CHRBuffBase* b) { return !b->Update(dt); }, endBuff);
}

void CHRBuffManager::Clear()
{
    removeEach(
        m_buffs, [](CHRBuffBase*) { return true; }, endBuff);
}

void CHRBuffManager::RemoveRiderBuffs(CHorseRacePlayer* rider)
{
    removeEach(
        m_buffs, [rider](CHRBuffBase* b) { return b->getRider() == rider; }, endBuff);
}

void CHRBuffManager::ClearHostileBuffs(CHorseRacePlayer* rider)
{
    removeEach(
        m_buffs, [rider](CHRBuffBase* b) { return b->getRider() == rider && b->getHostile(); }, endBuff);
}

int CHRBuffManager::RemoveBuff(int id)
{
    return removeEach(
               m_buffs, [id](CHRBuffBase* b) { return b->getId() == id; }, endBuff, true)
               ? 1
               : 0;
}

void CHRBuffManager::CopyHostileBuffs(CHorseRacePlayer* from, CHorseRacePlayer* to)
{
    // The copies go to the end of the list; only the buffs there before are copied.
    const std::vector<CHRBuffBase*> before = m_buffs;
    // AddBuff appends to m_buffs, which could invalidate a loop running over that list itself.
    // Each copy starts over with the full duration, so a 5 s buff with 1 s left is copied as 5 s,
    // and the receiving rider may refuse it.
    for (const CHRBuffBase* buff : before)
        if (buff->getRider() == from && buff->getHostile())
            AddBuff(to, buff->getHostile(), buff->getName().c_str(), buff->getType(), buff->getValue(),
                    buff->getDuration());
}

int CHRBuffManager::HasBuff(int id) const
{
    for (const CHRBuffBase* buff : m_buffs)
        if (buff->getId() == id)
            return 1;
    return 0;
}
