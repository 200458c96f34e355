/*
 * Replaces process-wide state for the length of one test: begin keeps each old value as it
 * installs its own, and end puts them back, so the two must be called as a pair.
 */
#include "AchievementFixture.h"

#include "common/LoadingTips.h"
#include "world/CampaignInPlay.h"

#include <algorithm>

double AchievementState::clock = 0;

void AchievementState::begin()
{
    platform.writable = folder.path() + "/";
    m_previousPlatform = CPlatformSdk::setInstance(&platform);
    m_previousClock = CAchievementManager::setClock([] { return AchievementState::clock; });
    m_previousLock = achievementsOff();
    setAchievementsOff(0);
    clock = 0;
    // Notices of earlier tests stay in the queue, so counting starts behind them.
    m_firstNotice = CToast::getInstance()->achievementQueue().size();
    openEverything();
}

void AchievementState::end()
{
    *manager = m_saved;
    setAchievementsOff(m_previousLock);
    CAchievementManager::setClock(m_previousClock);
    CPlatformSdk::setInstance(m_previousPlatform);
    clearAchievementReached();
}

void AchievementState::openEverything()
{
    clock = 0;
    manager->reset();
    for (TAchievementInfo& slot : manager->achievements) {
        slot.target = 1;
        slot.collectList.clear();
    }
    manager->fileRead = true;
}

// The queue must not become shorter than it was at begin, or the start of the count would lie past
// its end.
int AchievementState::noticesOf(int id) const
{
    const auto& queue = CToast::getInstance()->achievementQueue();
    return static_cast<int>(std::count(queue.begin() + static_cast<std::ptrdiff_t>(m_firstNotice), queue.end(), id));
}

// Counts in the log and not in the set, so a repeated unlock shows.
int AchievementState::unlocksOf(int id) const
{
    const std::string name = CAchievementManager::getPlatformName(id);
    return static_cast<int>(std::count(platform.unlockLog.begin(), platform.unlockLog.end(), name));
}
