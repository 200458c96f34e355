#pragma once

#include "horserace/HRRaceObjects.h"

#include <string>
#include <vector>

class CHorseRacePlayer;

// One cast: the skill kind, who cast it and on whom (may be nobody).
struct CHRLogEntry {
    int kind = 0;
    CHorseRacePlayer* caster = nullptr;
    std::vector<CHorseRacePlayer*> targets;
};

// The casts of a race, oldest first, which the race screen shows one line at a time. The race screen deletes
// it when it closes.
class CHRLogMgr : public HRRaceSingleton<CHRLogMgr> {
public:
    static constexpr std::size_t kLineSize = 1024;
    static constexpr std::size_t kNameSize = 256;

    virtual ~CHRLogMgr();

    int AddLog(int kind, CHorseRacePlayer* caster, const std::vector<CHorseRacePlayer*>& targets);
    // 0 when the log is empty; else appends the oldest record's text to text (some kinds have none), drops
    // the record and returns 1.
    int PopLogText(std::string& text);
    void ClearLogs();

    std::size_t size() const { return m_entries.size(); }
    const std::vector<CHRLogEntry*>& entries() const { return m_entries; }

private:
    friend class HRRaceSingleton<CHRLogMgr>;
    CHRLogMgr() = default;

    std::vector<CHRLogEntry*> m_entries;
};
