/*
 * Step is called with the frame time and resumes at m_phase, returning 0 while work remains and
 * kDone at the end. StartNext links a unit and enters Running; AfterTurn closes the turn and then
 * either starts the next unit or enters Wave, by way of Illustration when the subclass asks for
 * it. A finished wave leads back to StartNext. The unit list is searched afresh for every turn, so
 * m_done is what stops a unit left unmarked from being picked twice.
 */
#include "ai/battle/AiUnitWalk.h"

#include "ai/battle/CBattleAIManager.h"
#include "common/IllustrationManager.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/CMapLayer.h"
#include "map/action/CAOEMoraleAction.h"

#include <algorithm>

namespace {

constexpr int kFallIllustration = 54;

} // namespace

int BattleCommandKind(const CMapSprite& unit, bool appointOrder)
{
    if (unit.HasBuff(kBuffEscape))
        return kCommandEscape;
    // Decides only the case of a unit carrying both buffs: with appointOrder it gets
    // kCommandDeceived, without it kCommandFrantic.
    const int second = appointOrder ? kBuffDupe : kBuffFrantic;
    const int third = appointOrder ? kBuffFrantic : kBuffDupe;
    if (unit.HasBuff(second))
        return second == kBuffFrantic ? kCommandFrantic : kCommandDeceived;
    if (unit.HasBuff(third))
        return third == kBuffFrantic ? kCommandFrantic : kCommandDeceived;
    if (unit.HasBuff(kBuffChaos))
        return kCommandChaos;
    if (unit.HasBuff(kBuffProvocation))
        return kCommandProvoked;
    if (unit.HasBuff(kBuffGrounded) || unit.HasBuff(kBuffLinkGrounded) || unit.HasBuff(kBuffBuilding))
        return kCommandPinned;
    // Tested before infighting, so a unit with both buffs gets kCommandNormal.
    if (unit.HasBuff(kBuffAppoint))
        return kCommandNormal;
    return unit.HasBuff(kBuffInfighting) ? kCommandInfighting : kCommandNormal;
}

CAiUnitWalk::CAiUnitWalk(CBattleAIManager& manager, bool appointOrder)
    : m_manager(manager), m_appointOrder(appointOrder)
{
}

CAiUnitWalk::~CAiUnitWalk() = default;

CMapSprite* CAiUnitWalk::NextUnit(CMapLayer& layer) const
{
    for (CMapSprite* unit : layer.UnitSprites())
        if (!unit->m_acted && unit->m_tile && Takes(*unit) &&
            std::find(m_done.begin(), m_done.end(), unit->m_serial) == m_done.end())
            return unit;
    return nullptr;
}

void CAiUnitWalk::Announce(const CMapLayer&, const CMapSprite& unit) const
{
    CBattleFieldMessageManager::getInstance()->LogUnitTurn(&unit);
}

int CAiUnitWalk::Step(CMapLayer* layer, float dt)
{
    if (layer == nullptr)
        return kDone;
    switch (m_phase) {
    case EPhase::NextUnit:
        return StartNext(*layer);
    case EPhase::Running: {
        if (m_manager.RunUnitAI(m_unit.Get(), m_kind, dt) != kDone)
            return 0;
        return AfterTurn(*layer);
    }
    case EPhase::Illustration: {
        CIllustrationManager* illustrations = CIllustrationManager::getInstance();
        if (!illustrations->isIllustrationDone())
            return 0;
        illustrations->clearTextCallback();
        StartWave(*layer);
        return 0;
    }
    case EPhase::Wave:
        if (m_wave && m_wave->Step(layer, dt) != kDone)
            return 0;
        m_wave.reset();
        m_phase = EPhase::NextUnit;
        return StartNext(*layer);
    }
    return kDone;
}

int CAiUnitWalk::StartNext(CMapLayer& layer)
{
    // Between turns the fallen leave the field; a battle decided by them ends the phase.
    if (m_anyRun) {
        // Also reached after the last unit's turn, since it comes before the search that finds
        // nobody left. It is skipped before the first turn.
        layer.RemoveDefeatedUnits();
        if (layer.IsDecisiveLoss())
            return kDone;
    }
    CMapSprite* next = NextUnit(layer);
    if (next == nullptr)
        return kDone;
    m_anyRun = true;
    m_unit.Link(next);
    layer.SetSelectedUnit(next);
    Announce(layer, *next);
    m_kind = BattleCommandKind(*next, m_appointOrder);
    m_phase = EPhase::Running;
    return 0;
}

int CAiUnitWalk::AfterTurn(CMapLayer& layer)
{
    // Both sources are read before the link is cleared, as clearing it first would lose the
    // fallback. With neither set, nothing is marked and the walk goes on.
    CMapSprite* unit = m_manager.LastUnit() ? m_manager.LastUnit() : m_unit.Get();
    m_unit.Link(nullptr);
    if (unit) {
        battleRoundParts()->StopMoveSounds(*unit);
        // Recorded before Finish, so that an override can call ForgetDone to allow another turn;
        // the other order would add the serial back.
        m_done.push_back(unit->m_serial);
        Finish(*unit);
    }
    if (layer.m_corps[0] && layer.m_corps[1])
        layer.RefreshInfoPanel();
    m_phase = EPhase::NextUnit;
    // The unit started here first runs on the next Step.
    if (!layer.m_unitFallen || layer.m_type55Removed)
        return StartNext(layer);
    if (IllustratesBlow()) {
        layer.InstallIllustrationWriter();
        CIllustrationManager::getInstance()->showIllustration(kFallIllustration);
        m_phase = EPhase::Illustration;
        return 0;
    }
    StartWave(layer);
    return 0;
}

void CAiUnitWalk::StartWave(CMapLayer& layer)
{
    // A value of 1 is passed as 0, while 2 and above go through unchanged.
    const int count = layer.m_skill131Value;
    m_wave =
        std::make_unique<CAOEMoraleAction>(CAOEMoraleAction::EMode::Run, layer.m_lastFallenSide, count < 2 ? 0 : count);
    m_wave->BindLayer();
    m_phase = EPhase::Wave;
    layer.m_titleText.clear();
}

void CAiUnitWalk::Finish(CMapSprite& unit)
{
    battleRoundParts()->MarkActed(unit);
}

void CAiUnitWalk::ForgetDone(const CMapSprite& unit)
{
    // A serial that is not in the list leaves it as it is.
    m_done.erase(std::remove(m_done.begin(), m_done.end(), unit.m_serial), m_done.end());
}
