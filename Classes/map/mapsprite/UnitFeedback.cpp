/*
 * Carries out the default feedback of battle units by passing each request to the log, effect,
 * gate, minimap, voice or sound service that handles it, and keeps the replaceable feedback and
 * unit world objects. For both objects a null pointer stands for the built-in default, so the
 * getters choose at each call and a setter can hand back null to mean that the default was in use.
 * The setters store plain pointers and delete nothing: whoever installs an object keeps it alive
 * until it is replaced. Requests that find no battle layer, gate or minimap are dropped quietly.
 */
#include "map/mapsprite/UnitFeedback.h"

#include "general/CGeneralManager.h"
#include "map/BattleMapCore.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/BattleEffects.h"
#include "map/CBattleMap.h"
#include "map/CImpactEffects.h"
#include "map/CMapEffectSprite.h"
#include "map/IBattleLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/mapsprite/UnitPresentation.h"
#include "map/mapsprite/UnitWorld.h"
#include "weather/WeatherServices.h"

namespace {

IUnitFeedback s_defaultFeedback;
IUnitFeedback* s_feedback = nullptr;
IBattleUnitWorld s_defaultWorld;
IBattleUnitWorld* s_world = nullptr;

// Passing the returned value back to the same setter restores the earlier state, null included,
// which lets replacements be nested.
template <typename T> T* swapIn(T*& slot, T* value)
{
    T* previous = slot;
    slot = value;
    return previous;
}

} // namespace

IUnitFeedback* unitFeedback()
{
    return s_feedback ? s_feedback : &s_defaultFeedback;
}

IUnitFeedback* setUnitFeedback(IUnitFeedback* feedback)
{
    return swapIn(s_feedback, feedback);
}

IBattleUnitWorld* battleUnitWorld()
{
    return s_world ? s_world : &s_defaultWorld;
}

IBattleUnitWorld* setBattleUnitWorld(IBattleUnitWorld* world)
{
    return swapIn(s_world, world);
}

// The battle log writes each line by its message; the text ids are the messages' own.
void IUnitFeedback::Log(int textId, const CMapSprite* unit, const CMapSprite* other, int amount, int extraText)
{
    CBattleFieldMessageManager* log = CBattleFieldMessageManager::getInstance();
    // For ids 664 and 670 the amount is a general's id and not a quantity; only those two cases
    // use this pointer, and it is null when the amount is 0 or less.
    const CGeneral* general = amount > 0 ? CGeneralManager::getInstance()->getGeneral(amount) : nullptr;
    switch (textId) {
    case 642:
        log->LogTroopLoss(unit, amount);
        return;
    case 660:
        log->LogRaidLoss(unit, amount);
        return;
    case 680:
        log->LogWaterLoss(unit, amount);
        return;
    case 661:
    case 662:
        // The two ids share one message and differ in the flag alone: 662 passes true, 661 false.
        log->LogDamage(unit, textId == 662, false, amount);
        return;
    case 645:
        log->LogMoraleChange(unit, amount);
        return;
    case 644:
        log->LogMoraleGain(unit, amount);
        return;
    case 656:
        log->LogBoatFire(unit);
        return;
    case 654:
        log->LogTrapSprung(unit, extraText - 729);
        // The trap's text id becomes an index counted from 729: 731 gives 2.
        return;
    case 655:
        log->LogTrapEntered(unit, extraText - 729);
        return;
    case 657:
        // The unit is the machine here, and its army type is read, so a null one writes nothing;
        // the other unit is passed on first.
        if (unit)
            log->LogWeaponManned(other, unit->m_armyType - 37);
        return;
    case 664:
        log->LogGeneralCaptured(general);
        return;
    case 670:
        log->LogUnitLeaderless(general);
        return;
    case 9805:
        log->LogAmbush(unit, other);
        return;
    case 9806:
        log->LogRaid(unit, other);
        return;
    case 641:
        // Only this further text makes 641 a tile hazard; with any other it leaves the switch and
        // is written as a general line.
        if (extraText == 3040) {
            log->LogTileHazard(unit);
            return;
        }
        break;
    default:
        break;
    }
    // Ids without a message of their own end here. The line carries just the unit and the text id;
    // the other unit, the amount and the further text are dropped.
    if (unit)
        unitPresentation()->LogLine(*unit, textId);
}

void IUnitFeedback::FloatNumber(const CMapSprite& unit, int value, int mode, int, float, float)
{
    FloatNumberOver(&unit, value, mode);
}

void IUnitFeedback::PlayEffect(const char* file, CMapTile* tile, CMapSprite* owner, int actionId)
{
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr || file == nullptr || tile == nullptr)
        return;
    // Action id 0 is a plain tile effect; any other id needs a sprite from the pool, and nothing
    // is shown when the pool gives none.
    if (actionId == 0) {
        PlayTileEffect(tile, file, owner);
        return;
    }
    if (CBomoEffect* effect = CMapObjectPool::getInstance()->acquireBomoEffect()) {
        effect->ShowOnTileAs(tile, file, actionId, 0);
        layer->AddEffectSprite(effect, owner);
    }
}

void IUnitFeedback::TargetMarker(CMapSprite& unit, int kind)
{
    if (kind > 0)
        unit.ShowTargetMarker(kind);
    else
        unit.HideTargetMarker();
}

namespace {

// Null when there is no battle layer or when the map's effect is not a city gate, so opening and
// closing do nothing on such maps.
CCityGateSpriteEffect* GateEffect()
{
    IBattleLayer* layer = CurrentBattleLayer();
    return layer ? dynamic_cast<CCityGateSpriteEffect*>(layer->MapEffect()) : nullptr;
}

} // namespace

void IUnitFeedback::OpenGate()
{
    if (CCityGateSpriteEffect* gate = GateEffect())
        gate->Open();
}

void IUnitFeedback::CloseGate()
{
    if (CCityGateSpriteEffect* gate = GateEffect())
        gate->Close();
}

void IUnitFeedback::RefreshMinimap()
{
    if (CBattleMap* minimap = CBattleMap::current())
        minimap->MarkDirty();
}

void IUnitFeedback::Voice(int generalId, int voice)
{
    unitPresentation()->PlayVoice(generalId, voice);
}

void IUnitFeedback::StartMoveSound(CMapSprite& unit)
{
    unit.PlayMoveSound();
}

void IUnitFeedback::StopMoveSound(CMapSprite& unit)
{
    unit.StopMoveSound();
}

void IUnitFeedback::BattleSound(int sound, bool loop)
{
    // A negative id means no sound, so callers can pass one without testing it.
    if (sound >= 0)
        weatherSounds().playBattleSound(sound, loop);
}
