#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

class CConfigTable;

// One special skill of a general. Its number is its row in the table: the skill id the general's
// `specialskill` names and the battle's skills answer to. `ID` repeats it.
struct TSpecialSkill {
    int32_t ID = 0;
    int32_t Name = 0;
    int32_t Decs = 0;
    int32_t Cost = 0;
    int32_t ArmyClass = 0;
    int32_t SelectSkillID = 0;
    int32_t SelectTarget = 0;
    int32_t KeepDay = 0;
    double Parmar[8] = {};
    // Parameter k, 0 outside 0..7: the parameters are read through this.
    double Param(int k) const { return k >= 0 && k < 8 ? Parmar[k] : 0.0; }
    // The skills a child may inherit in its place: the numbers above 0 of the file's list, in order.
    std::vector<int32_t> SkillPair;
};

// The special-skill table of "config/general/generalspecialskill.txt" and the successors already handed out.
class CSpecialSkillManager {
public:
    static constexpr const char* kPath = "config/general/generalspecialskill.txt";
    static constexpr std::size_t kNameBufferSize = 2048;
    // Skills up to this number take their names from the stage's own list.
    static constexpr int kLastStageNamedSkill = 49;

    // Loaded on first use; a file that is not JSON ends the program with the load error.
    static CSpecialSkillManager* getInstance();

    CSpecialSkillManager() = default;
    virtual ~CSpecialSkillManager() = default;

    void load();
    // Replaces the records from a table text: entry 0 (all zero) for an object root, then one per row. False
    // (and an empty table) when the text is not JSON.
    bool loadFromText(std::string_view text);

    int count() const { return static_cast<int>(m_skills.size()); }
    // Null outside the table.
    const TSpecialSkill* getSkill(int n) const;
    const char* getSkillDescription(int n) const;
    // Skills above 49: the text of Name. Up to 49: the stage's name entry n - 1 (resolved as a text key),
    // copied into buffer; null when the stage has no such name or n is outside the table.
    const char* getSkillName(int n, char* buffer, std::size_t size = kNameBufferSize) const;

    // Skill number -> the successors already handed out, in hand-out order.
    std::map<int32_t, std::vector<int32_t>>& getUsedSuccessors() { return m_usedSuccessors; }

private:
    void fill(const CConfigTable& table);

    std::vector<TSpecialSkill> m_skills;
    std::map<int32_t, std::vector<int32_t>> m_usedSuccessors;
};
