#pragma once

// Siege machines and the fixed works of a siege map: units that never call a machine themselves, show a health
// bar of their own instead of the energy bar and number labels, and attack through one routine of their own.
// The shooting machines launch an arrow or a stone, wait for it to land, play the impact and deal the battle
// formulas' damage; the works without a shot finish an attack given to them at once, without damage.

#include "map/mapsprite/CBattleUnit.h"
#include "map/mapsprite/CPilicheAttackAction.h"
#include "map/WeakLink.h"

#include <memory>
#include <vector>

class CMapEffectSprite;

// Where a machine draws its health bar and how full it is.
struct TMachineBar {
    float left = 0, top = 0, right = 0, bottom = 0; // the frame, in map pixels
    float fillWidth = 100;                          // the fill's full width from the left edge
    float lost = 0;                                 // 1 - soldiers / starting soldiers, within 0..1
    bool damaged = false;                           // the badly damaged fill is shown
    float fillAlpha = 1;
};

class CWeapon : public CBattleUnit {
public:
    // Machine kinds: the battle messages name a machine by them.
    enum EKind {
        kBoltBattery = 0,
        kRam = 1,
        kBoltCart = 2,
        kBarricade = 3,
        kStoneCart = 4,
        kGateCart = 5,
        kCatapult = 6,
        kGate = 7,
        kCampBanner = 8
    };

    CWeapon(CTileManager* tiles, int kind);

    void InitFromMember(CCorpsMember* member, int direction, int column, int row) override;
    // The multi-tile works free every tile they stand on.
    void RemoveFromBattle(int quiet) override;
    // Kind 0 runs the machine's own attack; every other kind the unit's.
    int StepAction(int argument) override;
    int StepAttack() override { return 3; }
    // The machine's own attack, stepped once a frame: 3 once finished, 0 while it runs. A work without a shot
    // finishes at once and deals nothing, so an attack given to it never holds the round.
    virtual int StepWeaponAttack() { return 3; }

    // The tiles the machine stands on, in the order given; each names it as its occupant. Null tiles are
    // skipped.
    void OccupyTiles(const std::vector<CMapTile*>& tiles);
    void SetTiles(CMapTile* a, CMapTile* b) { OccupyTiles({a, b}); }
    void SetTiles(CMapTile* a, CMapTile* b, CMapTile* c, CMapTile* d) { OccupyTiles({a, b, c, d}); }
    // The building buff of the works set up on a siege map.
    void AttachBuildingBuff();

    // The health bar as it stands now.
    TMachineBar BarLayout() const;
    int TileCount() const;

    int m_machineKind;
    std::vector<CMapTile*> m_occupied;

protected:
    // The bar's frame around the anchor point, and the fill's width.
    virtual TMachineBar BarFrame() const;
    // The point the bar is placed by: the unit, or the screen point of one of its tiles.
    float AnchorX(int tileIndex) const;
    float AnchorY(int tileIndex) const;

    // ---- the shared parts of the attack routines
    bool Awake() const;
    void Sleep(int step, int milliseconds);
    int Finish()
    {
        m_step = 0;
        return 3;
    }
    // An arrow (the arrow files) or a stone flies to the target tile; its landing sets m_attackPhase 2.
    void LaunchShot(const char* file);
    // The impact on the target tile, held by m_impactWatch until it has played.
    void ShowImpact(const char* file);
    bool ImpactPlaying() const { return m_impactWatch.Get() != nullptr; }
    // An enemy trap on the target tile is ended; logged for the machines that name it.
    void SpringTrap(bool logged);
    // The formulas' damage of the blow on the target unit (ranged flag r).
    int Hurt(int ranged);
    // Deals the damage; then, while the target stands, waits out its hurt animation (step 3).
    int FinalBlow(int damage);
    int WaitTargetHurt();
    // The frame time of the attack animation in milliseconds, at the battle's speed.
    int AttackFrameMilliseconds() const;

    TWeakLink<CMapEffectSprite> m_impactWatch;
};

// Bolt battery (army type 37): a heavy bolt over at least one row.
class CChuangNu : public CWeapon {
public:
    explicit CChuangNu(CTileManager* tiles) : CWeapon(tiles, kBoltBattery) {}
    int StepWeaponAttack() override;
    bool CanTargetTile(int kind, const CMapTile* from, const CMapTile* target) const override;
};

// Battering ram (army type 38), called onto one tile.
class CGongChengChe : public CWeapon {
public:
    explicit CGongChengChe(CTileManager* tiles) : CWeapon(tiles, kRam) {}
    int StepWeaponAttack() override;
};

// Bolt cart (army type 39), called onto one tile.
class CJinNan : public CWeapon {
public:
    explicit CJinNan(CTileManager* tiles) : CWeapon(tiles, kBoltCart) {}
    int StepWeaponAttack() override;
};

// Barricade (army type 43): a neutral obstacle that never aims at a tile. The works without a name (the
// barricade, the gate, the banner) show no name flag; the banner no ground shadow either.
class CLuJiaoJuMa : public CWeapon {
public:
    explicit CLuJiaoJuMa(CTileManager* tiles) : CWeapon(tiles, kBarricade) {}
    void InitFromMember(CCorpsMember* member, int direction, int column, int row) override;
    bool CanTargetTile(int, const CMapTile*, const CMapTile*) const override { return false; }
};

// Stone cart (army type 41) of the defenders: a stone over at least one row.
class CPiLiChe : public CWeapon {
public:
    explicit CPiLiChe(CTileManager* tiles) : CWeapon(tiles, kStoneCart) {}
    int StepWeaponAttack() override;
    bool CanTargetTile(int kind, const CMapTile* from, const CMapTile* target) const override;
};

// Gate cart (army type 42) on the two tiles of the gate way.
class CSaiMenDaoChe : public CWeapon {
public:
    explicit CSaiMenDaoChe(CTileManager* tiles) : CWeapon(tiles, kGateCart) {}

protected:
    TMachineBar BarFrame() const override;
};

// Catapult (army type 40) on a 2 x 2 block: its stone scatters by the main general's ability 4.
class CTouShiJi : public CWeapon {
public:
    explicit CTouShiJi(CTileManager* tiles) : CWeapon(tiles, kCatapult) {}
    ~CTouShiJi() override;
    int StepWeaponAttack() override;

protected:
    TMachineBar BarFrame() const override;

private:
    std::unique_ptr<CPilicheAttackAction> m_scatter;
};

// The city gate (army type 44) on two tiles; its fall destroys the gate on the map.
class CCityGate : public CWeapon {
public:
    explicit CCityGate(CTileManager* tiles) : CWeapon(tiles, kGate) {}
    void RemoveFromBattle(int quiet) override;
    bool CanTargetTile(int, const CMapTile*, const CMapTile*) const override { return false; }

protected:
    TMachineBar BarFrame() const override;
};

// The camp banner (army type 45) on two tiles: only a plain attack of a foot, horse or bow unit aims at it.
class CCAmpBanner : public CWeapon {
public:
    explicit CCAmpBanner(CTileManager* tiles) : CWeapon(tiles, kCampBanner) {}
    bool CanBeTargetedBy(const CMapSprite* unit, int kind) const override;

protected:
    TMachineBar BarFrame() const override;
};
