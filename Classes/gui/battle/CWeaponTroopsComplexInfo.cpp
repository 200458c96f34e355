/*
 * Fills the reduced panel for units of army class 5, except types 42 to 45. It reuses the base
 * class's widget members and its ShowBuffIcons, ShowTypeName and Hide, but looks up its own nodes
 * and computes its own values in WeaponValues. Init leaves the expand and collapse buttons null,
 * and ShowTile shows the panel without asking for the player's expanded state. As in the base,
 * Init has to come first, since ShowTile skips widgets that were not found.
 */
#include "gui/battle/CWeaponTroopsComplexInfo.h"

#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CSpecialSkillManager.h"
#include "gui/battle/CBattleAllUiManager.h"
#include "gui/widgets/CGeneralHead.h"
#include "common/LanguageManager.h"
#include "gui/battle/BattlePanelNodes.h"
#include "map/BattleMapCore.h"
#include "map/CMapTile.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;
using battlepanel::childAt;
using battlepanel::floorOf;
using battlepanel::textAt;

namespace {

constexpr const char* kWeaponClassPicture = "elements/a1/new_public_16_12.png";
constexpr int kMachineSkill = 16;

} // namespace

void CWeaponTroopsComplexInfo::Init()
{
    CBattleAllUiManager* hud = CBattleAllUiManager::getCurrent();
    if (hud == nullptr)
        return;
    panel = childAt(hud->troopGroup, 274);
    if (Node* holder = childAt(panel, 12)) {
        holder->setOpacity(0);
        mainHead = CGeneralHead::createHead(6);
        if (mainHead) {
            const Size size = holder->getContentSize();
            mainHead->setPosition(Vec2(size.width / 2, size.height / 2));
            // Keeps the holder's zero opacity from passing through the head to its children.
            mainHead->setCascadeOpacityEnabled(false);
            holder->addChild(mainHead);
        }
    }
    classIcon = dynamic_cast<ui::ImageView*>(childAt(panel, 14));
    mainName = textAt(panel, 0);
    typeName = textAt(panel, 11);
    // This order belongs to WeaponValues, where destroy comes last; in the base class's
    // CombatValues it comes third. The two arrays cannot be exchanged.
    values = {textAt(panel, 4), textAt(panel, 6), textAt(panel, 28), textAt(panel, 10), textAt(panel, 8)};
    for (int i = 0; i < kBuffIcons; ++i)
        buffIcons[static_cast<std::size_t>(i)] = dynamic_cast<ui::ImageView*>(childAt(panel, 15 + i));
    Hide();
}

// Works in floats from start to end, so the skill's factors apply before floorOf makes whole
// numbers and no fraction is dropped early. Without a member the destroy value starts from 0.
std::array<int, 5> CWeaponTroopsComplexInfo::WeaponValues(const CMapSprite& unit)
{
    const CArmyType* type = unit.m_member ? unit.m_member->getArmyType() : nullptr;
    const int destroyValue = type ? type->Destroy : 0;
    const int t = unit.m_armyType;
    const bool own = t == 37 || t == 41;
    float shortAttack = 0;
    float shortDefence = 0;
    float longAttack = 0;
    float longDefence = 0;
    float destroy = 0;
    // Types 37 and 41 take their stored values as they stand; the others go through the damage
    // formula without a tech bonus.
    if (own) {
        shortAttack = static_cast<float>(unit.m_shortAttack);
        shortDefence = static_cast<float>(unit.m_shortDefence);
        longAttack = static_cast<float>(unit.m_longAttack);
        longDefence = static_cast<float>(unit.m_longDefence);
        destroy = static_cast<float>(destroyValue);
    } else {
        shortAttack = CalcArmyFinalAttackVaule(unit.m_shortAttack, &unit, 0, 0, nullptr);
        shortDefence = CalcArmyFinalAttackVaule(unit.m_shortDefence, &unit, 0, 1, nullptr);
        longAttack = CalcArmyFinalAttackVaule(unit.m_longAttack, &unit, 0, 0, nullptr);
        longDefence = CalcArmyFinalAttackVaule(unit.m_longDefence, &unit, 0, 0, nullptr);
        destroy = CalcArmyFinalAttackVaule(destroyValue, &unit, 0, 2, nullptr);
    }
    // Comes down to types 40 and 41. Type 40 is not own and is compared with 40, type 41 is own
    // and is compared with 41, while 37 is own and fails against 41. The skill raises both attacks
    // by parameter 0 and destroy by parameter 1; the defences stay. If the skill has no record,
    // nothing changes.
    const bool boosted = unit.SideHasSpecialSkill(kMachineSkill) && t == (own ? 41 : 40);
    if (boosted) {
        if (const TSpecialSkill* skill = CSpecialSkillManager::getInstance()->getSkill(kMachineSkill)) {
            shortAttack *= static_cast<float>(skill->Param(0));
            longAttack *= static_cast<float>(skill->Param(0));
            destroy *= static_cast<float>(skill->Param(1));
        }
    }
    return {floorOf(own ? longAttack : shortAttack), floorOf(shortDefence), floorOf(longAttack), floorOf(longDefence),
            floorOf(destroy)};
}

void CWeaponTroopsComplexInfo::ShowTile(const CMapTile* tile)
{
    const CMapSprite* unit = tile ? tile->unit : nullptr;
    // The base panel's ShowsUnit turns class 5 away, so a unit is never accepted by both panels.
    if (unit == nullptr || unit->m_armyClass != 5 || (unit->m_armyType >= 42 && unit->m_armyType <= 45)) {
        Hide();
        return;
    }
    const int id = unit->m_member ? unit->m_member->MainGeneralId() : 0;
    const CGeneral* general = id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
    if (mainHead)
        mainHead->setGeneral(general, 1);
    std::string name;
    // These two types are named by a language text, even when a general leads them. Other types
    // take the general's full name, and without a general the name is cleared.
    if (unit->m_armyType == 37 || unit->m_armyType == 41) {
        name = CLanguageManager::getInstance()->getText(unit->m_armyType == 37 ? 629 : 633);
    } else if (general) {
        char buffer[1024];
        const char* full = general->getFullName(buffer, sizeof buffer);
        name = full ? full : "";
    }
    if (mainName)
        mainName->setString(name);
    ShowBuffIcons(*unit, true);
    // The fixed picture is passed so that the army type's own class icon is not looked up.
    ShowTypeName(*unit, kWeaponClassPicture);
    const std::array<int, 5> shown = WeaponValues(*unit);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i])
            values[i]->setString(std::to_string(shown[i]));
    detailsShown = 1;
    if (panel)
        panel->setVisible(true);
}
