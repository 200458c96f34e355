#pragma once

// What a buff asks of the unit it lies on. The buffs (map/buff) stand below the units (map/mapsprite): every
// rule of the unit they call is one of these virtual functions, which CMapSprite implements, so that their
// calls carry no link to the units' files. No unit class overrides them; a buff that needs another rule of
// its unit adds it here.

class CBuffer;
class CMapSprite;

class IBuffCarrier {
public:
    // With no unit they carry no buff and show nothing.
    // The unit's buffs (mapsprite/CMapSpriteBuffs.cpp).
    virtual int AddBuff(CBuffer* buff, int replace);
    virtual int RemoveBuff(int type);
    virtual int RemoveBuffObject(CBuffer* buff);
    virtual bool DetachBuff(CBuffer* buff);
    virtual CBuffer* GetBuff(int type) const;
    virtual bool CarriesBuff(int type) const;
    virtual void SetAttachmentsVisible(bool visible);
    virtual void ChangeMorale(int n);
    virtual void ShowSkillText(int skillId);
    // A battle message line about the unit, with a further text id (0 none).
    virtual void LogBattleMessage(int textId, int extraText);
    // Its losses, its state and its skills.
    virtual void TakeDamage(CMapSprite* attacker, int amount, int hitKind);
    virtual bool IsDefeated() const;
    virtual bool IsImmuneToControl() const;
    // Its picture and its general's voice.
    virtual void SetAnimationAction(int id);
    virtual void PlayGeneralVoice(int voice);
    virtual void ShowSpeechBubble(int textId);

protected:
    ~IBuffCarrier() = default;
};
