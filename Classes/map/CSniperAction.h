#pragma once

// An archer's sniper hits one general of the target unit: a light or a bad wound, a log line, worse relations
// between the two units' generals, and an illustration whose caption tells the shot.

#include "map/CFollowUpAction.h"
#include "map/WeakLink.h"

class CGeneral;
class CMapSprite;

class CSniperAction : public CFollowUpAction {
public:
    static constexpr int kIllustration = 37;

    // The kind is the attack's; it changes nothing.
    void SetUnits(int kind, CMapSprite* shooter, CMapSprite* target);
    int Step(CMapLayer* layer, float dt) override;

private:
    int Shoot();

    TWeakLink<CMapSprite> m_shooter;
    TWeakLink<CMapSprite> m_target;
    CGeneral* m_victim = nullptr;
};
