#include "GameRuleLinks.h"

#include "ai/CampAttackPower.h"
#include "game/WorkTypeTable.h"
#include "general/WorkRules.h"

GameRuleLinks::GameRuleLinks()
    : m_previousWorkRules(setWorkRules(&gameWorkRules())),
      m_previousAttackPower(setCampAttackPower(&moduleCampAttackPower()))
{
}

GameRuleLinks::~GameRuleLinks()
{
    setCampAttackPower(m_previousAttackPower);
    setWorkRules(m_previousWorkRules);
}
