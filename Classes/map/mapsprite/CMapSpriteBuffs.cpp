// The buffs a unit carries: putting them on by the attach rule, taking them off, and the two buffs the unit
// gives itself (high morale and escape), with the morale change that decides the second.

#include "map/BattleEffects.h"
#include "map/BattleMapCore.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/CMapEffectSprite.h"
#include "map/CMapObjectPool.h"
#include "map/IBattleLayer.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CMarkerBuffs.h"
#include "map/mapsprite/UnitFeedback.h"
#include "map/mapsprite/UnitPresentation.h"

#include <algorithm>

namespace {

bool IsControlStatus(int type)
{
    return type == 9 || type == 12 || type == 13 || type == 15 || type == 20;
}

} // namespace

void CMapSprite::AddBuff(CBuffer* buff)
{
    if (buff == nullptr)
        return;
    buff->m_owner.Link(this);
    m_buffs.push_back(buff);
}

int CMapSprite::AddBuff(CBuffer* buff, int replace)
{
    if (buff == nullptr)
        return 0;
    const int type = buff->m_type;
    std::vector<CBuffer*> ended;
    if (IsControlStatus(type) || type == kBuffFrantic) {
        for (CBuffer* carried : m_buffs)
            if (carried != buff && (type == kBuffFrantic || IsControlStatus(carried->m_type)))
                ended.push_back(carried);
    }
    if (replace == 1) {
        const auto same = std::find_if(m_buffs.begin(), m_buffs.end(),
                                       [buff, type](const CBuffer* b) { return b != buff && b->m_type == type; });
        if (same != m_buffs.end())
            ended.push_back(*same);
    }
    for (CBuffer* old : ended)
        old->Deactivate();
    buff->m_owner.Link(this);
    if (std::find(m_buffs.begin(), m_buffs.end(), buff) == m_buffs.end())
        m_buffs.push_back(buff);
    if (IsCombatCategory(m_armyClass) && (type == kBuffChaos || type == kBuffFear))
        unitPresentation()->PlayVoice(MainGeneralId(), type == kBuffChaos ? 82 : 83);
    if (type == kBuffAppoint && m_side == kSideFirst)
        m_appointMark = 1;
    if (IMapLayerQueries* layer = CurrentMapLayer(); layer && !buff->m_layerOwned)
        layer->AddTileBuff(buff);
    return 1;
}

bool CMapSprite::DetachBuff(CBuffer* buff)
{
    const auto it = std::find(m_buffs.begin(), m_buffs.end(), buff);
    if (it == m_buffs.end())
        return false;
    m_buffs.erase(it);
    if (m_valuableBuff == buff)
        m_valuableBuff = nullptr;
    if (buff->m_type == kBuffAppoint)
        m_appointMark = 0;
    // No layer list holds it: the pool keeps it until the battle is torn down.
    if (!buff->m_layerOwned && !buff->m_inPool)
        CMapObjectPool::getInstance()->releaseBuff(buff);
    return true;
}

int CMapSprite::RemoveBuff(int type)
{
    CBuffer* buff = GetBuff(type);
    return buff ? RemoveBuffObject(buff) : 0;
}

int CMapSprite::RemoveBuffObject(CBuffer* buff)
{
    if (buff == nullptr || std::find(m_buffs.begin(), m_buffs.end(), buff) == m_buffs.end())
        return 0;
    if (buff->m_type == kBuffAppoint)
        m_appointMark = 0;
    if (buff->m_active)
        buff->Deactivate();
    else
        DetachBuff(buff);
    return 1;
}

CBuffer* CMapSprite::GetBuff(int type) const
{
    const auto it =
        std::find_if(m_buffs.begin(), m_buffs.end(), [type](const CBuffer* b) { return b->m_type == type; });
    return it == m_buffs.end() ? nullptr : *it;
}

bool CMapSprite::CarriesBuff(int type) const
{
    return GetBuff(type) != nullptr;
}

void CMapSprite::AddEscapeBuff()
{
    if (!HasBuff(kBuffEscape))
        (new CEscapeBuff(m_tileManager))->Attach(this);
}

void CMapSprite::SetAttachmentsVisible(bool visible)
{
    for (CBuffer* buff : m_buffs)
        buff->SetEffectVisible(visible);
    unitPresentation()->SetShadowVisible(*this, visible);
}

void CMapSprite::HandBuffsTo(CMapSprite& other)
{
    std::vector<CBuffer*> carried;
    carried.swap(m_buffs);
    for (CBuffer* buff : carried) {
        buff->m_owner.Link(&other);
        other.m_buffs.push_back(buff);
    }
    if (m_valuableBuff) {
        other.m_valuableBuff = m_valuableBuff;
        m_valuableBuff = nullptr;
    }
}

void CMapSprite::RefreshValuableBuff()
{
    if (m_member == nullptr)
        return;
    const int morale = m_member->getMorale();
    if (morale < 120 && m_valuableBuff) {
        CBuffer* held = m_valuableBuff;
        m_valuableBuff = nullptr;
        held->Deactivate();
    } else if (morale >= 120 && m_valuableBuff == nullptr) {
        auto* buff = new CValuableBuff(m_tileManager);
        if (buff->Attach(this))
            m_valuableBuff = buff;
    }
}

void CMapSprite::ChangeMorale(int n)
{
    if (m_member == nullptr || HasBuff(kBuffEscape) || (m_armyType >= 48 && m_armyType <= 57))
        return;
    if (n < 0 && (SideHasSpecialSkill(1) || SideHasSpecialSkill(10) || SideHasSpecialSkill(32)))
        return;
    // In fog the change is not shown, yet it happens.
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer && layer->CurrentWeather() != 2)
        FloatNumberOver(this, n, 2);
    // A unit with no morale left flees when it loses more, never when it is cheered (skills 1, 10 and 32,
    // the opening inspiration): a gain at 0 must not rout it.
    if (m_member->getMorale() == 0 && n <= 0)
        AddEscapeBuff();
    m_member->addMorale(n);
    // A loss logs itself. A gain is the caller's to tell, in its own words (the cheer, the inspiration, the
    // duel, the floor a skill raises to) or not at all (the side skills' +120 only fills a 0..120 morale): a
    // line here would repeat the caller's, or give the asked amount where the morale moved less.
    if (n < 0)
        CBattleFieldMessageManager::getInstance()->LogMoraleChange(this, n);
}

int CMapSprite::SkillTextMessage(int skillId)
{
    if (skillId >= 48 && skillId <= 62)
        return 9083;
    if ((skillId >= 63 && skillId <= 67) || skillId >= 206)
        return 0;
    return 641;
}

void CMapSprite::ShowSkillText(int skillId)
{
    if (IBattleLayer* layer = CurrentBattleLayer())
        layer->ShowUnitSkillText(this, skillId);
    CBattleFieldMessageManager* messages = CBattleFieldMessageManager::getInstance();
    const int message = SkillTextMessage(skillId);
    if (message == 9083)
        messages->LogSkillText(this, skillId);
    else if (skillId >= 121 && skillId <= 128)
        messages->LogSkillTextB(this, skillId + 18);
    else if (message != 0)
        messages->LogSkillUse(this, skillId);
}

void CMapSprite::LogBattleMessage(int textId, int extraText)
{
    unitFeedback()->Log(textId, this, nullptr, 0, extraText);
}
