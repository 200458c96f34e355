/*
 * Maps skill ids to factories and makes skill objects from them. The shared registry is built
 * once, on first use, by the family installers and is read-only afterwards. Create checks the id
 * and its table row before it consults the factory, while a file-wide set remembers which missing
 * rows were logged.
 */
#include "map/skills/SkillRegistry.h"

#include "base/CCConsole.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/skills/CSpecialSkill.h"
#include "map/skills/SkillFamilies.h"

#include <set>

namespace {

std::set<int> g_missingRows;

bool inRange(int id)
{
    return id >= CSkillRegistry::kFirstId && id <= CSkillRegistry::kLastId;
}

} // namespace

void CSkillRegistry::Register(int id, SkillFactory make)
{
    // An id outside 1 to 211 is dropped silently; slot 0 of the array stays empty.
    if (inRange(id))
        m_families[static_cast<std::size_t>(id)] = make;
}

void CSkillRegistry::Register(std::initializer_list<int> ids, SkillFactory make)
{
    for (int id : ids)
        Register(id, make);
}

SkillFactory CSkillRegistry::FamilyOf(int id) const
{
    return inRange(id) ? m_families[static_cast<std::size_t>(id)] : nullptr;
}

CSpecialSkill* CSkillRegistry::Create(int id, CMapSprite* caster) const
{
    if (!inRange(id) || id == kNoObjectId)
        return nullptr;
    if (FindSpecialSkillRow(id) == nullptr) {
        // A table without the row would give the skill no rounds and no parameters: it is not used at all.
        if (g_missingRows.insert(id).second)
            cocos2d::log("special skills: skill %d has no row in the skill table; its use makes nothing", id);
        return nullptr;
    }
    const SkillFactory make = FamilyOf(id);
    // The caller owns the new object.
    return make ? make(id, caster) : new CSpecialSkill(id, caster);
}

const CSkillRegistry& SpecialSkillRegistry()
{
    static const CSkillRegistry registry = [] {
        CSkillRegistry r;
        InstallSkillFamilies(r);
        return r;
    }();
    return registry;
}

void ForgetMissingSkillRows()
{
    g_missingRows.clear();
}
