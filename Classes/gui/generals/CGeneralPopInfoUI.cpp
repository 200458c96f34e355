/*
 * Keeps one shared popup that is built on first use and refilled at each opening. Opening empties
 * both lists, stores the general and fills the chosen page; closing empties the lists again and
 * lets go of the general. A page is filled by handing its list the general and then pointers to
 * row indices held in the screen's own arrays. Node lookups happen while building, where a missing
 * node stops the program, so the later steps use the nodes without checking them.
 */
#include "gui/generals/CGeneralPopInfoUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "general/CSpecialSkillManager.h"
#include "gui/lists/CAbilityListVertical2.h"
#include "gui/lists/CSkillListVertical2.h"
#include "gui/framework/RequiredNodes.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <numeric>
#include <vector>

using namespace cocos2d;

namespace {

CGeneralPopInfoUI* s_generalPopInfoUI = nullptr;
constexpr int kAbilityTitle = 71530;
constexpr int kSkillTitle = 71529;

// The array comes in by reference because the list entries are addresses of its elements. A copy
// would end with this call and leave the entries dangling.
template <std::size_t N> std::vector<void*> rowPointers(std::array<int, N>& rows)
{
    std::vector<void*> out;
    for (int& row : rows)
        out.push_back(&row);
    return out;
}

template <class List> void fillRows(List* list, std::vector<void*> rows)
{
    TGameListItems record;
    record.items = &rows;
    record.limit = 1;
    // The rows are ability and skill indices, not generals: the element table has nothing to sort them by,
    // and they stand in index order already.
    record.sort = false;
    list->setItems(record);
    list->setTouchEnabled(false);
}

} // namespace

CGeneralPopInfoUI* CGeneralPopInfoUI::getInstance()
{
    // The lambdas can reach the private constructor and init because they are written inside a
    // member function. The nothrow new gives null instead of throwing when memory runs out, which
    // ends in the check below.
    CGeneralPopInfoUI* screen = screenSingleton(
        s_generalPopInfoUI, [] { return new (std::nothrow) CGeneralPopInfoUI(); },
        [](CGeneralPopInfoUI* made) { return made->init(); });
    // Every caller uses the screen at once: one that cannot be built stops the program here, not in a caller.
    if (screen == nullptr)
        RequiredNodes(kScreenFile).fail("the screen cannot be built");
    return screen;
}

bool CGeneralPopInfoUI::init()
{
    if (!Node::init())
        return false;
    setVisible(false);
    const RequiredNodes nodes(kScreenFile);
    Node* root = loadScreenLayout(this, "general_pop_ui.csb");
    if (root == nullptr)
        nodes.fail("the screen file cannot be loaded");
    m_backdrop = nodes.child(root, kBackdropTag, "1000");
    m_panel = nodes.child(root, kPanelTag, "2000");
    m_abilityPage = nodes.child(m_panel, kAbilityPageTag, "2000.100");
    m_skillPage = nodes.child(m_panel, kSkillPageTag, "2000.101");
    m_title = nodes.as<ui::Text>(m_panel, kTitleTag, "2000.10");
    m_specialSkill = nodes.as<ui::CheckBox>(m_skillPage, kSpecialSkillTag, "2000.101.10");
    // The result is dropped on purpose: the lookup only makes sure that the box has a text with
    // tag 0, which fillSkillPage later uses without a null check.
    nodes.as<ui::Text>(m_specialSkill, 0, "2000.101.10.0");
    Node* abilityHolder = nodes.child(m_abilityPage, 0, "2000.100.0");
    Node* skillHolder = nodes.child(m_skillPage, 0, "2000.101.0");
    auto* close = nodes.as<ui::Button>(m_panel, kCloseTag, "2000.20");
    fitBackdropAndPanel(m_backdrop, m_panel);
    close->addClickEventListener([this](Ref* sender) { onCloseButton(sender); });
    CPublicLayer::getInstance()->addChild(this);
    const Size a = abilityHolder->getContentSize();
    m_abilities = CAbilityListVertical2::create(0, 0, int(a.width), int(a.height), this, abilityHolder);
    const Size s = skillHolder->getContentSize();
    m_skills = CSkillListVertical2::create(0, 0, int(s.width), int(s.height), this, skillHolder);
    if (m_abilities == nullptr || m_skills == nullptr)
        nodes.fail("the row lists cannot be made");
    abilityHolder->addChild(m_abilities);
    skillHolder->addChild(m_skills);
    m_abilities->setScrollBarShown(false);
    m_skills->setScrollBarShown(false);
    // Gives each entry its own index, 0 to 29 for abilities and 0 to 18 for skills. Once is
    // enough, as refilling a list only takes the addresses again.
    std::iota(m_abilityRows.begin(), m_abilityRows.end(), 0);
    std::iota(m_skillRows.begin(), m_skillRows.end(), 0);
    return true;
}

// The general must be stored before showPage, which reads it for the list. The page not chosen
// keeps an empty list until showPage is called for it.
void CGeneralPopInfoUI::show(CGeneral* general, int page)
{
    m_abilities->clearItems();
    m_skills->clearItems();
    m_general = general;
    showPage(page);
    showScreen(this, this);
}

// Page 0 is the abilities; every other number counts as the skills, so 2 shows the same as 1.
void CGeneralPopInfoUI::showPage(int page)
{
    m_title->setString(CLanguageManager::getInstance()->getText(page == 0 ? kAbilityTitle : kSkillTitle));
    m_abilityPage->setVisible(page == 0);
    m_skillPage->setVisible(page != 0);
    if (page != 0) {
        fillSkillPage();
        return;
    }
    m_abilities->setGeneral(m_general);
    fillRows(m_abilities, rowPointers(m_abilityRows));
}

void CGeneralPopInfoUI::fillSkillPage()
{
    m_skills->setGeneral(m_general);
    fillRows(m_skills, rowPointers(m_skillRows));
    // Without a general the number is 0, which hides the box just as for a general who has no
    // special skill.
    const int special = m_general != nullptr ? m_general->specialskill : 0;
    m_specialSkill->setVisible(special > 0);
    if (special <= 0)
        return;
    // Starts as an empty string, so the label gets valid text even if nothing is written into it.
    char name[128] = "";
    CSpecialSkillManager::getInstance()->getSkillName(special, name, sizeof name);
    char shown[128] = "";
    auto* label = dynamic_cast<ui::Text*>(m_specialSkill->getChildByTag(0));
    label->setString(formatText(shown, sizeof shown, "%s", name));
    applyTextStyle(label, 4);
}

void CGeneralPopInfoUI::onCloseButton(Ref*)
{
    close();
}

void CGeneralPopInfoUI::onMouseRightUp(EventMouse*, int)
{
    close();
}

void CGeneralPopInfoUI::close()
{
    SoundManager::getInstance()->playUISound(1);
    m_abilities->clearItems();
    m_skills->clearItems();
    m_general = nullptr;
    closeScreen(this);
}
