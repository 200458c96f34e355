#pragma once

// Small readers of a unit's member and of the layer, shared by the formula files; each reads a missing
// member, general or layer as zero (a setting factor as 1).

#include "map/BattleMapCore.h"
#include "map/CMapTile.h"

inline int Soldiers(const CMapSprite* unit)
{
    return unit && unit->m_member ? unit->m_member->getSoldiers() : 0;
}

inline float MainEffect(const CMapSprite* unit, int kind)
{
    return unit && unit->m_member ? unit->m_member->MainEquipmentEffect(kind) : 0.0f;
}

inline int BestAbility(const CMapSprite* unit, int index)
{
    return unit && unit->m_member ? unit->m_member->getBestAbility(index) : 0;
}

inline int MainAbility(const CMapSprite* unit, int index)
{
    return unit && unit->m_member ? unit->m_member->MainAbility(index) : 0;
}

inline int MainGeneralId(const CMapSprite* unit)
{
    return unit && unit->m_member ? unit->m_member->MainGeneralId() : 0;
}

inline bool IsPlayerCampUnit(const CMapSprite* unit)
{
    return unit && unit->m_member && unit->m_member->HasCamp() && unit->m_member->IsPlayerCamp();
}

inline float LayerSettingFactor(int kind, int forPlayer)
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    return layer ? layer->SettingFactor(kind, forPlayer) : 1.0f;
}

inline int LayerWeather()
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    return layer ? layer->CurrentWeather() : 0;
}

inline bool IsFightingClass(int armyClass)
{
    return armyClass >= 1 && armyClass <= 4;
}

inline bool IsSiegeBreakerType(int type) // 37 and 41..44 fight walls, not soldiers
{
    return type == 37 || (type >= 41 && type <= 44);
}
