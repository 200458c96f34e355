#pragma once

#include "story/CSubMission.h"

struct TGeneralPick;

// Kind 3: the pick table of the player's capital's officers (or of every known city's, type 105), filtered and
// ordered by the step's type; writes the chosen general's id, or "0".
class CSelectGeneralMission : public CSubMission {
public:
    using CSubMission::CSubMission;
    void enter() override;
    void leave() override;
    int update(float) override { return m_running; }

    // The candidates and the table's order for the step's type; false for a type the table does not know.
    bool buildPick(TGeneralPick& pick) const;

private:
    // Where the step keeps its operands and numbers, in their order in the script.
    enum Slot { kSortName, kReturn };
    enum Number { kType, kFilterName, kFilterValue, kFilterTest };
};
