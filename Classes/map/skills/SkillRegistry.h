#pragma once

// Which class a special skill id is made of. Many ids share one family class that reads its id's row; each
// family file installs its ids (SkillFamilies.h). An id of 1 to 211 that no family claims is made a plain kept
// skill: its effect lives where the battle asks whether a unit holds it.

#include <array>
#include <initializer_list>

class CMapSprite;
class CSpecialSkill;

using SkillFactory = CSpecialSkill* (*)(int id, CMapSprite* caster);

template <class T> CSpecialSkill* MakeSkill(int id, CMapSprite* caster)
{
    return new T(id, caster);
}

class CSkillRegistry {
public:
    static constexpr int kFirstId = 1;
    static constexpr int kLastId = 211;
    // The id the use sequence never makes an object for.
    static constexpr int kNoObjectId = 92;

    // A later registration of the same id replaces the earlier one.
    void Register(int id, SkillFactory make);
    void Register(std::initializer_list<int> ids, SkillFactory make);
    // The family's factory, null for ids it does not know (then the plain kept skill serves).
    SkillFactory FamilyOf(int id) const;
    // The object of the id for the caster, not yet activated. Null for 0, 92, ids above 211 and ids whose row
    // the skill table lacks (logged once).
    CSpecialSkill* Create(int id, CMapSprite* caster) const;

private:
    std::array<SkillFactory, kLastId + 1> m_families{};
};

// The battle's registry, filled by every family on first use.
const CSkillRegistry& SpecialSkillRegistry();
// The logged missing rows are the battle's: the set-up forgets them.
void ForgetMissingSkillRows();
