#pragma once

#include "horserace/HRRaceObjects.h"

#include "math/Vec2.h"

#include <vector>

class CHRAvatarBase;
class CHorseRacePlayer;

// The track obstacles of one race. Created on first use; the race deletes it with itself.
class CHRAvatarManager : public HRRaceSingleton<CHRAvatarManager> {
public:
    virtual ~CHRAvatarManager();

    // An obstacle of kind 0 soldier, 1 nail or 2 rope at point, armed against target; its id.
    int AddAvatar(CHorseRacePlayer* caster, CHorseRacePlayer* target, const cocos2d::Vec2& point, int kind);
    // Steps every obstacle; the ones that struck go.
    virtual void Update(float dt);

    const std::vector<CHRAvatarBase*>& avatars() const { return m_avatars; }

private:
    friend class HRRaceSingleton<CHRAvatarManager>;
    CHRAvatarManager() = default;

    std::vector<CHRAvatarBase*> m_avatars;
};
