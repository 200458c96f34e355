#pragma once

// The battle log's one writer: one operation per kind of battle event. Each looks up its format text in the
// language tables, fills it with names and numbers through the typed formatter (a translated text whose
// conversions do not match prints "????????" in their place, never more) and appends the line to the log of
// the information panel it is attached to. Units, actions, buffs, skills, the round machine and the battle AI
// call it; which text and which arguments each message takes is the table kMessages in the source file.

#include <string>

class CGeneral;
class CCorpsMember;
class CMapSprite;
class IBattleInfoPanel;

class CBattleFieldMessageManager {
public:
    // The messages, in the order of their table.
    enum class EMessage {
        Attack,
        AttackKind,
        TroopLoss,
        Command,
        MoraleGain,
        MoraleChange,
        DuelStart,
        AttackFailed,
        DuelResult3,
        DuelResult1,
        RankTitle,
        UnitEscaped,
        UnitDestroyed,
        TrapSprung,
        TrapEntered,
        BoatFire,
        WeaponManned,
        WeaponAttack,
        RoundStart,
        RaidLoss,
        WeaponLoss,
        WeaponRaidLoss,
        EnemyTrap,
        GeneralCaptured,
        TroopsJoined,
        Inline,
        Outreach,
        TileHazard,
        UnitLeaderless,
        Value812,
        Value813,
        Snipe,
        GateDestroyed,
        UnitTurn,
        WaterLoss,
        SkillText,
        MoraleDrain,
        SkillUse,
        Ambush,
        Raid,
        TacticUse,
        MoraleRaised,
        FloatText,
        SkillTextB,
        Count
    };
    // A message's format text and what fills it, in order: 's' a text, 'd' a number.
    struct TMessageFormat {
        const char* name;
        int textId;
        const char* arguments;
    };
    static const TMessageFormat& Format(EMessage message);

    static CBattleFieldMessageManager* getInstance();
    virtual ~CBattleFieldMessageManager() = default;

    // Binds the log to the panel of the battle being opened (and notes the current layer); null detaches.
    void Attach(IBattleInfoPanel* panel);
    IBattleInfoPanel* Panel() const { return m_panel; }
    // Empties the log of the attached panel.
    void Clear();

    // The name texts of the tables the messages use.
    static int SiegeWeaponName(int kind); // kind 0..8; 0 outside
    static int TrapName(int kind);        // kind 0..4; 0 outside
    static int CommandName(int index);    // 0..21
    static int RankName(int index);       // 0..11
    // The name an attack kind gives the attack of the unit (texts 734 + kind but for the exceptions); 0 when
    // the kind names none (kind 20 for a general without a special skill).
    static int AttackKindName(const CMapSprite& attacker, int kind, bool forAttack);

    void LogAttack(const CMapSprite* attacker, const CMapSprite* target, int kind);
    void LogAttackKind(const CMapSprite* unit, int kind);
    void LogTroopLoss(const CMapSprite* unit, int soldiers);
    void LogCommand(const CCorpsMember* member, int index);
    void LogMoraleGain(const CMapSprite* unit, int n);
    // Not written for a fall of morale while a fighting unit of the unit's side has special skill 1 active.
    void LogMoraleChange(const CMapSprite* unit, int n);
    void LogDuelStart(const CGeneral* a, const CGeneral* b);
    // Nothing for kind -1.
    void LogAttackFailed(const CMapSprite* unit, int kind);
    void LogDuelResult3(const CGeneral* general);
    void LogDuelResult1(const CGeneral* general);
    void LogRankTitle(const CGeneral* general, int index);
    void LogUnitEscaped(const CMapSprite* unit);
    void LogUnitDestroyed(const CMapSprite* unit);
    void LogTrapSprung(const CMapSprite* unit, int trap);
    void LogTrapEntered(const CMapSprite* unit, int trap);
    void LogBoatFire(const CMapSprite* unit);
    void LogWeaponManned(const CMapSprite* unit, int kind);
    // An attack or outreach between two units of which at least one is a siege weapon.
    void LogWeaponAttack(const CMapSprite* a, const CMapSprite* b, int kind);
    void LogRoundStart(int round);
    void LogRaidLoss(const CMapSprite* unit, int soldiers);
    void LogWeaponLoss(int kind, int soldiers);
    void LogWeaponRaidLoss(int kind, int soldiers);
    void LogEnemyTrap(const CMapSprite* unit, int trap);
    void LogGeneralCaptured(const CGeneral* general);
    void LogTroopsJoined(const CMapSprite* unit, int soldiers);
    void LogInline(const CGeneral* main, const CGeneral* vice);
    void LogOutreach(const CMapSprite* unit);
    void LogTileHazard(const CMapSprite* unit);
    void LogUnitLeaderless(const CGeneral* general);
    void LogValue812(const CCorpsMember* member, int n);
    void LogValue813(const CCorpsMember* member, int n);
    void LogSnipe(const CMapSprite* sniper, const CGeneral* target, int result);
    void LogGateDestroyed(const CMapSprite* unit);
    // Nothing for a null unit or one whose army class is not 1..4.
    void LogUnitTurn(const CMapSprite* unit);
    void LogWaterLoss(const CMapSprite* unit, int soldiers);
    void LogSkillText(const CMapSprite* unit, int id);
    void LogMoraleDrain(const CMapSprite* unit, int n);
    // Nothing when the skill id names the main general's own special skill and he has none of 147 and above.
    void LogSkillUse(const CMapSprite* unit, int id);
    void LogAmbush(const CMapSprite* hidden, const CMapSprite* mover);
    void LogRaid(const CMapSprite* mover, const CMapSprite* raider);
    void LogTacticUse(const CMapSprite* unit, int id);
    void LogMoraleRaised(const CMapSprite* unit, int n);
    void LogFloatText(const CMapSprite* unit, int id);
    void LogSkillTextB(const CMapSprite* unit, int id);

    // The loss message a damaged unit's caller writes, by the raid mark of the attacker and the water mark of
    // the unit (a siege weapon names its weapon kind instead of a general).
    void LogDamage(const CMapSprite* unit, bool attackerRaids, bool waterMarked, int soldiers);

private:
    CBattleFieldMessageManager() = default;
    // Formats the message's text with the arguments and appends it; nothing when they do not match the table.
    template <class... Args> void Write(EMessage message, const Args&... args);
    void Append(const char* line);

    IBattleInfoPanel* m_panel = nullptr;
};
