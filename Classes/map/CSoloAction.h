#pragma once

// The duel of two units' generals after a blow: the better fighter of each unit meets the other's on the duel
// screen; the outcome moves both units' morale or takes a general, and a general wounded in it holds it
// against his opponent.

#include "map/CFollowUpAction.h"
#include "map/WeakLink.h"

#include <memory>

class CGeneral;
class CMapSprite;

class CSoloAction : public CFollowUpAction {
public:
    static constexpr int kMoraleSwing = 20;

    // The player-side unit first. Never set, the duel is not fought.
    void SetUnits(CMapSprite* first, CMapSprite* second);
    int Step(CMapLayer* layer, float dt) override;

private:
    int Open();
    int Settle();
    void Apply(int result, CMapSprite& first, CMapSprite& second);

    TWeakLink<CMapSprite> m_first;
    TWeakLink<CMapSprite> m_second;
    bool m_set = false;
    CGeneral* m_firstGeneral = nullptr;
    CGeneral* m_secondGeneral = nullptr;
    int m_firstHealth = 0;
    int m_secondHealth = 0;
    // Shared with the screen's callback, which may answer after this action is gone.
    std::shared_ptr<int> m_result;
};
