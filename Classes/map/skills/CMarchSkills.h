#pragma once

// The skills that hold a share of move points beside a second effect asked for while they last: army type 8
// only (82), the owner's march with the per-round assault and its attack bonus (98, 154 to 156), a share with
// the equipment's part (101, 172 to 174), one with the equipment's factor and the area attack (105, 147 to
// 149); and the city garrison's march (91), which
// moves every fighting unit of a side that holds the garrison banner in a battle at a city.

#include "map/skills/CMovePointSkills.h"

class CMarchSkill : public COwnMovePointSkill {
public:
    CMarchSkill(int id, CMapSprite* caster);
    void Activate() override;
    void Deactivate() override;

private:
    // The assault flag the attack-value formula reads, while the owner has an assault bonus.
    void SetAssaultFlag(CMapSprite& owner, int on) const;
};

class CGarrisonMarchSkill : public CSideMovePointSkill {
public:
    CGarrisonMarchSkill(int id, CMapSprite* caster);
    void Activate() override;
    void ReapplyModifier(CMapSprite* unit) override;
};
