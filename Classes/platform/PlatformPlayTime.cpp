/*
 * Keeps one day's play budget in a file and answers how many seconds may still be played.
 * loadPlayTime compares the stored day with today and then continues that day, grants and saves a
 * new allowance, or grants nothing. isPlayTimeAllowed is separate: it looks at the mode and the
 * clock, not at the file.
 */
#include "platform/CPlatformSdk.h"

#include "platform/FileIO.h"
#include "platform/Platform.h"
#include "platform/PlayTimeRecord.h"

#include <algorithm>

namespace {

constexpr const char* kPlayTimeFile = "gametime.xml";
constexpr int kFirstAllowedHour = 8;
constexpr int kLastAllowedHour = 21;

} // namespace

int CPlatformSdk::loadPlayTime(int& year, int& month, int& day, int& parentMode, std::string& code, int& allowance)
{
    const platform::LocalTime now = platform::localTime();
    const int today = playTimeDayKey(now.year, now.month, now.day);
    // This is today's full allowance, even when the returned remainder is smaller or 0.
    allowance = newDayAllowance(now.weekday);
    year = now.year;
    month = now.month;
    day = now.day;
    code.clear();
    parentMode = 0;

    std::string text;
    TPlayTimeRecord stored;
    // An unreadable file counts as unparsable, so a first run without a file gets the full
    // allowance and a fresh record.
    const PlayTimeText read = readWholeFile(getWritablePath() + kPlayTimeFile, text) == 0
                                  ? parsePlayTimeRecord(text, stored)
                                  : PlayTimeText::kUnparsable;
    if (read == PlayTimeText::kUnparsable) {
        savePlayTime(year, month, day, allowance, 0, {});
        return allowance;
    }
    // A well-formed file with another element grants nothing and is not overwritten.
    if (read == PlayTimeText::kNoRecord)
        return 0;
    year = stored.year;
    month = stored.month;
    day = stored.day;
    parentMode = stored.parentMode;
    code = stored.code;
    const int storedDay = playTimeDayKey(stored.year, stored.month, stored.day);
    if (storedDay == today)
        return std::max(stored.remaining, 0);
    // The clock went back: no play is granted until the stored day comes.
    if (today < storedDay)
        return 0;
    year = now.year;
    month = now.month;
    day = now.day;
    // A new day renews the date and the seconds; the parent mode and code carry over.
    savePlayTime(year, month, day, allowance, parentMode, code);
    return allowance;
}

int CPlatformSdk::savePlayTime(int year, int month, int day, int remaining, int parentMode, const std::string& code)
{
    const std::string text = formatPlayTimeRecord({year, month, day, remaining, parentMode, code});
    return replaceFileContents(getWritablePath() + kPlayTimeFile, text.data(), text.size()) ? 0 : 1;
}

int CPlatformSdk::isPlayTimeAllowed(int parentMode)
{
    if (parentMode == 0)
        return 1;
    const int hour = platform::localTime().hour;
    // Both ends are included, so play runs from 8:00 to 21:59.
    return hour >= kFirstAllowedHour && hour <= kLastAllowedHour ? 1 : 0;
}
