/*
 * Plays the city music for the time of year, leaving a fitting track alone if it is still playing
 * and stopping the old one before a change.
 */
#include "city/CMainUI.h"

#include "common/BgMusicConfigManager.h"
#include "common/SoundManager.h"

#include <string>

// Months 4 to 6 give 2 and 7 to 9 give 1, so the indexes don't rise with the calendar.
int CMainUI::seasonMusicIndex(int month)
{
    if (month >= 1 && month <= 3)
        return 0;
    if (month >= 4 && month <= 6)
        return 2;
    if (month >= 7 && month <= 9)
        return 1;
    return 3;
}

void CMainUI::playSeasonMusic(int, int month)
{
    const int index = seasonMusicIndex(month);
    SoundManager* sound = SoundManager::getInstance();
    if (index == m_cityMusicSeason && m_cityMusicId >= 0 && sound->isPlaying(m_cityMusicId))
        return;
    if (m_cityMusicId >= 0)
        SoundManager::stop(m_cityMusicId);
    m_cityMusicId = -1;
    // No index is 4, so after an empty path the next call looks the music up again.
    m_cityMusicSeason = 4;
    std::string path;
    CBgMusicConfigManager::getInstance()->getCityMusic(path, index);
    if (path.empty())
        return;
    m_cityMusicSeason = index;
    m_cityMusicId = sound->playMusic(path, true);
}
