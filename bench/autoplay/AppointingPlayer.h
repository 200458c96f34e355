#pragma once

// The player of a battle nobody watches: in his phase he hands each of his units to the battle AI with the
// appointment command of the unit's menu (pick the unit, keep its tile, appoint), ends the phase once none
// is left to hand over, says yes to the end-of-phase prompt and leaves the result picture. Every pick goes
// through the input controller, as the player's taps do.

class CMapLayer;

namespace autoplay {

class AppointingPlayer {
public:
    // One frame's look at the layer's player phase.
    void Step(CMapLayer* layer);
    int appointed() const { return m_appointed; }

private:
    int m_appointed = 0;
};

} // namespace autoplay
