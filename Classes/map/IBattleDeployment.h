#pragma once

// The deployment layout that set-up hands the two corps to: it creates every corps unit and places it on
// its side's deployment tiles. The layouts live with the deployment code; set-up reaches them through this
// interface and a maker the layouts install, and runs without one (no corps units) until they do.

#include <functional>
#include <vector>

class CCorps;
class CMapLayer;
class CMapTile;

struct TDeploymentStart {
    CCorps* corps[2] = {nullptr, nullptr};
    int edge[2] = {0, 0};
    int siegeRole[2] = {0, 0};
    const std::vector<CMapTile*>* tiles[2] = {nullptr, nullptr};
    const std::vector<CMapTile*>* gateWay = nullptr;
    int fieldBattle = 0;
    // The side's corps is a force of the special kind: in a field battle it may buy traps and barricades.
    bool specialForce[2] = {false, false};
};

class IBattleDeployment {
public:
    virtual ~IBattleDeployment() = default;
    virtual void Start(CMapLayer* layer, const TDeploymentStart& start) = 0;
    // Called once a frame while the player places units; true once every unit stands.
    virtual bool Update(float dt) = 0;
    virtual void Stop() = 0;
    // A tap on the map while deploying: the tile under it (or null) and the screen point.
    virtual void OnTap(CMapTile* /*tile*/, float /*x*/, float /*y*/) {}
    // The layout's phase: 0 choosing the tiles, 1 and 2 placing; the map draws its grids by it.
    virtual int Phase() const { return 0; }
    // A command of the deployment's own menu page.
    virtual void OnMenuCommand(int /*command*/) {}
};

using DeploymentMaker = std::function<IBattleDeployment*()>;
// The maker set-up uses; an empty one (the default) makes no layout. Returns the maker it replaces.
DeploymentMaker SetDeploymentMaker(DeploymentMaker maker);
