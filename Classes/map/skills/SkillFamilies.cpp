/*
 * Fills a registry by running the family installers one after another, and claims the passive ids
 * itself. Since a later registration replaces an earlier one, the order of the calls decides which
 * family wins an id claimed twice.
 */
#include "map/skills/SkillFamilies.h"

#include "map/skills/CSpecialSkill.h"
#include "map/skills/SkillRegistry.h"

void InstallSkillFamilies(CSkillRegistry& registry)
{
    InstallPassiveSkills(registry);
    InstallMovePointSkills(registry);
    InstallValueSkills(registry);
    InstallStrikingSkills(registry);
    InstallSideSupportSkills(registry);
    InstallControlSkills(registry);
    InstallLayerFlagSkills(registry);
    InstallSoldierShareSkills(registry);
    InstallRotatingStrikeSkills(registry);
    InstallNearbyStrikeSkills(registry);
    InstallEnemyControlSkills(registry);
    InstallEnemyDrainSkills(registry);
    InstallSupportSkills(registry);
    InstallSupplySkills(registry);
    InstallMarchSkills(registry);
    InstallMarkerSkills(registry);
    InstallAreaControlSkills(registry);
    InstallSupportSummonSkills(registry);
    InstallMarkMoveSkills(registry);
}

void InstallPassiveSkills(CSkillRegistry& registry)
{
    // Create builds the same plain class for unclaimed ids; being listed here makes FamilyOf
    // answer a factory instead of null.
    registry.Register({4, 6, 15, 16, 17, 18, 20, 23, 29, 30, 31, 33, 34, 37, 38, 40, 41, 45, 47, 50, 51, 52},
                      MakeSkill<CSpecialSkill>);
}
