#pragma once

// The units the factory makes: a concrete battle unit that answers the grid's questions from its own buffs
// and skills, the three archetypes (foot, horse, bow) and the troop classes on them. Their animation,
// drawing and actions belong to the battle units' code, which grows these classes.

#include "map/BattleMapCore.h"
#include "map/mapsprite/CVolleysAction.h"
#include "map/IBattleRoundParts.h"

#include <array>
#include <memory>
#include <vector>

class CMapEffectSprite;

// An owned object a copied unit does not share: the copy starts without one.
template <typename T> struct TOwnSlot {
    TOwnSlot() = default;
    TOwnSlot(const TOwnSlot&) {}
    TOwnSlot& operator=(const TOwnSlot&) { return *this; }
    std::unique_ptr<T> held;
};

class CBattleUnit : public CMapSprite {
public:
    explicit CBattleUnit(CTileManager* tiles) : m_tiles(tiles) { m_tileManager = tiles; }

    // The unit's own skills and the skill kinds a test or an event gives it outright.
    bool HasSpecialSkill(int type) const override;
    // The blow of a hidden unit an enemy walked into (a raid's blow): its shout, the attack animation of the
    // id, then the damage of the formula kind on its target, confusing it with special skill 11 and costing it
    // morale with skill 88. 3 once finished.
    int AmbushStrike(int formulaKind, int animation);

    CTileManager* m_tiles;
    std::vector<int> m_specialSkillKinds; // active special skills
    // The stone throw's effect while it plays (foot and bow units throw stones from a wall top).
    TWeakLink<CMapEffectSprite> m_stoneEffect;
};

// The foot soldiers: the melee blow with its counter blow, the charge that pushes the target back, the shout,
// and the stone throw from a wall top.
class CRifleMan : public CBattleUnit {
public:
    using CBattleUnit::CBattleUnit;
    void InitFromMember(CCorpsMember* member, int direction, int column, int row) override;
    // A raid's blow: the ambush strike, with the boat's ram formula on water and animation 8.
    int StepAttack() override;
    void BeginAction(int kind, CMapTile* tile) override;
    int StepAction(int argument) override;
    int StepBoatAction(int kind) override;
    bool CanTargetTile(int kind, const CMapTile* from, const CMapTile* target) const override;
    // The charge's tactic roll: the landing tile must be open ground, then the tactic of kind 1.
    int CheckChargeTactic();
    // The landing tile of a unit charged from the tile; 1 when it is ground (kind 0 or 6, terrain up to 4).
    int FindPushTile(const CMapTile* from, const CMapTile* target, CMapTile*& out) const;
    int MeleeAttack();
    int Charge();
    int ShortPause();

    CMapTile* m_pushTile = nullptr;   // where the charged unit lands; null when no charge is under way
    TOwnSlot<IRoundAction> m_advance; // the charging unit's move into the emptied tile

private:
    int ChargeHit(CMapSprite* target);
    int ChargeSlide(CMapSprite* target);
    int ChargeLanding(CMapSprite* target);
    int ChargeAdvance();
    int ChargeFailedBlow(CMapSprite* target);
    bool LadderCase(const CMapSprite* target) const;
    float m_slideLastSq = 0;
};

// The mounted troops: the melee attack (a series of blows for some), the surprise attack behind a flying
// lance, and the trample through one or two enemies to the tile behind them.
class CCavalryMan : public CBattleUnit {
public:
    using CBattleUnit::CBattleUnit;
    void InitFromMember(CCorpsMember* member, int direction, int column, int row) override;
    // A raid's blow: the ambush strike, with the boat's ram formula on water and animation 8.
    int StepAttack() override;
    void BeginAction(int kind, CMapTile* tile) override;
    int StepAction(int argument) override;
    int StepBoatAction(int kind) override;
    bool CanTargetTile(int kind, const CMapTile* from, const CMapTile* target) const override;
    // The trample's tactic roll: every victim's tactic of kind 4 must land.
    int CheckTrampleTactic();
    // The victims and landing tile of a trample from the tile toward an adjacent target tile in a straight
    // line: 1 or 2 victims, 0 when the line is refused (and no landing tile).
    int FindTrampleTiles(const CMapTile* from, int side, const CMapTile* target, CMapTile*& landing, CMapSprite*& first,
                         CMapSprite*& second) const;
    int MeleeAttack();
    int SurpriseAttack();
    int Trample();
    // The target strikes back after a blow when it can.
    void CounterIfAble(CMapSprite* target);

    CMapTile* m_trampleTile = nullptr;
    std::vector<CMapSprite*> m_trampleVictims; // nearest first
    int m_surprisePhase = 0;
    float m_dashClock = 0; // the game clock's second at which the dash began
    int m_blowsLeft = 0;
    int m_blowIndex = 0;

private:
    int MeleeBlows(CMapSprite* target);
    int VictimShout(int index);
    int StartDash();
    void StrikeVictim(CMapSprite* victim, int hitKind, bool hurt, bool moveOn);
    int Dash();
    bool m_blowHidden = false;
    float m_dashThreshold = 0;
    float m_dashSpacing = 0;
    float m_dashLastSq = 0;
    float m_dashDirX = 0;
    float m_dashDirY = 0;
};

// The archers: the melee blow when adjacent, the arrow shot at range, the fire arrows and the stone throw from
// a wall top.
class CBowMen : public CBattleUnit {
public:
    using CBattleUnit::CBattleUnit;
    void InitFromMember(CCorpsMember* member, int direction, int column, int row) override;
    // A raid's blow: the ambush strike, on water with the boat's ram formula and animation 9, else animation 8.
    int StepAttack() override;
    void BeginAction(int kind, CMapTile* tile) override;
    int StepAction(int argument) override;
    int StepBoatAction(int kind) override;
    bool CanTargetTile(int kind, const CMapTile* from, const CMapTile* target) const override;
    // Launches the arrow of the shot once: 1 always.
    virtual int LaunchProjectile();
    int MeleeAttack();
    int Attack1();
    int FireArrows();
    // Whether a volley at the target can be shot with the archer acting from the tile: 1 when at least one
    // unit would shoot (the archer counts), else 0.
    int CanVolley(const CMapTile* from, const CMapTile* target) const;
    // The archer's own shot inside a volley (a helper's or the caller's); 3 once finished.
    int VolleyShot();
    // Steps every shooter of a volley whose shot has not ended: a unit on water with its boat's arrow volley,
    // an archer with its volley shot; a shooter that has ended (or left) is marked done and shoots with its
    // full force again. True while any is still shooting.
    static bool StepShooters(std::vector<CMapSprite::TSupporter>& shooters);

    float m_extraHitRatio = 0;
    int m_extraHitDamage = 0;
    int m_fireArrowPhase = 0;
    TOwnSlot<CVolleysAction> m_volleyAction; // while the archer's volley runs

private:
    int ShotHit(CMapSprite* target);
    int VolleyHit(CMapSprite* target);
    void FireArrowsAftermath();
};

#define VARKELM_TROOP(Name, Base)                                                                                      \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    };

// Foot.
VARKELM_TROOP(CQingBu, CRifleMan)
VARKELM_TROOP(CDaoDun, CRifleMan)
VARKELM_TROOP(CTengJia, CRifleMan)
VARKELM_TROOP(CXianDeng, CRifleMan)
VARKELM_TROOP(CBaiEr, CRifleMan)
VARKELM_TROOP(CDanYang, CRifleMan)
VARKELM_TROOP(CDaJi, CRifleMan)
VARKELM_TROOP(CJieFan, CRifleMan)
VARKELM_TROOP(CXianZhen, CRifleMan)
VARKELM_TROOP(CHuangJinQingBu, CRifleMan)
VARKELM_TROOP(CNanMan, CRifleMan)
VARKELM_TROOP(CShanYue, CRifleMan)
VARKELM_TROOP(CQiangBing, CRifleMan)
VARKELM_TROOP(CXiaMaZhongQi, CRifleMan)
// Horse.
VARKELM_TROOP(CQingQi, CCavalryMan)
VARKELM_TROOP(CJiaZhuang, CCavalryMan)
VARKELM_TROOP(CXiLiang, CCavalryMan)
VARKELM_TROOP(CFeiXiong, CCavalryMan)
VARKELM_TROOP(CBaiMa, CCavalryMan)
VARKELM_TROOP(CHuBao, CCavalryMan)
VARKELM_TROOP(CXiangBing, CCavalryMan)
VARKELM_TROOP(CWuWan, CCavalryMan)
VARKELM_TROOP(CXianBei, CCavalryMan)
VARKELM_TROOP(CQiang, CCavalryMan)
VARKELM_TROOP(CShi, CCavalryMan)
VARKELM_TROOP(CHuangJinQi, CCavalryMan)
VARKELM_TROOP(CDaNianShou, CCavalryMan)
VARKELM_TROOP(CXiaoNianShou, CCavalryMan)
VARKELM_TROOP(CMorlund, CCavalryMan)
VARKELM_TROOP(CXiChuJingRui, CCavalryMan)
VARKELM_TROOP(CBaiHu, CCavalryMan)
VARKELM_TROOP(CXuanWu, CCavalryMan)
// Bow.
VARKELM_TROOP(CQingGong, CBowMen)
VARKELM_TROOP(CQiangNu, CBowMen)
VARKELM_TROOP(CWuDang, CBowMen)
VARKELM_TROOP(CLianNu, CBowMen)
VARKELM_TROOP(CWuXi, CBowMen)
VARKELM_TROOP(CHuangJinQingGong, CBowMen)
VARKELM_TROOP(CXiaMaQingQi, CBowMen)
VARKELM_TROOP(CShuJing, CBowMen)
VARKELM_TROOP(CZhuQue, CBowMen)
VARKELM_TROOP(CLingYu, CBowMen)

#undef VARKELM_TROOP

// The older name of army type 50's class.
using CTigerGuard = CMorlund;

// Army type 52 stands on a two-by-two block: it is the occupant of all four tiles, and it never leaves the
// battle through the usual removal.
class CQingLong : public CBowMen {
public:
    using CBowMen::CBowMen;
    // Null tiles are skipped.
    void OccupyTiles(CMapTile* a, CMapTile* b, CMapTile* c, CMapTile* d);
    void RemoveFromBattle(int) override {}
    std::array<CMapTile*, 4> m_blockTiles{};
};
