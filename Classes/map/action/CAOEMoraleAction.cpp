/*
 * Changes the morale of many units in one step and then holds the round until a pause has run out.
 * Step passes the stored side and value to Run or Cheer, whose first call does all the changes and
 * sets m_step to 2. Later calls end in Wait, which puts m_step back to 0 when it answers done, so
 * one more Step would apply the change again.
 */
#include "map/action/CAOEMoraleAction.h"
#include "map/BattlePacing.h"

#include "common/GlobalNode.h"
#include "map/BattleEffects.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/CMapLayer.h"

namespace {

constexpr int kWaveMs = 1500;
constexpr int kAnimationEncourage = 4;
constexpr int kArmyTypeUncheered = 51;

bool takesWave(const CMapSprite& unit)
{
    return unit.m_armyClass >= 1 && unit.m_armyClass <= 3 && unit.m_armyType != kArmyTypeUncheered;
}

void cheerUnit(CMapSprite& unit, int gain)
{
    PlayTileEffect(unit.m_tile, "effect_valuable.txt", &unit);
    unit.SetAnimationAction(kAnimationEncourage);
    unit.ChangeMorale(gain);
    CBattleFieldMessageManager::getInstance()->LogMoraleGain(&unit, gain);
}

} // namespace

void ClearMoraleEvent(CMapLayer& layer)
{
    // Run calls this after the morale changes. Counts left standing would make a later event close
    // with losses already paid for.
    layer.m_unitFallen = 0;
    layer.m_fallenCount = {};
    layer.m_skill131Value = 0;
    layer.m_roundWords.thunderLoss = 0;
    layer.m_roundWords.strikeLoss = 0;
}

void CAOEMoraleAction::BindLayer()
{
    m_layer = CMapLayer::GetCurrent();
}

int CAOEMoraleAction::Step(CMapLayer* layer, float)
{
    return m_mode == EMode::Run ? Run(layer, m_side, m_value) : Cheer(layer, m_side, m_value);
}

int CAOEMoraleAction::Run(CMapLayer* layer, int side, int count)
{
    // Tested before the layer, so a pause already begun runs to its end. It also keeps the morale
    // from changing on every frame.
    if (m_step != 0)
        return Wait();
    if (layer == nullptr)
        return kDone;
    // The list is walked as it stood: a unit that flees at no morale is not taken off here.
    const std::vector<CMapSprite*> units = layer->UnitSprites();
    for (CMapSprite* unit : units) {
        if (!takesWave(*unit))
            continue;
        // With a count of 2 the struck side gets -6 and the others +6; with 20 it is -60 against
        // +3.
        if (unit->m_side == side)
            unit->ChangeMorale(LossFor(count));
        else
            cheerUnit(*unit, GainFor(count));
    }
    ClearMoraleEvent(*layer);
    m_step = 2;
    m_wakeTime = BattlePauseEnd(kWaveMs);
    return 0;
}

int CAOEMoraleAction::Cheer(CMapLayer* layer, int side, int amount)
{
    if (m_step != 0)
        return Wait();
    if (layer == nullptr)
        return kDone;
    const std::vector<CMapSprite*> units = layer->UnitSprites();
    for (CMapSprite* unit : units)
        if (unit->m_side == side && unit->m_allyGroup == -1 && unit->m_armyClass >= 1 && unit->m_armyClass <= 3)
            cheerUnit(*unit, amount);
    m_step = 2;
    m_wakeTime = BattlePauseEnd(kWaveMs);
    return 0;
}

int CAOEMoraleAction::Wait()
{
    if (m_step == 2 && elapsedMilliseconds() < m_wakeTime)
        return 0;
    m_step = 0;
    return kDone;
}
