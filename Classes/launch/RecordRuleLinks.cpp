/*
 * Swaps two process-wide rule links and hands back the previous pair, so that an install can be
 * undone by passing its result to restoreRecordRuleLinks.
 */
#include "launch/RecordRuleLinks.h"

#include "ai/CampAttackPower.h"
#include "game/WorkTypeTable.h"
#include "general/WorkRules.h"

RecordRuleLinks installRecordRuleLinks()
{
    RecordRuleLinks previous;
    previous.workRules = setWorkRules(&gameWorkRules());
    previous.campAttackPower = setCampAttackPower(&moduleCampAttackPower());
    return previous;
}

void restoreRecordRuleLinks(const RecordRuleLinks& links)
{
    setCampAttackPower(links.campAttackPower);
    setWorkRules(links.workRules);
}
