// Feeds arbitrary text to the special-attribute, special-skill and battle-skill table readers: they must
// refuse or load, never crash, and the lookups must stay inside their tables.
#include "general/CBattleSkillTable.h"
#include "general/CSpecialAttributeManager.h"
#include "general/CSpecialSkillManager.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CSpecialAttributeManager attrs;
    attrs.loadFromText(text);
    for (int id = -1; id <= CSpecialAttributeManager::kMaxId + 1; ++id)
        attrs.getAttribute(id);
    CSpecialSkillManager skills;
    skills.loadFromText(text);
    for (int n = -1; n <= skills.count(); ++n)
        skills.getSkill(n);
    CBattleSkillTable battle;
    battle.loadFromText(text);
    for (int n = -1; n <= battle.count(); ++n)
        if (const TBattleSkill* skill = battle.getSkill(n))
            for (int btt = -2; btt < 14; ++btt)
                isBattleSkillFlagSet(*skill, 0, btt);
    return 0;
}
