#pragma once

// What the follow-ups of an attack share: the step and wake time of the battle actions, and the generals of a
// unit as the follow-ups ask for them.

#include "map/IBattleRoundParts.h"

#include <cstdint>
#include <string>

class CGeneral;
class CMapSprite;

class CFollowUpAction : public IRoundAction {
protected:
    bool Awake() const;
    int Wait(int step, int milliseconds);
    int Done()
    {
        m_step = 0;
        return kDone;
    }

    int m_step = 0;
    std::int64_t m_wakeTime = 0;
};

namespace followups {

CGeneral* MainGeneral(const CMapSprite* unit);
CGeneral* ViceGeneral(const CMapSprite* unit);
// The general of the unit with the better martial ability 8: the vice general on a tie, the main general when
// there is no vice general.
CGeneral* BestGeneral(const CMapSprite* unit, int ability);
// The text with the general's full name filled in.
std::string TextWithName(int textId, const CGeneral* general);
// Texts and their short pauses only show at the normal battle speed.
bool AtNormalSpeed();
// Both change their relation toward the other by delta.
void WorsenRelations(CGeneral* a, CGeneral* b, int delta);

} // namespace followups
