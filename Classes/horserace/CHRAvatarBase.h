#pragma once

#include "math/Vec2.h"

class CHorseRacePlayer;

namespace cocos2d {
class Sprite;
}

// The obstacle kinds a skill may leave on the track.
enum EHRAvatarKind { kAvatarSoldier = 0, kAvatarNail = 1, kAvatarRope = 2 };

// An obstacle on the track, armed against one target rider: it strikes when he rides past it.
class CHRAvatarBase {
public:
    CHRAvatarBase(CHorseRacePlayer* caster, CHorseRacePlayer* target, const cocos2d::Vec2& point, int kind);
    // Takes the sprite off the track.
    virtual ~CHRAvatarBase();
    CHRAvatarBase(const CHRAvatarBase&) = delete;
    CHRAvatarBase& operator=(const CHRAvatarBase&) = delete;

    // Puts the sprite on the track and arms the obstacle unless the target is already past it.
    virtual void Start();
    // 0 once it has struck and must go.
    virtual int Update(float dt);
    // The kind's result on an undefended target.
    virtual void Trigger();

    int getId() const { return m_id; }
    int getKind() const { return m_kind; }
    const cocos2d::Vec2& getPosition() const { return m_position; }
    int isArmed() const { return m_armed; }
    cocos2d::Sprite* getSprite() const { return m_sprite; }

private:
    int m_id;
    cocos2d::Sprite* m_sprite = nullptr;
    int m_kind;
    cocos2d::Vec2 m_position;
    CHorseRacePlayer* m_caster;
    CHorseRacePlayer* m_target;
    float m_lastDistance = 0.0f;
    int m_armed = 1;
};

// "soldier", "nail" or "rope"; kinds outside 0..2 read as the soldier.
const char* avatarKindName(int kind);
