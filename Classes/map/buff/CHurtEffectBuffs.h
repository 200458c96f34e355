#pragma once

// The marks nine special skills leave on units (types 22 to 30): they change what a unit deals or takes, or
// heal it each round. The marks only carry their type, duration and picture; the battle formulas and the
// round upkeep ask for the types and read the skills' parameters. A second mark of a type replaces the first.

#include "map/BattleMapCore.h"

// The family's common part: rounds from the skill's KeepDay, the picture kept over the carrier.
class CHurtMarkBuff : public CBuffer {
public:
    CHurtMarkBuff(int type, CTileManager* tiles, int skillId, const char* file, CMapSprite* source = nullptr);
    int Attach(CMapSprite* unit);
    bool OnRoundEnd() override;
    bool Update(float dt) override;

protected:
    const char* m_file;
    float m_lift = 0.0f;
};

// Type 22, skill 58: the damage the carrier takes is scaled.
class CHurtEffect1Buff : public CHurtMarkBuff {
public:
    explicit CHurtEffect1Buff(CTileManager* tiles) : CHurtMarkBuff(22, tiles, 58, "effect_hurtdebuff.txt") {}
};

// Type 23, skill 59: the carrier deals no damage, counter blows included.
class CHurtEffect2Buff : public CHurtMarkBuff {
public:
    explicit CHurtEffect2Buff(CTileManager* tiles) : CHurtMarkBuff(23, tiles, 59, "effect_attdebuff.txt") {}
};

// Type 24, skill 63 or 137: the carrier takes no damage from ordinary attacks, nor counter damage. Skill 137
// from a source wearing two pieces of item set 30 lasts longer by the set's bonus.
class CHurtEffect3Buff : public CHurtMarkBuff {
public:
    CHurtEffect3Buff(CTileManager* tiles, CMapSprite* source, int skillId);
};

// Type 25, skill 69: the damage the carrier deals is scaled.
class CHurtEffect4Buff : public CHurtMarkBuff {
public:
    explicit CHurtEffect4Buff(CTileManager* tiles) : CHurtMarkBuff(25, tiles, 69, "effect_attbuff.txt") {}
};

// Type 26, skill 8 or 66: only shown. Attach takes the skill's rounds; Attach2 keeps 10000.
class CHurtEffect5Buff : public CHurtMarkBuff {
public:
    explicit CHurtEffect5Buff(CTileManager* tiles);
    int Attach(CMapSprite* unit, int skillId);
    int Attach2(CMapSprite* unit);
};

// Type 27, skill 90: a bonus factor of the carrier's final attack value.
class CHurtEffect6Buff : public CHurtMarkBuff {
public:
    explicit CHurtEffect6Buff(CTileManager* tiles) : CHurtMarkBuff(27, tiles, 90, "effect_attdebuff.txt") {}
};

// Type 28, skill 97 (also 166 to 168): the damage the carrier takes is scaled; an abnormal status.
class CHurtEffect7Buff : public CHurtMarkBuff {
public:
    explicit CHurtEffect7Buff(CTileManager* tiles) : CHurtMarkBuff(28, tiles, 97, "effect_hurtdebuff.txt") {}
    int IsAbnormal() const override { return 1; }
};

// Type 29, skill 102 (also 175 to 177): the carrier joins its side's joint attacks. No picture.
class CHurtEffect8Buff : public CHurtMarkBuff {
public:
    explicit CHurtEffect8Buff(CTileManager* tiles) : CHurtMarkBuff(29, tiles, 102, nullptr) {}
    // rounds 0 keeps the skill's KeepDay.
    int Attach(CMapSprite* unit, int rounds);
    int Attach2(CMapSprite* unit) { return CHurtMarkBuff::Attach(unit); }
};

// Type 30, skill 113: the carrier's army gains soldiers at every round's upkeep.
class CHurtEffect9Buff : public CHurtMarkBuff {
public:
    explicit CHurtEffect9Buff(CTileManager* tiles) : CHurtMarkBuff(30, tiles, 113, "effect_revertbuff.txt") {}
};
