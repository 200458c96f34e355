/*
 * Holds the special skills in a vector where the position is the skill number. Entry 0 is a blank
 * record, so the first table row becomes skill 1. Loading rebuilds the vector but leaves the
 * handed-out successors alone. Descriptions come from the language texts, while names come from
 * either the stage's list or the language texts, depending on the number.
 */
#include "general/CSpecialSkillManager.h"

#include "common/ConfigTable.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/RowColumns.h"
#include "general/GeneralTableReader.h"

#include <string>

namespace {

using Skill = TSpecialSkill;

constexpr IntColumn<Skill> kIntColumns[] = {
    {"ID", &Skill::ID},
    {"Name", &Skill::Name},
    {"Decs", &Skill::Decs},
    {"Cost", &Skill::Cost},
    {"ArmyClass", &Skill::ArmyClass},
    {"SelectSkillID", &Skill::SelectSkillID},
    {"SelectTarget", &Skill::SelectTarget},
    {"KeepDay", &Skill::KeepDay},
};

constexpr const char* kParmarColumns[] = {"Parmar0", "Parmar1", "Parmar2", "Parmar3",
                                          "Parmar4", "Parmar5", "Parmar6", "Parmar7"};

Skill readSkill(const CConfigRow& row)
{
    Skill skill;
    readIntColumns(row, skill, kIntColumns);
    for (int i = 0; i < 8; ++i)
        skill.Parmar[i] = readNumberCell(row, kParmarColumns[i]);
    // A missing list reads as an empty text, so such a skill simply has no successors.
    for (int n : splitIntList(row.getText("SkillPair")))
        if (n > 0)
            skill.SkillPair.push_back(n);
    return skill;
}

} // namespace

CSpecialSkillManager* CSpecialSkillManager::getInstance()
{
    static CSpecialSkillManager* instance = [] {
        auto* manager = new CSpecialSkillManager;
        manager->load();
        return manager;
    }();
    return instance;
}

void CSpecialSkillManager::load()
{
    CConfigTable table;
    // A root that is not an object leaves no entries at all, not even entry 0, so any lookup
    // returns null.
    if (loadRowTable(kPath, table) == TableShape::kObject)
        fill(table);
    else
        m_skills.clear();
}

bool CSpecialSkillManager::loadFromText(std::string_view text)
{
    CConfigTable table;
    TableShape shape = parseRowTable(text, table);
    m_skills.clear();
    if (shape == TableShape::kObject)
        fill(table);
    return shape != TableShape::kBroken;
}

void CSpecialSkillManager::fill(const CConfigTable& table)
{
    m_skills.clear();
    m_skills.emplace_back();
    // No row may be skipped here, because that would shift the numbers of all skills after it.
    for (int i = 0; i < table.rowCount(); ++i)
        m_skills.push_back(readSkill(table.row(i)));
}

const TSpecialSkill* CSpecialSkillManager::getSkill(int n) const
{
    return n >= 0 && n < count() ? &m_skills[static_cast<std::size_t>(n)] : nullptr;
}

const char* CSpecialSkillManager::getSkillDescription(int n) const
{
    const TSpecialSkill* skill = getSkill(n);
    return skill ? CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(skill->Decs)) : nullptr;
}

const char* CSpecialSkillManager::getSkillName(int n, char* buffer, std::size_t size) const
{
    const TSpecialSkill* skill = getSkill(n);
    // The buffer is required even for skills above 49, whose text is returned directly without
    // being written to it. Callers must use the returned pointer.
    if (!skill || !buffer || size == 0)
        return nullptr;
    CLanguageManager* language = CLanguageManager::getInstance();
    if (n > kLastStageNamedSkill)
        return language->getText(static_cast<std::uint32_t>(skill->Name));
    const std::map<int, std::string>& names = language->stageNameTable(CLanguageManager::kSkillNames);
    // Stage names count from 0 and skills from 1: skill 1 reads entry 0, and skill 49 reads entry
    // 48. Skill 50 already takes the branch above.
    auto it = names.find(n - 1);
    if (it == names.end() || it->second.empty())
        return nullptr;
    return formatText(buffer, size, "%s", language->getTextForKey(it->second.c_str()));
}
