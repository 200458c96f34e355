#include "map/IBuffCarrier.h"

// What a unit's face to its buffs answers when no unit carries them: no buff, no state, nothing shown.
// Every unit overrides them.
int IBuffCarrier::AddBuff(CBuffer* /*buff*/, int /*replace*/)
{
    return 0;
}

int IBuffCarrier::RemoveBuff(int /*type*/)
{
    return 0;
}

int IBuffCarrier::RemoveBuffObject(CBuffer* /*buff*/)
{
    return 0;
}

bool IBuffCarrier::DetachBuff(CBuffer* /*buff*/)
{
    return false;
}

CBuffer* IBuffCarrier::GetBuff(int /*type*/) const
{
    return nullptr;
}

bool IBuffCarrier::CarriesBuff(int /*type*/) const
{
    return false;
}

void IBuffCarrier::SetAttachmentsVisible(bool /*visible*/) {}

void IBuffCarrier::ChangeMorale(int /*n*/) {}

void IBuffCarrier::ShowSkillText(int /*skillId*/) {}

void IBuffCarrier::LogBattleMessage(int /*textId*/, int /*extraText*/) {}

void IBuffCarrier::TakeDamage(CMapSprite* /*attacker*/, int /*amount*/, int /*hitKind*/) {}

bool IBuffCarrier::IsDefeated() const
{
    return false;
}

bool IBuffCarrier::IsImmuneToControl() const
{
    return false;
}

void IBuffCarrier::SetAnimationAction(int /*id*/) {}

void IBuffCarrier::PlayGeneralVoice(int /*voice*/) {}

void IBuffCarrier::ShowSpeechBubble(int /*textId*/) {}
