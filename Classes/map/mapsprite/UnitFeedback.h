#pragma once

// What the battle units' moves, actions and losses show, play and write beyond the unit's own record: the
// battle message log, the floating numbers, the effects on tiles, the speech bubbles, the move sounds, the
// city gate and the head marker. The installed default goes to what the battle already has (the battle log,
// the effects, numbers and markers of the unit drawing, the city gate, the minimap, the unit presentation's
// voice, the battle sound table); tests install a recording double.

class CMapSprite;
class CMapTile;

class IUnitFeedback {
public:
    virtual ~IUnitFeedback() = default;

    // A battle message line: the text id with the unit's general, the other unit's general, an amount (the
    // general's id for a taken general) and a further text id (0 none), as the text asks for them.
    virtual void Log(int textId, const CMapSprite* unit, const CMapSprite* other, int amount, int extraText);
    // A floating number over the unit: mode 0 a loss, 1 a critical loss, 2 a gain; variant 0 or 1; the offset
    // from the unit's position. The value is shown with its sign (losses negated).
    virtual void FloatNumber(const CMapSprite& unit, int value, int mode, int variant, float dx, float dy);
    // The troop counter over the unit shows its soldiers again.
    virtual void RefreshTroops(const CMapSprite& /*unit*/) {}
    // An effect file played on a tile (action id for the hit effects), tied to the owner when there is one.
    virtual void PlayEffect(const char* file, CMapTile* tile, CMapSprite* owner, int actionId);
    virtual void SpeechBubble(const CMapSprite& /*unit*/, int /*textId*/) {}
    // A bubble of a text already filled in (a general's name in it), said by the main or the vice general.
    virtual void SpeechBubbleText(const CMapSprite& /*unit*/, int /*textId*/, const char* /*text*/, bool /*vice*/) {}
    virtual void Voice(int generalId, int voice);
    // The looping move sound of the unit's kind.
    virtual void StartMoveSound(CMapSprite& unit);
    virtual void StopMoveSound(CMapSprite& unit);
    virtual void BattleSound(int sound, bool loop);
    // The city gate of a siege map opens for a unit passing the wall and closes after the move.
    virtual void OpenGate();
    virtual void CloseGate();
    // The marker over the unit's head: the action kind it is aimed at by (above 0), 0 hidden.
    virtual void TargetMarker(CMapSprite& unit, int kind);
    // The trap's text over its tile: spotted 1, sprung 0.
    virtual void TrapText(const CMapTile* /*tile*/, int /*spotted*/) {}
    // The minimap's unit marks are rebuilt.
    virtual void RefreshMinimap();
};

// Never null: the default when nothing is installed. The setter returns what it replaces (null for the
// default); null puts the default back.
IUnitFeedback* unitFeedback();
IUnitFeedback* setUnitFeedback(IUnitFeedback* feedback);
