#pragma once

// Arrows and thrown stones: effects that fly from a start tile to a target tile on a parabola in the battle
// map's 3-D tile space, every vertex projected to map pixels with the one fixed projectile view. A projectile
// hits nothing by itself: its Update answers false once it arrives, the layer calls Finish and the shooter's
// finish callback goes on with the attack.

#include "map/CMapEffectSprite.h"

#include "math/Mat4.h"
#include "math/Vec2.h"
#include "math/Vec3.h"

class CParabloaobjectManager : public CMapEffectSprite {
public:
    void Reset() override;
    // Flies from the start tile to the target tile of the effect's grid with the file's launch height and
    // arc. Unknown tiles, or a target on the start, make a flight that arrives at its first update.
    void Launch(const char* file, int startColumn, int startRow, int targetColumn, int targetRow);
    bool Update(float dt) override;

    // How long the flight lasts at battle speed 1, in seconds.
    float FlightSeconds() const { return m_flightLength / 1000.0f; }

    cocos2d::Vec3 m_flightPos;
    cocos2d::Vec3 m_lastDrawnPos;
    cocos2d::Vec3 m_targetPos;
    float m_arcA = 0, m_arcB = 0, m_arcC = 0;
    float m_remainingSq = 0;
    cocos2d::Vec3 m_flightDir;
    float m_flightLength = 0;
    cocos2d::Mat4 m_projection;
    float m_drawnZ = 0;
    cocos2d::Vec3 m_sideDir;
    float m_launchHeight = 0;
    float m_arcRatio = 0.1f;

protected:
    explicit CParabloaobjectManager(int kind) : CMapEffectSprite(kind) {}
    // Sets m_launchHeight and m_arcRatio for the file before a launch.
    virtual void LaunchParameters(const char* file) = 0;
    // The frame the flight shows at the remaining distance g.
    virtual void FlightFrame(float g) = 0;
    // A tile-space point projected to map pixels (x, y) and depth (z).
    cocos2d::Vec3 Project(const cocos2d::Vec3& point) const;
    // The projection through the grid's own tile layout; false (the fixed view kept) without a grid.
    bool FitMapView();
    bool m_mapView = false;
};

// An arrow: its quad lies along its motion. Its Reset leaves the launch values, which every launch sets.
class CArrowSprite : public CParabloaobjectManager {
public:
    CArrowSprite() : CParabloaobjectManager(kEffectArrow) {}
    void Reset() override;
    void BuildQuad() override;

protected:
    void LaunchParameters(const char* file) override;
    void FlightFrame(float g) override;
};

// A stone (and a fire bottle): an upright quad whose 45 frames spin three times over the flight.
class CStoneEffect : public CParabloaobjectManager {
public:
    CStoneEffect() : CParabloaobjectManager(kEffectStone) {}
    void BuildQuad() override;

protected:
    void LaunchParameters(const char* file) override;
    void FlightFrame(float g) override;
};
