#pragma once

// The units the factory makes: a concrete battle unit that answers the grid's questions from its own buffs
// and skills, the three archetypes (foot, horse, bow) and the troop classes on them. Their animation,
// drawing and actions belong to the battle units' code, which grows these classes.

#include "map/BattleMapCore.h"

#include <array>
#include <vector>

class CBattleUnit : public CMapSprite {
public:
    explicit CBattleUnit(CTileManager* tiles) : m_tiles(tiles) { m_tileManager = tiles; }

    // The unit's own skills and the skill kinds a test or an event gives it outright.
    bool HasSpecialSkill(int type) const override;

    CTileManager* m_tiles;
    std::vector<int> m_specialSkillKinds; // active special skills
};

class CRifleMan : public CBattleUnit {
public:
    using CBattleUnit::CBattleUnit;
};

class CCavalryMan : public CBattleUnit {
public:
    using CBattleUnit::CBattleUnit;
};

class CBowMen : public CBattleUnit {
public:
    using CBattleUnit::CBattleUnit;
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
