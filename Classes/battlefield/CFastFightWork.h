#pragma once

#include "game/CAutoFightWorkInterface.h"

// The fight settled at once when the attacking side has no valid camp any more: the attacker always loses,
// its leading unit worn down by the defenders' weight.
class CFastFightWork : public CAutoFightWorkInterface {
public:
    void init(CWork* attacker, CWork* defender, int type) override;
    // Engages both sides and clears their captures of the last fight, then sets up the battle information.
    void start() override;
    // One day of the fast fight; the result is 2.
    int resolve();
    // Prisoners, experience, then the settlement.
    void finish() override;
    int dayStep(float) override { return 4; }
    int getDay() const { return m_day; }

private:
    int m_day = 1;
};
