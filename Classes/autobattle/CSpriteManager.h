#pragma once

#include <memory>
#include <vector>

class CEffectMaterial;

namespace kiwa::mebattle {

class CSprite;

// The field's sprites: the live ones in the order of acting, and those gone (dead or left as reinforcements),
// kept neither updated nor drawn until the field goes.
class CSpriteManager {
public:
    CSpriteManager() = default;
    ~CSpriteManager();
    CSpriteManager(const CSpriteManager&) = delete;
    CSpriteManager& operator=(const CSpriteManager&) = delete;

    // Takes the sprite.
    void Add(CSprite* sprite);
    // The first live unit (respectively weapon) of the camp that has not acted; null when none.
    CSprite* FindNextUnit(int camp) const;
    CSprite* FindNextWeapon(int camp) const;
    // Takes the dead units off the field; 1 when one of them led his side from the start.
    int SweepDead();
    // Side 0 sends home the defender's reinforcements, any other side the attacker's.
    void RemoveReinforcements(int side);
    void ResetActed();
    void Update(float dt);
    void RefreshCounts();
    void Draw(CEffectMaterial* material);
    // The live sprites by row, top to bottom, equal rows in list order (weapons, row -1, first).
    void DrawingOrder(std::vector<CSprite*>& out) const;

    const std::vector<CSprite*>& live() const { return m_live; }
    const std::vector<CSprite*>& removed() const { return m_removed; }

private:
    std::vector<CSprite*> m_live;
    std::vector<CSprite*> m_removed;
    std::vector<CSprite*> m_order;
};

} // namespace kiwa::mebattle
