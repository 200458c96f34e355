#pragma once

#include "bigmap/CGeneralSpriteDrawer.h"

namespace cocos2d {
class Texture2D;
}

// The frame list of an NPC visitor by the NPC general's id (a caravan, a celebrity, an immortal, a doctor, an
// artisan, a swordsman), else the man's or the woman's.
int npcVisitorFrameList(int generalId, bool male);

// A general calling on an NPC visitor (work 32): the visitor's figure, a plate with the general's portrait
// and name.
class CNPCWorkDrawer : public CGeneralSpriteDrawer {
public:
    CNPCWorkDrawer();
    ~CNPCWorkDrawer() override;

    void bindWork(CWork* work) override;
    void updateForWork(float dt) override;
    void releaseGeometry() override;
    void draw(CBigMapShader* shader) override;
    bool platesShown() const override { return true; }
    void layDetails(PlatePlace at) override;

protected:
    BigMapRect detailsHome() const override;

private:
    CEffectGeometry* m_portraitQuad = nullptr;
    cocos2d::Texture2D* m_portrait = nullptr;
};
