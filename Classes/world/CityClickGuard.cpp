/*
 * Pairs one push of the city manager's click handlers with one pop, made by restore() or the
 * destructor.
 */
#include "world/CityClickGuard.h"

#include "world/CCityManager.h"

CCityClickGuard::CCityClickGuard()
{
    CCityManager::getInstance()->pushClickHandlers();
}

CCityClickGuard::~CCityClickGuard()
{
    restore();
}

void CCityClickGuard::restore()
{
    if (!m_holding)
        return;
    // Cleared before the pop, so a restore() reached from inside that call does nothing.
    m_holding = false;
    CCityManager::getInstance()->popClickHandlers();
}
