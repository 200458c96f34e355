/*
 * Keeps what the install call returns and hands it to the restore call on destruction.
 */
#include "GameRuleLinks.h"

GameRuleLinks::GameRuleLinks() : m_previous(installRecordRuleLinks()) {}

GameRuleLinks::~GameRuleLinks()
{
    restoreRecordRuleLinks(m_previous);
}
