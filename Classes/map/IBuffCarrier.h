#pragma once

// What a buff asks of the unit it lies on. The buffs (map/buff) stand below the units (map/mapsprite): every
// rule of the unit they call is one of these virtual functions, which CMapSprite implements, so that their
// calls carry no link to the units' files. No unit class overrides them; a buff that needs another rule of
// its unit adds it here.

class CBuffer;
class CMapSprite;

class IBuffCarrier {
public:
    // The unit's buffs (mapsprite/CMapSpriteBuffs.cpp).
    virtual int AddBuff(CBuffer* buff, int replace) = 0;
    virtual int RemoveBuff(int type) = 0;
    virtual int RemoveBuffObject(CBuffer* buff) = 0;
    virtual bool DetachBuff(CBuffer* buff) = 0;
    virtual CBuffer* GetBuff(int type) const = 0;
    virtual bool CarriesBuff(int type) const = 0;
    virtual void SetAttachmentsVisible(bool visible) = 0;
    virtual void ChangeMorale(int n) = 0;
    virtual void ShowSkillText(int skillId) = 0;
    // A battle message line about the unit, with a further text id (0 none).
    virtual void LogBattleMessage(int textId, int extraText) = 0;
    // Its losses, its state and its skills.
    virtual void TakeDamage(CMapSprite* attacker, int amount, int hitKind) = 0;
    virtual bool IsDefeated() const = 0;
    virtual bool IsImmuneToControl() const = 0;
    // Its picture and its general's voice.
    virtual void SetAnimationAction(int id) = 0;
    virtual void PlayGeneralVoice(int voice) = 0;
    virtual void ShowSpeechBubble(int textId) = 0;

protected:
    ~IBuffCarrier() = default;
};
