#include "ai/battle/AiAttackOptions.h"

int ActionKindUnlockSkill(int)
{
    return 99;
}
std::vector<int> UnitActionKinds(const CMapSprite&)
{
    return {};
}
void CollectUnitActionOptions(CMapSprite*, const std::vector<CMapTile*>&, TAiOptionList& out)
{
    out.clear();
}
TAICanAttackInfo* ChooseOptionByPreference(CMapSprite*, const std::vector<TAiOptionTest>&, TAiOptionList&)
{
    return nullptr;
}
TAICanAttackInfo* PickWeakestOptionInBucket(CMapSprite*, const std::vector<TAICanAttackInfo*>&)
{
    return nullptr;
}
TAICanAttackInfo* ChooseOptionExceptGate(CMapSprite*, TAiOptionList&)
{
    return nullptr;
}
TAICanAttackInfo* ChooseOptionType45(CMapSprite*, TAiOptionList&)
{
    return nullptr;
}
TAICanAttackInfo* ChooseOptionGate(CMapSprite*, TAiOptionList&)
{
    return nullptr;
}
TAICanAttackInfo* ChooseOptionCommanderFirst(CMapSprite*, TAiOptionList&)
{
    return nullptr;
}
TAICanAttackInfo* ChooseOptionEngineThenGate(CMapSprite*, TAiOptionList&)
{
    return nullptr;
}
TAICanAttackInfo* ChooseOptionEngineThenCommander(CMapSprite*, TAiOptionList&)
{
    return nullptr;
}
TAICanAttackInfo* ChooseNearestOption(CMapSprite*, TAiOptionList&)
{
    return nullptr;
}
TAICanAttackInfo* ChooseOptionMostSoldiers(CMapSprite*, TAiOptionList&)
{
    return nullptr;
}
TAICanAttackInfo* ChooseOptionFewestSoldiers(CMapSprite*, TAiOptionList&)
{
    return nullptr;
}
TAICanAttackInfo* ChooseOptionHighestMorale(CMapSprite*, TAiOptionList&)
{
    return nullptr;
}
TAICanAttackInfo* ChooseOptionLowestMorale(CMapSprite*, TAiOptionList&)
{
    return nullptr;
}
TAICanAttackInfo* ChooseCommanderOption(CMapSprite*, TAiOptionList&)
{
    return nullptr;
}
CMapTile* ChooseWeakestTargetTile(CMapSprite*, TAiOptionList)
{
    return nullptr;
}
void KeepOptionsFromTile(const CMapTile*, TAiOptionList&) {}
