/*
 * Fixes the duration and picture of the special skills' marks, then hands the attaching, countdown
 * and following to the shared buff helpers.
 */
#include "map/buff/CHurtEffectBuffs.h"

#include "general/CItemManager.h"
#include "map/buff/CControlBuffs.h"

namespace {

constexpr int kLongerMarkSkill = 137;
constexpr int kLongerMarkSet = 30;

} // namespace

// The skill id passes to CBuffer only along with a source; without one it gets 0, while the rounds
// still come from skillId.
CHurtMarkBuff::CHurtMarkBuff(int type, CTileManager* tiles, int skillId, const char* file, CMapSprite* source)
    : CBuffer(type, tiles, source, source ? skillId : 0), m_file(file)
{
    m_rounds = CMapSprite::SkillKeepDay(skillId);
}

int CHurtMarkBuff::Attach(CMapSprite* unit)
{
    return AttachTo(unit, m_file, 0, 0, 1);
}

bool CHurtMarkBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

bool CHurtMarkBuff::Update(float)
{
    return FollowOwner(*this, m_lift);
}

CHurtEffect3Buff::CHurtEffect3Buff(CTileManager* tiles, CMapSprite* source, int skillId)
    : CHurtMarkBuff(kBuffHurtImmune, tiles, skillId, "effect_hurtbuff.txt", source)
{
    // Set again because the base was given 0 when there is no source.
    m_skillId = skillId;
    m_lift = 32.0f;
    if (skillId == kLongerMarkSkill && source && source->m_setPieces[kLongerMarkSet] >= 2)
        if (const TItemSetInfo* set = CItemManager::getInstance()->findItemSet(kLongerMarkSet))
            m_rounds += set->effectValue[0];
}

CHurtEffect5Buff::CHurtEffect5Buff(CTileManager* tiles) : CHurtMarkBuff(26, tiles, 0, "effect_revertbuff.txt")
{
    m_rounds = 10000;
}

int CHurtEffect5Buff::Attach(CMapSprite* unit, int skillId)
{
    // Replaces the constructor's 10000 before attaching, since a refused buff is deleted and could
    // not be written to afterwards.
    m_rounds = CMapSprite::SkillKeepDay(skillId);
    return CHurtMarkBuff::Attach(unit);
}

int CHurtEffect5Buff::Attach2(CMapSprite* unit)
{
    return CHurtMarkBuff::Attach(unit);
}

int CHurtEffect8Buff::Attach(CMapSprite* unit, int rounds)
{
    const int attached = CHurtMarkBuff::Attach(unit);
    // The rounds are touched only after a successful attach, because a refused mark no longer
    // exists.
    if (attached && rounds != 0)
        m_rounds = rounds;
    return attached;
}
