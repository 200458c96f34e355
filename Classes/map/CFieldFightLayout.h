#pragma once

// The deployment layout of a battle: the player places each unit (on the map or automatically), may buy
// traps and barricades in a field battle or a gate cart as a siege defender, and then the computer side is
// arranged. Purchases keep a ledger: going back refunds exactly what was charged, and only what was laid is
// charged. An online battle would send the arrangement and wait for the opponent's; no online battle is
// started, so that branch only ends the layout.

#include "map/CFightLayout.h"

#include <vector>

struct TDeploymentStart;

class CFieldFightLayout : public CFightLayout {
public:
    CFieldFightLayout();
    ~CFieldFightLayout() override;

    // Creates the units of both corps; the groups are the sides' deployment groups.
    void InitLayout(CMapLayer* layer, CCorps* ownCorps, int ownGroup, int ownSiegeRole, CCorps* enemyCorps,
                    int enemyGroup, int enemySiegeRole, const std::vector<CMapTile*>& ownTiles,
                    const std::vector<CMapTile*>& enemyTiles, const std::vector<CMapTile*>& gateTiles, int fieldBattle);
    void SetTrapsAllowed(bool own, bool enemy);

    // One step of the machine: 0 while deployment lasts, 3 (finished) once the enemy side is arranged.
    int Update(float dt) override;
    void Detach(const std::vector<CMapSprite*>& units) override;
    void OnTileTapped(CMapTile* tile, float x, float y) override;
    // A kind of the trap menu was chosen.
    void StartTrapPlacement(int kind);

    int OwnMoney() const { return *m_ownMoney; }
    int EnemyMoney() const { return *m_enemyMoney; }
    int TrapCount() const { return m_trapCount; }
    int BarricadeCount() const { return m_barricadeCount; }
    int TrapsCharged() const { return m_trapsCharged; }
    int BarricadesCharged() const { return m_barricadesCharged; }
    // Whether a siege defender of the side may buy the gate cart now.
    bool GateCartOffered(int side) const;

    // Placement (CFieldFightLayoutPlace.cpp). Each returns whether it put something on the map.
    bool PlaceOwnUnitAutomatically(CMapSprite* unit);
    bool PlaceEnemyUnit(CMapSprite* unit);
    bool LayTrapAutomatically(int group, CMapSprite* unit, int side);
    bool PlaceBarricadeOnSite(int group, CMapSprite* barricade);
    CMapSprite* CreateBarricade();
    bool PlaceGateCart(int side, CCamp* camp);
    void ArrangeEnemy();

private:
    // Results of a step: go on with the next, wait for the player, or the layout is done.
    static constexpr int kGoOn = -1;
    static constexpr int kWait = 0;
    static constexpr int kDone = 3;

    int Step();
    int StepChooseUnits();
    int StepConfirmUnits();
    int StepChooseTraps();
    int StepConfirmTraps();
    int StepConfirmBarricades();
    int StepBarricadeMode();
    int UnitLoop();
    int TrapLoop();
    int BarricadeLoop();
    int TrapOffer();
    int BarricadeOffer();
    int Finishing();
    void TakeOwnTrapsBack();
    void TakeOwnBarricadesBack();
    // Takes a barricade the layout made off the map and the neutral list into the object pool.
    void DropBarricade(CMapSprite* barricade);
    void Charge(int* purse, int amount, int& ledger);
    void ShowTrapMenu();
    std::vector<CMapTile*> FreeTilesOf(const std::vector<CMapTile*>& tiles) const;

    int m_waitingForPush = 0;
    // The ledger of side 0's purchases in the current offer, refunded exactly when the player goes back.
    int m_trapsCharged = 0;
    int m_barricadesCharged = 0;
    // Whether the barricade of the current manual step was put on the map (only that one is charged).
    bool m_barricadePlaced = false;
    std::vector<class CBuffer*> m_ownTraps;
    std::vector<CMapSprite*> m_ownBarricades;
};
