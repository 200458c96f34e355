/*
 * Owns the sprites of a battlefield and hands them out in the order they were added. The FindNext
 * methods pass over sprites marked as acted until ResetActed clears the marks. Sprites taken off
 * the field move to m_removed and are deleted with the manager, so pointers to them held elsewhere
 * stay good until then.
 */
#include "autobattle/CSpriteManager.h"

#include "autobattle/CSprite.h"

#include <algorithm>

namespace kiwa::mebattle {

CSpriteManager::~CSpriteManager()
{
    for (CSprite* sprite : m_removed)
        delete sprite;
    for (CSprite* sprite : m_live)
        delete sprite;
}

void CSpriteManager::Add(CSprite* sprite)
{
    // Duplicates are not looked for: add a sprite once, as the destructor deletes every entry.
    if (sprite)
        m_live.push_back(sprite);
}

CSprite* CSpriteManager::FindNextUnit(int camp) const
{
    for (CSprite* sprite : m_live)
        if (sprite->camp() == camp && sprite->kind() != CSprite::kWeaponKind && !sprite->hasActed())
            return sprite;
    return nullptr;
}

CSprite* CSpriteManager::FindNextWeapon(int camp) const
{
    for (CSprite* sprite : m_live)
        if (sprite->camp() == camp && sprite->kind() == CSprite::kWeaponKind && !sprite->hasActed())
            return sprite;
    return nullptr;
}

int CSpriteManager::SweepDead()
{
    int leaderFell = 0;
    // Compacts in place: keep never runs ahead of the reading position, so only entries already
    // read are overwritten and the survivors stay in order.
    auto keep = m_live.begin();
    for (CSprite* sprite : m_live) {
        if (sprite->kind() != CSprite::kWeaponKind && sprite->isDead()) {
            // A fallen commander who came as a reinforcement does not count as the leader.
            if (sprite->isCommander() && !sprite->isReinforcement())
                leaderFell = 1;
            m_removed.push_back(sprite);
        } else {
            *keep++ = sprite;
        }
    }
    m_live.erase(keep, m_live.end());
    return leaderFell;
}

void CSpriteManager::RemoveReinforcements(int side)
{
    // The side flag runs opposite to the camp number: side 0 removes from camp 1.
    const int camp = side != 0 ? 0 : 1;
    auto keep = m_live.begin();
    for (CSprite* sprite : m_live) {
        if (sprite->camp() == camp && sprite->isReinforcement())
            m_removed.push_back(sprite);
        else
            *keep++ = sprite;
    }
    m_live.erase(keep, m_live.end());
}

void CSpriteManager::ResetActed()
{
    for (CSprite* sprite : m_live)
        sprite->setActed(0);
}

void CSpriteManager::Update(float dt)
{
    for (CSprite* sprite : m_live)
        sprite->Update(dt);
}

void CSpriteManager::RefreshCounts()
{
    for (CSprite* sprite : m_live)
        sprite->RefreshCount();
}

void CSpriteManager::DrawingOrder(std::vector<CSprite*>& out) const
{
    out.assign(m_live.begin(), m_live.end());
    std::stable_sort(out.begin(), out.end(), [](const CSprite* a, const CSprite* b) { return a->row() < b->row(); });
}

void CSpriteManager::Draw(CEffectMaterial* material)
{
    // Sorts a copy, because m_live must keep the acting order; m_order is a member so its storage
    // is reused between draws.
    DrawingOrder(m_order);
    for (CSprite* sprite : m_order)
        sprite->Draw(material);
}

} // namespace kiwa::mebattle
