#pragma once

#include "bigmap/CBattleVersusPanel.h"
#include "bigmap/CGeneralSpriteDrawer.h"

class CWork;

// The shared frame list a march shows: the fight cloud when a valid camp's march is engaged, the fight boat
// on water (a transport too), the transport, the general on foot (-1) when returning or without units, or the
// army column by force size and speed in the player's red or the others' blue.
int marchFrameList(const CWork& work, bool playerCamp, bool validCamp, bool onWater = false);
// Whether the work stands on a cell of the road grid that crosses water.
bool isWorkOnWater(const CWork& work);

// A march (work 6) or transport (11) on the big map: its body by the chosen frame list, and unless it is
// fighting, the name plate with the general's name (hidden below information level 3), camp flag, icon and
// badge; the versus panel over a fight with an opponent, and the fight's mark on the minimap.
class CBattleWorkGeneralDrawer : public CGeneralSpriteDrawer {
public:
    CBattleWorkGeneralDrawer();
    ~CBattleWorkGeneralDrawer() override;

    void bindWork(CWork* work) override;
    void updateForWork(float dt) override;
    // The fight's animated mark on the minimap, kept up while the fight goes on, in view or not.
    void updateMiniMapMark(float dt);
    void releaseGeometry() override;
    void draw(CBigMapShader* shader) override;

    bool detailsShown() const { return m_detailsShown; }
    bool platesShown() const override { return m_detailsShown; }
    CBattleVersusPanel& versusPanel() { return m_versus; }

private:
    void updateVersusPanel(CWork& work);

    CEffectGeometry* m_mark = nullptr;
    CEffectTexture* m_markTexture = nullptr;
    float m_markClock = 0;
    CBattleVersusPanel m_versus;
    bool m_detailsShown = true;
};
