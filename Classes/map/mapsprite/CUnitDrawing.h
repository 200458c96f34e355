#pragma once

// The battle units' drawing: each unit's animation resource (battlesprite/<ResName>.txt) with its shown frame,
// its body quad, ground shadow, energy bar, number labels, head marker and name flag, built when the unit is
// set up, following it when it changes and freed when it leaves. Installed by the start-up as the units'
// presentation (map/mapsprite/UnitPresentation.h).

#include "map/mapsprite/UnitPresentation.h"

class CSpriteRes;
// The game's sheet frame (common/SpriteRes.h), written ::SpriteFrame below: a file that opens the engine's
// namespace, which has a frame type of the same name, still finds this one.
struct SpriteFrame;

class CUnitDrawing : public IUnitPresentation {
public:
    TUnitAnimation Animation(const CMapSprite& unit, int id, int direction) override;
    bool LoadResource(CMapSprite& unit, const char* resName) override;
    void Draw(const CMapSprite& unit, int pass, CEffectShader* shader) override;
    void Attach(CMapSprite& unit) override;
    void Layout(CMapSprite& unit) override;
    void Detach(CMapSprite& unit) override;
    void ShowMarker(CMapSprite& unit, int actionKind) override;
    void HideMarker(CMapSprite& unit) override;
    void SetShadowVisible(CMapSprite& unit, bool visible) override;

    // The resource the unit shows; null before its first load.
    static const CSpriteRes* ResourceOf(const CMapSprite& unit);
    // The frame the unit shows; null without one.
    static const ::SpriteFrame* FrameOf(const CMapSprite& unit);
    // Whether the player sees the unit at all: a computer-side unit in fog or hiding is not drawn.
    static bool ShownToPlayer(const CMapSprite& unit);
};

// The one drawing every battle unit uses from the start-up on.
CUnitDrawing* unitDrawing();
