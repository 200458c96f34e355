#pragma once

#include "bigmap/CBigMapSprite.h"
#include "bigmap/CMapTextLabel.h"
#include "gui/CNameFlag.h"

class CCamp;
class CEffectGeometry;
class CEffectTexture;
class CWork;

// The shared frame list a march shows: the army column by force size and speed in the player's red or the
// others' blue, the transport, the general on foot (-1) when returning or without units, or the fight cloud
// when a valid camp's march is engaged.
int marchFrameList(const CWork& work, bool playerCamp, bool validCamp);

// A march (work 6) or transport (11) on the big map: its body by the chosen frame list, and unless it is
// fighting, the name plate with the general's name (hidden below information level 3), camp flag and icon.
class CBattleWorkGeneralDrawer : public CBigMapSprite {
public:
    CBattleWorkGeneralDrawer();
    ~CBattleWorkGeneralDrawer() override;

    void bindWork(CWork* work) override;
    void updateForWork(float dt);
    void releaseGeometry() override;
    void draw(CBigMapShader* shader) override;
    void getMapPosition(float& x, float& y) const override;
    CWork* getWork() const override { return m_work; }

    // The shared list index of the last update, -1 for the general's own list.
    int frameList() const { return m_list; }
    bool detailsShown() const { return m_detailsShown; }
    bool bodyDrawn() const { return m_bodyDrawn; }
    const CNameFlag& flag() const { return m_flag; }

private:
    CEffectGeometry* m_body = nullptr;
    CMapTextLabel m_label{0};
    CNameFlag m_flag{1};
    float m_labelHalf = 0;
    CWork* m_work = nullptr;
    CEffectTexture* m_texture = nullptr;
    int m_list = -1;
    bool m_detailsShown = true;
    bool m_bodyDrawn = false;
};
