#pragma once

// What a battle unit shows and plays besides its rules: its animation resources, its drawing, battle
// messages and its generals' voices. The unit drawing fills it; until then the installed
// default draws and plays nothing and gives every animation one frame at ten frames a second, so that the
// unit's animation clock, its death and its fade run as they will with real pictures.

class CEffectShader;
class CMapSprite;

struct TUnitAnimation {
    float frames = 1;   // frames of the sequence
    float rate = 10.0f; // frames per second at battle speed 1
};

class IUnitPresentation {
public:
    virtual ~IUnitPresentation() = default;
    // The animation of an id (0..23) in a direction for the unit's current resource.
    virtual TUnitAnimation Animation(const CMapSprite& /*unit*/, int /*id*/, int /*direction*/) { return {}; }
    // Loads the battle sprite resource of that name for the unit; false when it has none.
    virtual bool LoadResource(CMapSprite& /*unit*/, const char* /*resName*/) { return true; }
    // Pass 1 the ground shadow, 2 the body, flag, marker and bars, 3 the number labels.
    virtual void Draw(const CMapSprite& /*unit*/, int /*pass*/, CEffectShader* /*shader*/) {}
    // Builds the unit's drawing objects once it is set up (its resource loaded).
    virtual void Attach(CMapSprite& /*unit*/) {}
    // The drawing objects follow the unit after an update that changed something visible.
    virtual void Layout(CMapSprite& /*unit*/) {}
    // Frees the unit's drawing objects (the unit leaves the battle).
    virtual void Detach(CMapSprite& /*unit*/) {}
    virtual void ShowMarker(CMapSprite& /*unit*/, int /*actionKind*/) {}
    // The hiding buff hides the ground shadow with the unit's attachments.
    virtual void SetShadowVisible(CMapSprite& /*unit*/, bool /*visible*/) {}
    virtual void HideMarker(CMapSprite& /*unit*/) {}
    virtual void PlayVoice(int /*generalId*/, int /*voice*/) {}
    // A battle message line of the text id about the unit.
    virtual void LogLine(const CMapSprite& /*unit*/, int /*textId*/) {}
};

IUnitPresentation* unitPresentation();
// Null puts the default back; returns the one it replaces.
IUnitPresentation* setUnitPresentation(IUnitPresentation* presentation);
