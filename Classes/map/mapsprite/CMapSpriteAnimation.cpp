// Where a unit stands, which way it faces, which animation it plays and what follows when one ends.

#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "map/BattleMapCore.h"
#include "map/CBattleMap.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "map/mapsprite/UnitPresentation.h"

#include <cstdlib>

// Moves the unit to a tile at once. Without a tile the column and row still change, but m_x and
// m_y keep their old values.
void CMapSprite::SetTile(int column, int row)
{
    // Clears the old tile only if it names this unit, since another may hold it.
    if (m_tile && m_tile->unit == this)
        m_tile->unit = nullptr;
    m_column = column;
    m_row = row;
    m_tile = m_tileManager ? m_tileManager->GetTile(column, row) : nullptr;
    if (m_tile) {
        // A tile that is already held keeps its unit; this one takes the position without claiming
        // the tile.
        if (m_tile->unit == nullptr)
            m_tile->unit = this;
        m_x = m_tile->centerX;
        m_y = m_tile->centerY;
    }
    m_dirty = 1;
    if (CBattleMap* minimap = CBattleMap::current())
        minimap->MarkDirty();
}

void CMapSprite::FaceTile(int column, int row)
{
    SetDirection(DirectionToward(m_column, m_row, column, row));
}

void CMapSprite::SetDirection(int direction)
{
    if (direction == m_facing)
        return;
    m_facing = direction;
    if (m_animation < 0)
        return;
    // Frame counts are asked for per facing, so a turn restarts the running animation with the
    // count of the new direction.
    m_frameCount = unitPresentation()->Animation(*this, m_animation, m_facing).frames;
    m_animClock = 0;
    m_frameIndex = 0;
}

void CMapSprite::SetAnimationAction(int id)
{
    // The same animation goes on undisturbed unless the sprite resource has changed, because its
    // rate and frames must then be read again.
    if (m_animation >= 0 && m_animation == id && m_previousRes == m_spriteRes)
        return;
    const TUnitAnimation animation = unitPresentation()->Animation(*this, id, m_facing);
    m_animation = id;
    m_animBaseRate = animation.rate;
    m_frameCount = animation.frames;
    ApplyBattleSpeed();
    m_animClock = 0;
    m_frameIndex = 0;
    m_resumeAnimation = 0;
    m_dirty = 1;
}

void CMapSprite::PlayAnimationThen(int id, int resume)
{
    SetAnimationAction(id);
    // Must follow the call above, which resets the resume animation to 0 when it starts a new one.
    m_resumeAnimation = resume;
}

int CMapSprite::OnAnimationEnd()
{
    const int ended = m_animation;
    if (ended == 0 || ended == 1 || (ended >= 20 && ended <= 23))
        return 0;
    if (ended >= 2 && ended <= 5) {
        SetAnimationAction(HasBuff(kBuffVolley) ? 20 : 0);
        return 1;
    }
    if (ended == 6) {
        SetAnimationAction(0);
        return 1;
    }
    // Tested before the 8..19 range, which also contains 15: animation 7 passes into 15, and 15
    // then follows itself until something else is set.
    if (ended == 7 || ended == 15) {
        SetAnimationAction(15);
        m_resumeAnimation = 15;
        return 0;
    }
    if (ended >= 8 && ended <= 19) {
        // The argument is read before the call resets the field, so the stored animation starts
        // and the one after it is 0 again.
        SetAnimationAction(m_resumeAnimation);
        return 0;
    }
    return 1;
}

void CMapSprite::LoadSpriteRes(int onWater)
{
    m_previousRes = m_spriteRes;
    CArmyTypeManager* types = CArmyTypeManager::getInstance();
    IBattleLayer* layer = CurrentBattleLayer();
    // The move points come back from the army type; the battle's skills then add their shares again.
    const auto load = [this, types, layer](int armyType) {
        const CArmyType* type = types->getArmyType(armyType);
        if (type && unitPresentation()->LoadResource(*this, type->ResName.c_str()))
            m_spriteRes = armyType;
        if (type)
            m_movePoints = type->MovePoint;
        if (layer)
            layer->ReapplySkillModifiers(this);
        return type;
    };
    const int own = m_member && m_member->getArmyType() ? m_member->getArmyType()->Type : m_armyType;
    // 0 marks that nothing is loaded yet; only a successful load sets it.
    m_spriteRes = 0;
    if (m_armyClass >= 1 && m_armyClass <= 3) {
        if (onWater) {
            const int boat = m_member ? m_member->getBoatType() : 0;
            // A boat type outside 32..35, or no corps, falls back to boat 32.
            load(boat >= 32 && boat <= 35 ? boat : 32);
        } else {
            load(own);
            RemoveBuff(kBuffBoatFire);
        }
    }
    // Reached when the load above failed, and for classes outside 1..3, which use their own type
    // even on water.
    if (m_spriteRes == 0)
        load(own);
    // On the first load both fields become equal, so the check below does not restart the
    // animation.
    if (m_previousRes == 0)
        m_previousRes = m_spriteRes;
    if (m_spriteRes != m_previousRes)
        SetAnimationAction(0);
    m_onBoat = m_onWater = onWater ? 1 : 0;
}

void CMapSprite::ApplyBattleSpeed()
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    const int speed = layer ? layer->GetBattleSpeed() : 1;
    // Speed 1 keeps the unit's own pace; above it all units walk alike, 500 at speed 2. Both rates
    // start from base values, so repeated calls do not add up.
    m_walkSpeed = speed == 1 ? m_baseWalkSpeed : 250.0f * static_cast<float>(speed);
    m_animRate = m_animBaseRate * static_cast<float>(speed);
}

void CMapSprite::ApplySideTint()
{
    static const int kTints[4][3] = {{68, 115, 255}, {32, 219, 149}, {255, 60, 79}, {251, 221, 81}};
    const int* tint = nullptr;
    // Two rows for each side, the second for an ally group other than -1: side 1 with group 0
    // takes row 3.
    if (m_side == kSideFirst || m_side == kSideSecond)
        tint = kTints[m_side * 2 + (m_allyGroup == -1 ? 0 : 1)];
    // Scales 0..255 to 0..2, so 255 gives 2.0 and 68 about 0.53. Other sides get 0.
    for (int i = 0; i < 3; ++i)
        m_tint[i] = tint ? static_cast<float>(tint[i]) * 2.0f / 255.0f : 0.0f;
}
