/*
 * Serves two independent jobs from one shared object: drawing tip ids from a shrinking deck and
 * turning them into text, and tracking reached achievements through a queue, a file-wide flag and
 * the notice node on show.
 */
#include "common/LoadingTips.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "platform/Platform.h"

#include "2d/CCNode.h"

namespace {

bool s_achievementReached = false;

} // namespace

bool achievementReached()
{
    return s_achievementReached;
}

void clearAchievementReached()
{
    s_achievementReached = false;
}

CToast* CToast::getInstance()
{
    static CToast* instance = new CToast();
    return instance;
}

int CToast::dealTipId()
{
    if (m_tipDeck.empty())
        for (int i = 0; i < kTipCount; ++i)
            m_tipDeck.push_back(kFirstTipId + i);
    platform::crtSrand(static_cast<unsigned>(platform::localTime().second));
    const auto position = static_cast<size_t>(crtRandomBelow(static_cast<int>(m_tipDeck.size())));
    const int id = m_tipDeck[position];
    // Taking the id out is what prevents repeats: the 44 ids run down to none, and the next call
    // refills the deck.
    m_tipDeck.erase(m_tipDeck.begin() + static_cast<std::ptrdiff_t>(position));
    return id;
}

char* CToast::nextTipText(char* buffer, size_t size)
{
    const int id = dealTipId();
    return formatText(buffer, size, "%s", CLanguageManager::getInstance()->getText(static_cast<unsigned>(id)));
}

int& CToast::queueAchievement(int index)
{
    s_achievementReached = true;
    m_achievementQueue.push_back(index);
    return m_achievementQueue.back();
}

void CToast::dropNoticeOnShow()
{
    if (m_achievementNotice == nullptr)
        return;
    cocos2d::Node* notice = m_achievementNotice;
    // The pointer is cleared before the removal, which may destroy the node, so nothing run by the
    // removal can still find it here.
    m_achievementNotice = nullptr;
    notice->removeFromParent();
}
