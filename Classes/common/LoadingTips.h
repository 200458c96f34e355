#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace cocos2d {
class Node;
}

// Deals the loading-screen hints without repeats until all have been shown, and keeps the notices waiting to be
// shown (achievements reached) and the notice on show.
class CToast {
public:
    // Loading tips are the language texts 43000..43043.
    static constexpr int kFirstTipId = 43000;
    static constexpr int kTipCount = 44;

    static CToast* getInstance();

    CToast() = default;

    // The next tip's text into the buffer (cut to size - 1 bytes); returns the buffer.
    char* nextTipText(char* buffer, size_t size);
    // The next tip's text id: a random id of the deck, taken out of it; an empty deck is refilled first. The
    // cosmetic generator is seeded with the second of the local time.
    int dealTipId();
    int tipsLeft() const { return static_cast<int>(m_tipDeck.size()); }

    // Sets the achievement-reached flag and appends the index; returns the new queue entry.
    int& queueAchievement(int index);
    const std::deque<int>& achievementQueue() const { return m_achievementQueue; }

    // The presenter's side: the achievement notice node now on show (not owned), or null.
    void setAchievementNoticeOnShow(cocos2d::Node* notice) { m_achievementNotice = notice; }
    cocos2d::Node* achievementNoticeOnShow() const { return m_achievementNotice; }
    // Forgets the achievement notice on show and removes its node from its parent.
    void dropNoticeOnShow();

private:
    std::vector<int> m_tipDeck;
    std::deque<int> m_achievementQueue;
    cocos2d::Node* m_achievementNotice = nullptr;
};

// Set whenever an achievement is reached; the achievement bookkeeping saves when it finds it set and clears it.
bool achievementReached();
void clearAchievementReached();
