/*
 * Picks a fire file by boat type and plays it at the tile's centre, remembering the unit and type
 * until Reset.
 */
#include "map/CBoatFireEffect.h"

#include "map/CMapTile.h"

void CBoatFireEffect::Reset()
{
    CMapEffectSprite::Reset();
    m_boatType = 0;
    m_unit = nullptr;
}

const char* CBoatFireEffect::FireFile(int boatType)
{
    switch (boatType) {
    case 32:
    case kArmyTypeFireShip:
        return "boat_zougefire.txt";
    case 33:
        return "boat_mengchongfire.txt";
    case 34:
        return "boat_doujianfire.txt";
    case 35:
        return "boat_louchuanfire.txt";
    default:
        return nullptr;
    }
}

void CBoatFireEffect::ShowForBoat(const CMapTile* tile, CMapSprite* unit, int boatType)
{
    // Unit and type are recorded even when nothing plays, whether for want of a tile or of a fire
    // file.
    m_unit = unit;
    m_boatType = boatType;
    const char* file = FireFile(boatType);
    if (file && tile)
        Play(file, tile->centerX, tile->centerY, 0, 0);
}
