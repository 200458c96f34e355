#pragma once

#include <string>

// The play-time record of "gametime.xml": the day it is for, the seconds of play left on that day, the parent
// mode and the parent code in its stored form (never the typed digits).
struct TPlayTimeRecord {
    int year = 0;
    int month = 0;
    int day = 0;
    int remaining = 0;
    int parentMode = 0;
    std::string code;
};

enum class PlayTimeText { kRecord, kNoRecord, kUnparsable };

// Reads the record's one element; its attributes may follow each other without white space. kNoRecord when
// the text is well formed but its element is not "lastgametime"; missing attributes read 0 (the code empty).
PlayTimeText parsePlayTimeRecord(const std::string& text, TPlayTimeRecord& record);
// The file's text; a code that is not in a stored form is left out.
std::string formatPlayTimeRecord(const TPlayTimeRecord& record);

// Later days have larger keys.
int playTimeDayKey(int year, int month, int day);
// 5,400 seconds from Sunday to Thursday, 10,800 on Friday and Saturday (weekday 0 = Sunday).
int newDayAllowance(int weekday);

// The stored form of a typed code: a fresh random salt and the digest of salt and code, as hexadecimal text
// joined by ':'. Empty for an empty code.
std::string storedParentCode(const std::string& typed);
// Whether the typed code is the one stored: through the digest, or as it stands for a legacy four-digit form.
bool parentCodeMatches(const std::string& stored, const std::string& typed);
// A stored code as it is written back: a legacy four-digit code in digest form, an unreadable one dropped.
std::string parentCodeForSave(const std::string& stored);
