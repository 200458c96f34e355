#pragma once

// The installers of the skill families: each claims its ids in the registry. A new family adds its installer
// here and a call in InstallSkillFamilies (SkillFamilies.cpp).

class CSkillRegistry;

void InstallSkillFamilies(CSkillRegistry& registry);

// The passive skills: the plain pattern (owner, attach, cast effect); their effect lives where units ask.
void InstallPassiveSkills(CSkillRegistry& registry);
void InstallMovePointSkills(CSkillRegistry& registry);
void InstallValueSkills(CSkillRegistry& registry);
void InstallStrikingSkills(CSkillRegistry& registry);
void InstallSideSupportSkills(CSkillRegistry& registry);
void InstallControlSkills(CSkillRegistry& registry);
// The passive skills of 54 to 126 and 151 to 153, and those that change only a little of the layer's state.
void InstallLayerFlagSkills(CSkillRegistry& registry);
void InstallSoldierShareSkills(CSkillRegistry& registry);
void InstallRotatingStrikeSkills(CSkillRegistry& registry);
void InstallNearbyStrikeSkills(CSkillRegistry& registry);
// Skills 54 to 126 and 151 to 153 that act when used: control, support, food and the march skills.
void InstallEnemyControlSkills(CSkillRegistry& registry);
void InstallEnemyDrainSkills(CSkillRegistry& registry);
void InstallSupportSkills(CSkillRegistry& registry);
void InstallSupplySkills(CSkillRegistry& registry);
void InstallMarchSkills(CSkillRegistry& registry);
// The skills among 127 to 211 that only mark their holder while the battle asks for them.
void InstallMarkerSkills(CSkillRegistry& registry);
// Fire fields, water traps, infighting strikes and fear on the weaker.
void InstallAreaControlSkills(CSkillRegistry& registry);
// Shields, heal and rally, regeneration, extra actions, the ability surge, the marked unit and the summons.
void InstallSupportSummonSkills(CSkillRegistry& registry);
// The skill mark of 131 and 184 and the bonus 133 and 188 to 192 share, with their move points.
void InstallMarkMoveSkills(CSkillRegistry& registry);
