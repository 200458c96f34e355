/*
 * Prepares the world for the auto-battle tests: it adds the project's data folders to the file
 * search, gives two army types fixed columns, and builds generals and units on request. The search
 * paths are saved before they are changed, and TearDown restores them together with the army type
 * table, since both live in singletons that outlast a test.
 */
#include "AutoBattleFixture.h"

#include "BuildPaths.h"

#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"

#include "platform/CCFileUtils.h"

void AutoBattleFixture::SetUp()
{
    WorldFixture::SetUp();
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    m_paths = files->getSearchPaths();
    files->addSearchPath(std::string(VARKELM_DATA_DIR) + "/res", true);
    files->addSearchPath(std::string(VARKELM_DATA_DIR), true);
    for (int index : {kFoot, kBows}) {
        CArmyType* type = armyType(index);
        ASSERT_NE(type, nullptr) << index;
        type->Type = index == kBows ? 3 : 1;
        type->LongAttack = type->ShortAttack = type->LongDefense = type->ShortDefense = 100;
    }
}

void AutoBattleFixture::TearDown()
{
    CArmyTypeManager::getInstance()->restoreFileValues();
    cocos2d::FileUtils::getInstance()->setSearchPaths(m_paths);
    WorldFixture::TearDown();
}

CGeneral* AutoBattleFixture::fighter(int id, std::initializer_list<std::pair<int, int>> abilities, CCamp* camp)
{
    CGeneral* g = general(id);
    // Cleared first, so abilities the general already had cannot influence a fight.
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        g->setAbilityTotal(i, 0);
    for (const auto& [index, value] : abilities)
        g->setAbilityTotal(index, value);
    if (camp)
        g->setCamp(camp);
    return g;
}

CArmyUnit* AutoBattleFixture::unitOf(CGeneral* general, int type, int soldiers, int exp, int morale)
{
    // Growing a deque at its end leaves earlier elements in place, so pointers handed out before
    // stay valid.
    CArmyUnit& unit = m_units.emplace_back();
    unit.general = general;
    unit.armyType = type;
    unit.soldiers = soldiers;
    unit.exp = exp;
    unit.morale = morale;
    return &unit;
}

CArmyType* AutoBattleFixture::armyType(int index) const
{
    return CArmyTypeManager::getInstance()->getArmyType(index);
}
