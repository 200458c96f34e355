/*
 * Shows one force at a time beside a list of forces to browse. showTroops fills the list and opens
 * the screen, and a pick in the list comes back through a delegate to showDetails, which writes
 * the force's values into labels. initScreen looks those labels up once and fails when one is
 * missing, so the later methods use them without checks. showDetails also remembers the force in
 * m_troops, and the two table buttons read it from there. The intel level of the leader's city
 * decides which of those buttons can be pressed.
 */
#include "gui/military/CTroopsDetailinfoUI.h"

#include "2d/CCLabel.h"
#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "general/CArmyUnit.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/pages/PageOpener.h"
#include "gui/elements/ElementCellText.h"
#include "common/ElementColumns.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/elements/RecordCellText.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <new>
#include <string>

using namespace cocos2d;

namespace {

CTroopsDetailinfoUI* s_troopsDetailinfoUI = nullptr;

constexpr int kBrowseHolderTag = 1279;
constexpr int kHeaderTag = 0;
constexpr int kInfoTag = 1;
constexpr int kUnitsTag = 2;
constexpr int kCloseTag = 4;
// Looked up under the units node, not the panel. The rows take tags 0 to 5 there, so the totals
// sit just past them.
constexpr int kTotalsTag = 6;
// Sits inside a row, where tag 0 holds the head and tags 1 to 4 hold the other texts.
constexpr int kUnitNameTag = 60;
constexpr int kLeaderCaption = 8172;
constexpr int kDaysSuffix = 8744;
// The totals' columns by label; label 3 is the days of food with its unit.
constexpr int kTotalColumns[CTroopsDetailinfoUI::kTotals] = {567, 568, 569, 570, 572, 573,
                                                            574, 575, 576, 577, 578, 571};

// The words are copied into a string before the buffer goes out of scope, so it does not matter
// whether the call wrote into it or returned other text. A null answer becomes an empty string.
std::string troopsCell(CTroops* troops, int column)
{
    char buffer[256] = "";
    const char* words = getTroopsCellText(troops, column, buffer, sizeof buffer);
    return words ? words : "";
}

std::string unitCell(CArmyUnit* unit, int column)
{
    char buffer[256] = "";
    const char* words = getArmyUnitCellText(unit, column, buffer, sizeof buffer);
    return words ? words : "";
}

// Joins the column's own caption to the unit's value, so a caption "Men" and a value "120" would
// give "Men: 120".
std::string captioned(CArmyUnit* unit, int column)
{
    char caption[128] = "";
    const char* words = getColumnCaption(column, caption, sizeof caption);
    return pagetext::formatPlain("%s: %s", words ? words : "", unitCell(unit, column));
}

// A null general gives an empty name, so a force without a leader needs no special case in
// showDetails.
std::string fullName(const CGeneral* general)
{
    char buffer[128] = "";
    const char* name = general ? general->getFullName(buffer, sizeof buffer) : nullptr;
    return name ? name : "";
}

} // namespace

// The creator yields null instead of throwing when memory runs out, and the initialiser answers
// false when the layout lacks a node the screen needs.
CTroopsDetailinfoUI* CTroopsDetailinfoUI::getInstance()
{
    return screenSingleton(
        s_troopsDetailinfoUI, [] { return new (std::nothrow) CTroopsDetailinfoUI(); },
        [](CTroopsDetailinfoUI* screen) { return screen->initScreen(); });
}

void CTroopsDetailinfoUI::destroyInstance()
{
    dropScreenSingleton(s_troopsDetailinfoUI);
}

bool CTroopsDetailinfoUI::initScreen()
{
    if (!Layer::init())
        return false;
    // Stays hidden after loading; showTroops makes it visible once there is something to show.
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    m_backdrop = root ? root->getChildByTag(kBackdropTag) : nullptr;
    m_panel = root ? root->getChildByTag(kPanelTag) : nullptr;
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    const Rect column = getLeftColumnRect();
    m_browse = CGameListVertical5::create(static_cast<int>(column.origin.x), static_cast<int>(column.origin.y),
                                          static_cast<int>(column.size.width), static_cast<int>(column.size.height),
                                          this);
    Node* browseHolder = m_panel->getChildByTag(kBrowseHolderTag);
    if (m_browse == nullptr || browseHolder == nullptr)
        return false;
    // The details describe a single force, so the list lets one be selected.
    m_browse->setMaxSelected(1);
    // The list holds untyped pointers. showTroops fills it from CTroops pointers, which is what
    // makes the casts here and in the delegate below valid. Column 558 also fills the force name,
    // so both show the same words.
    m_browse->labelFiller = [](void* element, Label* label) {
        if (label && element)
            label->setString(troopsCell(static_cast<CTroops*>(element), 558));
    };
    m_browse->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void* element) {
        if (element)
            showDetails(static_cast<CTroops*>(element));
    }));
    browseHolder->addChild(m_browse);
    Node* header = m_panel->getChildByTag(kHeaderTag);
    Node* flagHolder = header ? header->getChildByTag(3) : nullptr;
    Node* headHolder = header ? header->getChildByTag(0) : nullptr;
    Node* nameHolder = header ? header->getChildByTag(666) : nullptr;
    m_forceName = frameChild<ui::Text>(nameHolder, 1);
    m_leaderLine = frameChild<ui::Text>(header, 2);
    m_flag = CCampFlagIcon::create();
    m_leaderHead = CGeneralHead::createHead(4);
    // Checked together because showDetails writes to these widgets without testing them again.
    if (flagHolder == nullptr || headHolder == nullptr || m_forceName == nullptr || m_leaderLine == nullptr ||
        m_flag == nullptr || m_leaderHead == nullptr)
        return false;
    flagHolder->addChild(m_flag);
    headHolder->addChild(m_leaderHead);
    Node* info = m_panel->getChildByTag(kInfoTag);
    // A label's tag equals its index, 0 to 6, so m_info[4] is the child with tag 4.
    for (int n = 0; n < kInfoLabels; ++n)
        if ((m_info[static_cast<std::size_t>(n)] = frameChild<ui::Text>(info, n)) == nullptr)
            return false;
    if (!initRows(m_panel->getChildByTag(kUnitsTag)))
        return false;
    auto* closeButton = button(kCloseTag);
    // The two table buttons are required here because showDetails calls setEnabled on them
    // directly.
    if (closeButton == nullptr || button(kUnitsButtonTag) == nullptr || button(kGeneralsButtonTag) == nullptr)
        return false;
    closeButton->addClickEventListener([this](Ref*) { close(); });
    // The tag is captured by value, so one handler can tell the two buttons apart.
    for (int tag : {kUnitsButtonTag, kGeneralsButtonTag})
        button(tag)->addClickEventListener([this, tag](Ref*) { onDetailButton(tag); });
    // Joining the layer comes last, so a screen that failed a check above is not added to it.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Stops with false at the first missing piece. Text n of a row is the child with tag n + 1, since
// tag 0 is the head's holder, while the totals use their index as the tag.
bool CTroopsDetailinfoUI::initRows(Node* units)
{
    if (units == nullptr)
        return false;
    for (int i = 0; i < kUnitRows; ++i) {
        UnitRow& row = m_rows[static_cast<std::size_t>(i)];
        row.node = units->getChildByTag(i);
        Node* headHolder = row.node ? row.node->getChildByTag(0) : nullptr;
        row.name = frameChild<ui::Text>(row.node, kUnitNameTag);
        row.head = CGeneralHead::createHead(5);
        if (headHolder == nullptr || row.name == nullptr || row.head == nullptr)
            return false;
        headHolder->addChild(row.head);
        for (int n = 0; n < 4; ++n)
            if ((row.texts[static_cast<std::size_t>(n)] = frameChild<ui::Text>(row.node, n + 1)) == nullptr)
                return false;
    }
    Node* totals = units->getChildByTag(kTotalsTag);
    for (int n = 0; n < kTotals; ++n)
        if ((m_totals[static_cast<std::size_t>(n)] = frameChild<ui::Text>(totals, n)) == nullptr)
            return false;
    return true;
}

// Searches the panel on each call and gives null when the child is absent or is not a button.
ui::Button* CTroopsDetailinfoUI::button(int tag) const
{
    return m_panel ? dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag)) : nullptr;
}

// Text 0 is the name and 1 to 4 are the row's texts, so n = 3 returns texts[2], the label tagged
// 3. The caller must keep i within 0 to 5 and n within 0 to 4.
ui::Text* CTroopsDetailinfoUI::unitText(int i, int n) const
{
    const UnitRow& row = m_rows[static_cast<std::size_t>(i)];
    return n == 0 ? row.name : row.texts[static_cast<std::size_t>(n - 1)];
}

void CTroopsDetailinfoUI::showTroops(const std::vector<CTroops*>& forces, CTroops* troops)
{
    std::vector<void*> items(forces.begin(), forces.end());
    std::vector<void*> preselected;
    // A null force preselects nothing, and the screen still opens with the list to choose from.
    if (troops)
        preselected.push_back(troops);
    CGameListVertical2::fillGameList(m_browse, &items, 1, &preselected, nullptr, false);
    showDetails(troops);
    // initScreen already added the screen once; this puts it back if it has since been taken off
    // its parent.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    // Raised over what opened it, but kept off the stack: the screen that lists the forces stays on top of it.
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
}

void CTroopsDetailinfoUI::showDetails(CTroops* troops)
{
    // Stored before the null test, so after a null force the table buttons find nothing to open.
    // The labels keep their earlier words in that case.
    m_troops = troops;
    if (troops == nullptr)
        return;
    CGeneral* leader = troops->getLeader();
    CCamp* camp = leader ? leader->getCamp() : nullptr;
    CCity* city = leader ? leader->getCity() : nullptr;
    // A leader away from every city (or a force without one) reveals nothing: level 0.
    const int level = city ? city->getIntelLevel() : 0;
    // Level 0 disables both buttons, levels 1 and 2 open the units table alone, and level 3 or
    // more opens the generals table too.
    button(kUnitsButtonTag)->setEnabled(level >= 1);
    button(kGeneralsButtonTag)->setEnabled(level >= 3);
    m_flag->setCamp(camp);
    m_forceName->setString(troopsCell(troops, 558));
    m_leaderHead->setGeneral(leader, 0);
    // The caption text is itself a format that takes a single space; the leader's name is then
    // appended.
    m_leaderLine->setString(pagetext::formatPlain("%s%s", pagetext::formatPlain(pagetext::text(kLeaderCaption), " "),
                                                  fullName(leader)));
    char buffer[128] = "";
    const char* campName = camp ? camp->getName(buffer, sizeof buffer) : nullptr;
    m_info[0]->setString(campName ? campName : "");
    m_info[1]->setString("");
    m_info[2]->setString(city ? city->getName() : "");
    // Labels 3 to 6 show columns 562 to 565.
    for (int n = 3; n < kInfoLabels; ++n)
        m_info[static_cast<std::size_t>(n)]->setString(troopsCell(troops, 559 + n));
    for (int i = 0; i < kUnitRows; ++i) {
        UnitRow& row = m_rows[static_cast<std::size_t>(i)];
        // Rows past the units in use get no unit. With four in use, rows 4 and 5 are emptied and
        // hidden; a seventh unit would have no row.
        CArmyUnit* unit = i < troops->usedCount() ? &troops->units[i] : nullptr;
        CGeneral* general = unit ? unit->getGeneral() : nullptr;
        // A unit without a general is treated like an unused row. The texts are reset as well as
        // hidden, so unitText does not return words of the force shown before.
        if (general == nullptr) {
            row.head->setGeneral(nullptr, 0);
            row.name->setString("");
            row.texts[0]->setString("");
            row.texts[1]->setString("---");
            row.texts[2]->setString("");
            row.texts[3]->setString("---");
            row.node->setVisible(false);
            continue;
        }
        row.head->setGeneral(general, 0);
        row.name->setString(fullName(general));
        char typeBuffer[128] = "";
        const char* typeName = getArmyTypeCellText(const_cast<CArmyType*>(unit->getArmyType()), 484, typeBuffer, sizeof typeBuffer);
        row.texts[0]->setString(typeName ? typeName : "");
        row.texts[1]->setString(unitCell(unit, 475));
        row.texts[2]->setString(captioned(unit, 438));
        row.texts[3]->setString(captioned(unit, 437));
        row.node->setVisible(true);
    }
    for (int n = 0; n < kTotals; ++n) {
        std::string words = troopsCell(troops, kTotalColumns[n]);
        if (n == 3)
            words += pagetext::text(kDaysSuffix);
        m_totals[static_cast<std::size_t>(n)]->setString(words);
    }
}

void CTroopsDetailinfoUI::onDetailButton(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    if (m_troops == nullptr || (tag != kUnitsButtonTag && tag != kGeneralsButtonTag))
        return;
    const int count = m_troops->usedCount();
    std::vector<ColumnGroup> groups;
    std::vector<void*> elements;
    if (tag == kUnitsButtonTag) {
        CGeneral* leader = m_troops->getLeader();
        CCamp* camp = leader ? leader->getCamp() : nullptr;
        CCity* city = leader ? leader->getCity() : nullptr;
        for (int i = 0; i < count; ++i) {
            CArmyUnit& unit = m_troops->units[i];
            // A leader without a camp or a city has no ids to give: the units keep the ones they carry.
            if (camp && city) {
                // This writes to the force's real units, not to copies, so the ids remain after
                // the table closes.
                unit.campId = camp->id;
                unit.cityId = city->id;
            }
            // The table receives addresses inside the force's own unit array, so the force has to
            // outlive them.
            elements.push_back(&unit);
        }
        CGameElementList* table = CGameElementList::getUnitList();
        if (table == nullptr)
            return;
        CGameElementList::setupColumns(9, groups);
        CGameElementList::sortElements(elements, 431, true);
        // The units table reports no choice back to this screen.
        table->setResultDelegate(nullptr);
        table->openList(elements, groups, 1, nullptr, nullptr, 0, false, true, 2);
        return;
    }
    // Units without a general are skipped, so this table can have fewer rows than the force has
    // units.
    for (int i = 0; i < count; ++i)
        if (CGeneral* general = m_troops->units[i].getGeneral())
            elements.push_back(general);
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr)
        return;
    CGameElementList::setupColumns(0, groups);
    CGameElementList::sortElements(elements, 1, true);
    table->setResultDelegate(galehold::newDelegate(this, &CTroopsDetailinfoUI::onGeneralPicked));
    table->openList(elements, groups, 1, nullptr, nullptr, 0, false, false, 0);
}

void CTroopsDetailinfoUI::onGeneralPicked(CGameElementList* table, int button, int* keepOpen)
{
    auto* general = table && table->getSelectedCount() > 0 ? static_cast<CGeneral*>(table->getSelected(0)) : nullptr;
    if (general == nullptr) {
        *keepOpen = 0;
        return;
    }
    // The table's whole content goes along with the chosen general, so the details screen can
    // browse the same generals.
    std::vector<void*> rows;
    table->getInnerList()->getAllItems(rows);
    // The general details are another family's screen: the page opener opens them.
    pages::openPage("CGernalDetailsUI::showGeneral", {1}, {general}, rows);
    // Cleared after the page has its general. Confirm then writes 1 to keepOpen, leaving the table
    // ready for another pick, and other buttons write 0.
    table->clearSelection();
    *keepOpen = button == CGameElementList::kConfirm ? 1 : 0;
}

// Empties the list and hides the screen, but m_troops and the labels keep the last force until
// showDetails runs again.
void CTroopsDetailinfoUI::close()
{
    SoundManager::getInstance()->playUISound(1);
    m_browse->clearItems();
    setVisible(false);
}
