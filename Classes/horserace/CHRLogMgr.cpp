/*
 * Queues the casts of a race and turns them into text one at a time. AddLog appends a record;
 * PopLogText takes the oldest, chooses a language text by its targets and skill kind, fills in the
 * names and frees the record. Names are looked up only at that point, so the riders in a record
 * must still exist when it is popped.
 */
#include "horserace/CHRLogMgr.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "horserace/CHorseRacePlayer.h"

namespace {

constexpr int kSkillNameText = 72251;
constexpr int kNoTargetsText = 72294;
constexpr int kTargetsText = 72295;
constexpr int kEachTargetText = 72296;
constexpr int kCasterAndTargetsText = 72297;
constexpr int kCasterSkillText = 72298;

std::string fullName(const CHorseRacePlayer* rider)
{
    // Starts empty, so a null rider or one without a general gives an empty name.
    char name[CHRLogMgr::kNameSize] = "";
    if (rider && rider->getGeneral())
        rider->getGeneral()->getFullName(name, sizeof name);
    return name;
}

std::string joinedNames(const std::vector<CHorseRacePlayer*>& targets)
{
    std::string names;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (i > 0)
            names += ", ";
        names += fullName(targets[i]);
    }
    return names;
}

const char* text(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// The texts are language texts, which data may change: the checked formatter marks an argument that does not
// fit its conversion instead of reading past it.
template <class... Args> std::string line(int textId, const Args&... args)
{
    char buffer[CHRLogMgr::kLineSize];
    formatText(buffer, sizeof buffer, text(textId), args...);
    return buffer;
}

std::string entryText(const CHRLogEntry& entry)
{
    // Skill names are consecutive texts: kind 17 reads 72251 + 17 = 72268.
    const std::string skill = text(kSkillNameText + entry.kind);
    const std::string caster = fullName(entry.caster);
    // Tested before the kind, so kinds without a case below, such as 4 and 14, still get a line
    // when they are logged without targets.
    if (entry.targets.empty())
        return line(kNoTargetsText, caster, skill);
    switch (entry.kind) {
    case 2: {
        // One text per target, run together with no separator added here.
        std::string lines;
        for (const CHorseRacePlayer* target : entry.targets)
            lines += line(kEachTargetText, caster, fullName(target));
        return lines;
    }
    case 3:
    case 9:
    case 15:
        // These kinds name only the caster and the skill, even though the record has targets.
        return line(kCasterSkillText, caster, skill);
    case 5:
    case 8:
    case 10:
    case 11:
    case 16:
    case 17:
        return line(kTargetsText, caster, skill, joinedNames(entry.targets));
    case 13:
        return line(kCasterAndTargetsText, caster, joinedNames(entry.targets));
    default:
        // Any other kind with targets gives an empty text; PopLogText still drops the record and
        // returns 1, so a result of 1 does not promise a visible line.
        return {};
    }
}

} // namespace

CHRLogMgr::~CHRLogMgr()
{
    ClearLogs();
}

int CHRLogMgr::AddLog(int kind, CHorseRacePlayer* caster, const std::vector<CHorseRacePlayer*>& targets)
{
    // The record copies the target list but only points at the riders; it does not own them.
    m_entries.push_back(new CHRLogEntry{kind, caster, targets});
    return 1;
}

int CHRLogMgr::PopLogText(std::string& out)
{
    if (m_entries.empty())
        return 0;
    CHRLogEntry* entry = m_entries.front();
    m_entries.erase(m_entries.begin());
    out += entryText(*entry);
    delete entry;
    return 1;
}

void CHRLogMgr::ClearLogs()
{
    for (CHRLogEntry* entry : m_entries)
        delete entry;
    m_entries.clear();
}
