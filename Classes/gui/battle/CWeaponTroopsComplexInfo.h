#pragma once

// The weapon panel of the battle screen: the reduced troop panel of a siege weapon under the mouse.

#include "gui/battle/CTroopsComplexInfo.h"

class CWeaponTroopsComplexInfo : public CTroopsComplexInfo {
public:
    ~CWeaponTroopsComplexInfo() override = default;
    void Init() override;
    void Release() override {}
    void ShowTile(const CMapTile* tile) override;
    // The five values as shown: value1..value5.
    static std::array<int, 5> WeaponValues(const CMapSprite& unit);
};
