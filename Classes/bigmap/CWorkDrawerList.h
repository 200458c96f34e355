#pragma once

#include <map>
#include <memory>
#include <vector>

class CBattleWorkGeneralDrawer;
class CBigMapShader;
class CWork;

// Each frame, the works the big map shows bound to drawers in the order of the general slots and sorted for
// drawing by a key (ties in insertion order); the marches of the frame, for the minimap.
class CWorkDrawerList {
public:
    static CWorkDrawerList* getInstance();

    void rebuild(float dt);
    void draw(CBigMapShader* shader) const;
    void clear();

    const std::vector<CWork*>& marches() const { return m_marches; }
    int drawnCount() const { return static_cast<int>(m_drawMap.size()); }
    // The march drawers handed out this frame, in scan order.
    const std::vector<std::unique_ptr<CBattleWorkGeneralDrawer>>& marchDrawers() const { return m_marchDrawers; }
    int marchDrawersInUse() const { return m_marchInUse; }

private:
    CWorkDrawerList() = default;
    CBattleWorkGeneralDrawer* acquireMarchDrawer();

    std::vector<CWork*> m_marches;
    std::multimap<float, CBattleWorkGeneralDrawer*> m_drawMap;
    std::vector<std::unique_ptr<CBattleWorkGeneralDrawer>> m_marchDrawers;
    int m_marchInUse = 0;
};
