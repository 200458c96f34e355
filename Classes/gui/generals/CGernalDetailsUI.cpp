/*
 * Builds one general inspector on first use and refills it whenever a general is opened or picked
 * in the left list. Building goes from the panel to the header, list and pages, and then to the
 * parts placed on those pages. The chosen general is kept in m_general, from which the header,
 * pages and row groups are redrawn. The ability and skill lists are given pointers into
 * m_attributeRows and m_skillRows, so these vectors have to stay unchanged between fills. Both
 * close buttons and the right mouse button take the same way out.
 */
#include "gui/generals/CGernalDetailsUI.h"

#include "bigmap/CBigMapDrawer.h"
#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "gui/lists/CAbilityListVertical.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/lists/CGenaralFeatureList.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/generals/CGeneralPopInfoUI.h"
#include "gui/lists/CSkillListVertical.h"
#include "gui/elements/ElementCellText.h"
#include "gui/widgets/GeneralSixMap.h"
#include "gui/generals/GernalDetailsRules.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/RequiredNodes.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabFrameMenus.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include "2d/CCLabel.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

CGernalDetailsUI* s_gernalDetailsUI = nullptr;

constexpr int kListHolder = 3;
constexpr int kCloseA = 4;
constexpr int kCloseB = 5;
constexpr int kHeader = 8;
constexpr int kInformation = 9;
// Tabs and pages are numbered from these bases: page 4 has its tab at tag 104 and its content at
// tag 204.
constexpr int kFirstTab = 100;
constexpr int kFirstPage = 200;
constexpr int kAttributeHolder = 941;
constexpr int kSkillHolder = 371;
constexpr int kScroll = 2000;
constexpr int kAttributeCaption = 2165;
constexpr int kSkillCaption = 959;
constexpr int kAbilityPopButton = 905;
constexpr int kSkillPopButton = 906;
constexpr int kHiddenImage = 1222;
constexpr int kDetailsHeadSizeKind = 2;
constexpr int kCityFrameRow = 14;
constexpr int kCityFrameTab = 3;

// Makes the dotted path passed along with a node lookup: "2000" and 103 give "2000.103".
std::string tagPath(const std::string& parent, int tag)
{
    return parent + "." + std::to_string(tag);
}

// Gives null for a null node, for a missing child and for a child that is not a text, so a lookup
// result can be passed in unchecked.
ui::Text* childText(Node* node, int tag)
{
    return node != nullptr ? dynamic_cast<ui::Text*>(node->getChildByTag(tag)) : nullptr;
}

} // namespace

// Both openers stay empty until another screen installs them. Calling an empty std::function
// throws, so test it before the call.
std::function<void(CGeneral*)> CGernalDetailsUI::familyTreeOpener;
std::function<void(CGeneral*, int, std::function<void()>)> CGernalDetailsUI::equipmentChangeOpener;

CGernalDetailsUI* CGernalDetailsUI::getInstance()
{
    CGernalDetailsUI* screen = screenSingleton(
        s_gernalDetailsUI, [] { return new (std::nothrow) CGernalDetailsUI(); },
        [](CGernalDetailsUI* made) { return made->init(); });
    // Every caller uses the screen at once: one that cannot be built stops the program here, not in a caller.
    if (screen == nullptr)
        RequiredNodes(kScreenFile).fail("the screen cannot be built");
    return screen;
}

// The order of the steps matters. The panel must be known before the header, list holder and pages
// are looked up in it, and findPages must run before buildRowLists and the lookup of the hidden
// image, which read m_pages.
bool CGernalDetailsUI::init()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    const RequiredNodes nodes(kScreenFile);
    Node* root = loadScreenLayout(this, "intelligence_gernaldetails.csb");
    if (root == nullptr)
        nodes.fail("the screen file cannot be loaded");
    m_backdrop = nodes.child(root, kBackdropTag, "1000");
    m_panel = nodes.child(root, kPanelTag, "2000");
    findHeader();
    createGeneralList();
    for (int tag : {kCloseA, kCloseB})
        nodes.as<ui::Button>(m_panel, tag, tagPath("2000", tag))->addClickEventListener([this](Ref* s) {
            onCloseButton(s);
        });
    findPages();
    buildRowLists();
    buildFamilyPages();
    buildRelationSlots();
    buildEquipmentSlots();
    buildItemPanel();
    buildPortrait();
    CPublicLayer::getInstance()->addChild(this);
    Node* hidden = nodes.child(m_pages[0], kHiddenImage, "2000.200.1222");
    hidden->setVisible(false);
    hidden->setLocalZOrder(100);
    fitBackdropAndPanel(m_backdrop, m_panel);
    return true;
}

void CGernalDetailsUI::findHeader()
{
    const RequiredNodes nodes(kScreenFile);
    Node* header = nodes.child(m_panel, kHeader, "2000.8");
    m_flag = CCampFlagIcon::create();
    nodes.child(header, 0, "2000.8.0")->addChild(m_flag);
    m_chart = loadGeneralSixMap(nodes.child(header, 7, "2000.8.7"));
    m_head = CGeneralHead::createHead(kDetailsHeadSizeKind);
    m_head->setNameStyle(0, Color4B::WHITE);
    nodes.child(header, 5, "2000.8.5")->addChild(m_head);
    m_name = nodes.as<ui::Text>(nodes.child(header, 10, "2000.8.10"), 2, "2000.8.10.2");
    m_info = nodes.child(m_panel, kInformation, "2000.9");
    // These lookups keep no result. They make sure at build time that every information row has
    // its text, since refreshInformation writes to infoText without a null check.
    for (const gernaldetails::TInfoRow& row : gernaldetails::informationRows())
        nodes.as<ui::Text>(nodes.child(m_info, row.child, tagPath("2000.9", row.child)), 1,
                           tagPath(tagPath("2000.9", row.child), 1));
}

void CGernalDetailsUI::findPages()
{
    const RequiredNodes nodes(kScreenFile);
    for (int i = 0; i < kPages; ++i) {
        m_tabs[std::size_t(i)] = nodes.as<ui::CheckBox>(m_panel, kFirstTab + i, tagPath("2000", kFirstTab + i));
        // The index is captured by value: the handler runs long after the loop has ended, and each
        // tab needs its own number.
        m_tabs[std::size_t(i)]->addClickEventListener([this, i](Ref*) {
            SoundManager::getInstance()->playUISound(0);
            selectPage(i);
        });
        m_pages[std::size_t(i)] = nodes.child(m_panel, kFirstPage + i, tagPath("2000", kFirstPage + i));
    }
}

void CGernalDetailsUI::buildRowLists()
{
    const RequiredNodes nodes(kScreenFile);
    Node* attributes = m_pages[0];
    Node* skills = m_pages[1];
    for (int i = 0; i < gernaldetails::kAttributeGroups; ++i) {
        auto* box = nodes.as<ui::CheckBox>(attributes, i, tagPath("2000.200", i));
        // m_attributeScroll is still null here and is set further down. The handler captures the
        // screen, not the scroll view, so it reads the pointer at the click, when building is
        // done. The skill tabs below work the same way.
        box->addClickEventListener([this, i](Ref*) {
            SoundManager::getInstance()->playUISound(0);
            m_attributeScroll->jumpToTop();
            showAttributeGroup(i);
        });
        // Boxes are added in group order, so the position in the vector is the group number that
        // setTabs compares with.
        m_attributeTabs.push_back(box);
    }
    for (int i = 0; i < gernaldetails::kSkillGroups; ++i) {
        auto* box = nodes.as<ui::CheckBox>(skills, i, tagPath("2000.201", i));
        box->addClickEventListener([this, i](Ref*) {
            SoundManager::getInstance()->playUISound(0);
            m_skillScroll->jumpToTop();
            showSkillGroup(i);
        });
        m_skillTabs.push_back(box);
    }
    m_attributeScroll = nodes.as<ui::ScrollView>(attributes, kScroll, "2000.200.2000");
    m_skillScroll = nodes.as<ui::ScrollView>(skills, kScroll, "2000.201.2000");
    m_attributeCaption =
        nodes.as<ui::Text>(nodes.child(attributes, kAttributeCaption, "2000.200.2165"), 0, "2000.200.2165.0");
    m_skillCaption = nodes.as<ui::Text>(nodes.child(skills, kSkillCaption, "2000.201.959"), 0, "2000.201.959.0");
    Node* abilityHolder = nodes.child(attributes, kAttributeHolder, "2000.200.941");
    Node* skillHolder = nodes.child(skills, kSkillHolder, "2000.201.371");
    m_abilities = CAbilityListVertical::create(0, 0, 940, 735, this, abilityHolder);
    m_skills = CSkillListVertical::create(0, 0, 940, 735, this, skillHolder);
    if (m_abilities == nullptr || m_skills == nullptr)
        nodes.fail("the row lists cannot be made");
    abilityHolder->addChild(m_abilities, 1);
    skillHolder->addChild(m_skills);
    // Neither list has a table to expand into nor anything to filter: their bar buttons would open empty frames.
    m_abilities->setBarButtonsShown(false);
    m_skills->setBarButtonsShown(false);
    for (int tag : {kAbilityPopButton, kSkillPopButton}) {
        Node* page = tag == kAbilityPopButton ? attributes : skills;
        auto* button =
            nodes.as<ui::Button>(page, tag, tagPath(tag == kAbilityPopButton ? "2000.200" : "2000.201", tag));
        // The general is read at the click, so the popup shows the one being viewed then. The
        // ability button opens page 0, the skill button page 1.
        button->addClickEventListener([this, tag](Ref*) {
            SoundManager::getInstance()->playUISound(0);
            CGeneralPopInfoUI::getInstance()->show(m_general, tag == kAbilityPopButton ? 0 : 1);
        });
    }
}

void CGernalDetailsUI::createGeneralList()
{
    const RequiredNodes nodes(kScreenFile);
    Node* holder = nodes.child(m_panel, kListHolder, "2000.3");
    const Rect r = getLeftColumnRect();
    m_list = CGameListVertical5::create(int(r.origin.x), int(r.origin.y), int(r.size.width), int(r.size.height), this);
    if (m_list == nullptr)
        nodes.fail("the general list cannot be made");
    // The elements are untyped and are cast straight back to CGeneral, so only CGeneral pointers
    // may be put into this list; showGeneral fills it that way. The local buffer may end with the
    // call because the label copies the string.
    m_list->labelFiller = [](void* element, Label* label) {
        char name[256] = "";
        label->setString(static_cast<CGeneral*>(element)->getFullName(name, sizeof name));
    };
    m_list->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void* g) { onGeneralSelected(g); }));
    holder->addChild(m_list);
}

// The flags are reset first, so setReturnToTreasure has an effect only when called after this.
// m_changeAllowed must be set before refreshHeader, which works out m_changePossible from it.
// Unlike a pick in the list, an opening also goes back to the first page.
void CGernalDetailsUI::showGeneral(const std::vector<CGeneral*>& generals, CGeneral* general, bool allowChange)
{
    m_changePossible = m_returnToTreasure = m_changeStarted = false;
    m_changeAllowed = allowChange;
    std::vector<void*> items(generals.begin(), generals.end());
    std::vector<void*> preselected{general};
    CGameListVertical2::fillGameList(m_list, &items, 1, &preselected, nullptr, false);
    // Set after the list is filled: should filling report a selection through onGeneralSelected,
    // the general asked for still wins.
    m_general = general;
    refreshHeader();
    refreshPages();
    showAttributeGroup(0);
    showSkillGroup(0);
    selectPage(0);
    showScreen(this, this);
}

ui::Button* CGernalDetailsUI::closeButton(int tag) const
{
    return m_panel != nullptr ? dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag)) : nullptr;
}

// A null element is ignored, and the general shown before stays.
void CGernalDetailsUI::onGeneralSelected(void* general)
{
    if (general == nullptr)
        return;
    m_general = static_cast<CGeneral*>(general);
    refreshAll();
}

// Runs for a general picked in the list. The row groups go back to the first one but the page
// stays, so generals can be compared on the same page. refreshHeader settles m_changePossible for
// the new general before refreshPages redraws the equipment.
void CGernalDetailsUI::refreshAll()
{
    refreshHeader();
    refreshPages();
    showAttributeGroup(0);
    showSkillGroup(0);
}

void CGernalDetailsUI::refreshHeader()
{
    if (m_general == nullptr)
        return;
    drawGeneralSixMap(m_chart, m_general, true, true);
    m_flag->setCamp(m_general->getCamp());
    char surname[128] = "";
    char given[128] = "";
    char name[512] = "";
    getGeneralCellText(m_general, 1, surname, int(sizeof surname));
    getGeneralCellText(m_general, 4, given, int(sizeof given));
    m_name->setString(formatText(name, sizeof name, "%s    %s", surname, given));
    m_head->setGeneral(m_general, 0);
    refreshInformation();
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // Worked out anew for each general, while m_changeAllowed keeps what the opener permitted:
    // browsing from the player's general to a foreign one turns this off, and going back turns it
    // on again. The null test keeps a general without a camp from matching a missing player camp.
    m_changePossible = m_changeAllowed && player != nullptr && m_general->getCamp() == player;
}

// Needs a general; both callers return early without one. One buffer serves all rows, because each
// text copies its string before the next row overwrites it.
void CGernalDetailsUI::refreshInformation()
{
    char buffer[1024];
    for (const gernaldetails::TInfoRow& row : gernaldetails::informationRows())
        infoText(row.child)->setString(getGeneralCellText(m_general, row.column, buffer, int(sizeof buffer)));
}

ui::Text* CGernalDetailsUI::infoText(int child) const
{
    return childText(m_info->getChildByTag(child), 1);
}

void CGernalDetailsUI::refreshPages()
{
    if (m_general == nullptr)
        return;
    refreshInformation();
    m_features->setGeneral(m_general);
    refreshProfile();
    refreshFamily();
    refreshPortrait();
    refreshEquipment(m_general);
    refreshRelations();
    refreshBiography();
}

// Selects the box at position n and clears the others; a number outside the range clears them all.
// The style is applied after the selection state has been set.
void CGernalDetailsUI::setTabs(const std::vector<ui::CheckBox*>& tabs, int n)
{
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i]->setSelected(int(i) == n);
        applyWidgetStyle(tabs[i]);
    }
}

// A number outside 0 to 7 clears every tab and hides every page, after which shownPage gives -1.
void CGernalDetailsUI::selectPage(int n)
{
    for (int i = 0; i < kPages; ++i) {
        m_tabs[std::size_t(i)]->setSelected(i == n);
        m_pages[std::size_t(i)]->setVisible(i == n);
        applyWidgetStyle(m_tabs[std::size_t(i)]);
    }
    if (n >= 0 && n < kPages) {
        m_tabs[std::size_t(n)]->setSelected(true);
        m_pages[std::size_t(n)]->setVisible(true);
    }
}

// Reads the pages' own visible flags instead of a stored number. A node's flag does not depend on
// its parents, so the last chosen page is still reported while the whole screen is hidden.
int CGernalDetailsUI::shownPage() const
{
    for (int i = 0; i < kPages; ++i)
        if (m_pages[std::size_t(i)]->isVisible())
            return i;
    return -1;
}

void CGernalDetailsUI::showAttributeGroup(int n)
{
    m_attributeRows.clear();
    m_abilities->hideAllRows();
    setTabs(m_attributeTabs, n);
    m_attributeCaption->setString(CLanguageManager::getInstance()->getText(gernaldetails::attributeGroupCaption(n)));
    m_attributeRows = gernaldetails::attributeGroup(n);
    std::vector<void*> items;
    // The loop variable has to be a reference, so that the list gets the addresses of the vector's
    // elements. They are taken only after the assignment above, which may move the storage;
    // changing m_attributeRows later without refilling the list would leave it with stale
    // pointers.
    for (int& row : m_attributeRows)
        items.push_back(&row);
    // A row is only an index, so the general whose values are wanted travels beside the rows as
    // user data.
    m_abilities->setUserData(m_general);
    // Index rows stay in the group's order; the element table's sort knows only generals.
    CGameListVertical2::fillGameList(m_abilities, &items, 1, nullptr, nullptr, false);
}

void CGernalDetailsUI::showSkillGroup(int n)
{
    // Must be emptied here, because the assignment below is conditional: without this, a group
    // with nothing to show would keep the rows of the group before it.
    m_skillRows.clear();
    m_skills->hideAllRows();
    setTabs(m_skillTabs, n);
    m_skillCaption->setString(CLanguageManager::getInstance()->getText(gernaldetails::skillGroupCaption(n)));
    const bool special = n == 2 && m_general != nullptr && m_general->specialskill > 0;
    const bool equipment =
        n == 3 && m_general != nullptr && CGameItemManager::getInstance()->getWeaponEquipSkill(m_general) != nullptr;
    // Groups 0 and 1 always have rows. Group 2 needs a special skill and group 3 a skill from the
    // equipped weapon. For a general whose specialskill is 0, choosing group 2 still changes tab
    // and caption, but the list is filled with no rows.
    if (n < 2 || special || equipment)
        m_skillRows = gernaldetails::skillGroup(n);
    std::vector<void*> items;
    for (int& row : m_skillRows)
        items.push_back(&row);
    m_skills->setUserData(m_general);
    CGameListVertical2::fillGameList(m_skills, &items, 1, nullptr, nullptr, false);
}

// The sender is not used, so the right mouse button can pass null. The drawer is asked for only if
// it already exists, so closing never creates one. Calling close directly skips both the drawer
// reset and the sound.
void CGernalDetailsUI::onCloseButton(Ref*)
{
    if (CBigMapDrawer* drawer = CBigMapDrawer::existingInstance())
        drawer->setPendingAction(0);
    SoundManager::getInstance()->playUISound(1);
    close();
}

void CGernalDetailsUI::onMouseRightUp(EventMouse*, int)
{
    onCloseButton(nullptr);
}

void CGernalDetailsUI::close()
{
    hidePortraitOverlay();
    // Both flags are needed: coming from the treasure page without starting a change simply
    // closes. They are not cleared here, as the next showGeneral resets them.
    if (m_returnToTreasure && m_changeStarted) {
        // Back to the capital's city frame the treasure page came from; a camp without one opens nothing.
        const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        if (player != nullptr && player->getCapital() != nullptr)
            openBaseFrame2Menu(kCityFrameRow, player->getCapital(), 0, kCityFrameTab);
    }
    // Only the browse list is emptied. m_general keeps its value, so getGeneral still returns the
    // last general after closing.
    m_list->clearItems();
    closeScreen(this);
}
