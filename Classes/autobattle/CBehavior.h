#pragma once

#include "autobattle/CSprite.h"

#include <cstdint>

namespace kiwa::mebattle {

class CAnimatedAutoBattleFiled;
class CGridMap;
class CSpriteManager;

// One sprite's turn on the field, a machine stepped each frame on the game clock; each turn also has an
// instant form for a round nobody watches.
class CBehavior {
public:
    static constexpr int kRunning = 0;
    static constexpr int kDone = 3;

    explicit CBehavior(CAnimatedAutoBattleFiled* field);
    virtual ~CBehavior() = default;
    CBehavior(const CBehavior&) = delete;
    CBehavior& operator=(const CBehavior&) = delete;

    virtual int Step(float dt) = 0;

    int state() const { return m_state; }
    CSprite* actor() const { return m_actor; }
    CSprite* target() const { return m_target; }

protected:
    // Acted, unlit, the dead swept off; a fallen first commander ends the battle.
    void finish();

    int m_state = 0;
    std::int64_t m_deadline = 0;
    CAnimatedAutoBattleFiled* m_field = nullptr;
    CSpriteManager* m_sprites = nullptr;
    CSprite* m_actor = nullptr;
    CSprite* m_target = nullptr;
};

class CSpriteBehavior : public CBehavior {
public:
    explicit CSpriteBehavior(CAnimatedAutoBattleFiled* field);

    void Begin(CSprite* sprite);
    int Step(float dt) override;
    void Resolve();

    CSprite* FindTargetInRange() const;
    CSprite* FindPathToNearestEnemy();
    void TrimPath();
    // 1 when a blow or skill was dealt, 0 without a target.
    int Attack(int instant);
    static int Distance(const CSprite& a, const CSprite& b);

    const TGridPath& path() const { return m_path; }
    // The skill the last attack dealt (after its success roll).
    int lastSkill() const { return m_lastSkill; }

private:
    CSprite* searchPaths();
    void addAttackEffects(int skill);

    CGridMap* m_grid = nullptr;
    TGridPath m_path;
    int m_lastSkill = 0;
};

class CWeaponBehavior : public CBehavior {
public:
    explicit CWeaponBehavior(CAnimatedAutoBattleFiled* field);

    void Begin(CSprite* weapon);
    int Step(float dt) override;
    void Resolve();

    CSprite* PickTarget() const;
    // 1 when a shot was fired, 0 without a target.
    int Shoot(int instant);

    int impactKind() const { return m_impact; }

private:
    int m_impact = 3;
    int m_instant = 0;
};

} // namespace kiwa::mebattle
