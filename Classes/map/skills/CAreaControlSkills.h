#pragma once

// The skills that strike the enemy side the moment they are used and leave control statuses behind: a fire
// field around the caster (136, 197), a water trap around the chosen tile (97, 166 to 168), an infighting
// strike on two drawn enemies (134, 193 to 195) and fear on every weaker enemy (132, 185 to 187).

#include "map/skills/CSpecialSkill.h"

#include <vector>

class CMapTile;

class CFireFieldSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
    // The caster's side may burn again and the enemies lose their exposure, but only where no other fire field
    // still holds them so.
    void Deactivate() override;

    // The burnable tiles of the diamond of five around the tile, row by row within each column.
    static std::vector<CMapTile*> CollectFireTiles(const CMapTile* centre);

private:
    bool OtherFieldHeldBy(const CMapSprite& unit) const;
    bool OtherFieldAgainst(const CMapSprite& unit) const;
};

class CWaterTrapSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;

private:
    void Flood(CMapTile& tile, double bonus);
};

class CInfightingStrikeSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
};

class CFearSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
};
