#pragma once

// The achievement manager on a recording platform (the unlocked names in order and as a set) with a fresh
// writable folder, a hand-driven clock and achievements on; the manager, the lock and the platform are put
// back afterwards.

#include "../common/CommonTestFiles.h"
#include "platform/CPlatformSdk.h"
#include "story/CAchievementManager.h"

#include <set>
#include <string>
#include <vector>

class RecordingPlatform : public CPlatformSdk {
public:
    std::string writable;
    std::vector<std::string> unlockLog;
    std::set<std::string> unlocked;
    std::string getWritablePath() const override { return writable; }
    void unlockAchievement(const std::string& name) override
    {
        unlockLog.push_back(name);
        unlocked.insert(name);
    }
};

class AchievementState {
public:
    void begin();
    void end();

    // The notices queued since begin for that id.
    int noticesOf(int id) const;
    int unlocksOf(int id) const;
    // Every slot open with target 1 and no list; the collections empty; the file read at clock 0.
    void openEverything();
    // Seconds of the hand-driven clock.
    static double clock;

    CAchievementManager* manager = CAchievementManager::getInstance();
    RecordingPlatform platform;
    TempFolder folder{"achievements"};

private:
    CAchievementManager m_saved = *CAchievementManager::getInstance();
    CPlatformSdk* m_previousPlatform = nullptr;
    CAchievementManager::Clock m_previousClock = nullptr;
    int m_previousLock = 0;
    std::size_t m_firstNotice = 0;
};
