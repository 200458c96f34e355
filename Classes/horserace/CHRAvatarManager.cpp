/*
 * Owns the obstacles of a race: AddAvatar makes and starts one, Update deletes those that have
 * struck, and the destructor deletes the rest.
 */
#include "horserace/CHRAvatarManager.h"

#include "horserace/CHRAvatarBase.h"

CHRAvatarManager::~CHRAvatarManager()
{
    for (CHRAvatarBase* avatar : m_avatars)
        delete avatar;
    m_avatars.clear();
}

int CHRAvatarManager::AddAvatar(CHorseRacePlayer* caster, CHorseRacePlayer* target, const cocos2d::Vec2& point,
                                int kind)
{
    auto* avatar = new CHRAvatarBase(caster, target, point, kind);
    avatar->Start();
    m_avatars.push_back(avatar);
    return avatar->getId();
}

void CHRAvatarManager::Update(float dt)
{
    // An obstacle's 0 becomes true here, which selects it for removal.
    removeEach(
        m_avatars, [dt](CHRAvatarBase* a) { return !a->Update(dt); }, [](CHRAvatarBase* a) { delete a; });
}
