/*
 * Lists the player's grown children, shows the tempering slots of the chosen one and orders a job
 * for one slot. buildPage() binds the screen's nodes, and refreshPage() clears the choice and
 * refills the list. A click on a row or a slot runs through onSlotClicked() to showSlot(), which
 * paints either the template choice of an empty slot or the item that fills it. The choice lives
 * in m_selected, m_slotType, m_templateIndex and m_option, where confirmAllowed() and
 * startTempering() read it. Slot painting starts from resetSlots(), because refreshSlotIcons()
 * touches filled slots alone.
 */
#include "gui/officers/CLfg_JiYuanUI.h"

#include "common/IllustrationManager.h"
#include "game/orders/Treasury.h"
#include "world/CampaignInPlay.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItemManager.h"
#include "general/PortraitPaths.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageTalk.h"
#include "gui/pages/PageWidgets.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdio>

using namespace cocos2d;

namespace {

// Tags are unique among siblings, not over the whole screen: 1000 is the size node inside the cell
// template and also the item panel inside the detail node, and 11 is both the name holder in the
// detail node and the second star of a slot. A tag means something only along its path.
constexpr int kTemperListTag = 0;
constexpr int kTemperCellTemplateTag = 150;
constexpr int kTemperCellSizeTag = 1000;
constexpr int kTemperDetailTag = 1;
constexpr int kTemperNameHolderTag = 11;
constexpr int kTemperPreviousTag = 12;
constexpr int kTemperNextTag = 13;
// The three option boxes take this tag and the next two, 20 to 22, so an option's number is its
// tag less 20.
constexpr int kTemperFirstOptionTag = 20;
constexpr int kTemperCostTag = 16;
constexpr int kTemperItemTag = 1000;
constexpr int kTemperFirstStarTag = 10;
constexpr int kTemperListZOrder = 77;
constexpr int kTemperIllustration = 30;
constexpr int kTemperStartedText = 81176;
constexpr int kTemperMaxedText = 8208;
constexpr int kTemperJobColumn = 161;
// Slot type 0's name has an id of its own: 6327 already names the battle map's siege weapon call.
constexpr int kTemperSlotNames[CLfg_JiYuanUI::kSlotTypes] = {81177, 6065, 6068, 6070};
// Picture numbers for empty slots, by slot type: resetSlots() turns entry 0 into itemicon/991.jpg.
constexpr int kTemperPlaceholders[CLfg_JiYuanUI::kSlotTypes] = {991, 997, 998, 999};
constexpr const char* kTemperNone = "---";
// This and the next string are formats for formatMarkup(): the first takes a string, the second an
// integer, so a bonus of 5 reads +5.
constexpr const char* kTemperNoValue = "<codelist><code  ts=\"4\" >%s</code></codelist>";
constexpr const char* kTemperBonus = "<codelist><code  ts=\"18\" >+%d</code></codelist>";
constexpr const char* kTemperActiveTag = "elements/a1/public_button_32_n.png";
constexpr const char* kTemperInactiveTag = "elements/a1/public_button_32_d.png";

CCamp* temperCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// A missing player camp passes through as null, so callers have a single pointer to test.
CCity* temperCapital()
{
    CCamp* camp = temperCamp();
    return camp ? camp->getCapital() : nullptr;
}

// The result points into the table and is not the caller's to free. An unknown id gives null,
// which is also where the 0 that templateId() returns for no choice ends, unless the table has a
// row 0.
const TChildEquipTemplate* findTemplate(int id)
{
    const auto& templates = CGameItemManager::getInstance()->getEquipmentTables().childEquipTemplates;
    const auto found = templates.find(id);
    return found == templates.end() ? nullptr : &found->second;
}

void setNodeText(Node* node, const std::string& words)
{
    // A dynamic_cast of null yields null, so a missing node and a node of another type are both
    // passed over. That is why callers hand in their lookups untested.
    if (auto* text = dynamic_cast<ui::Text*>(node))
        text->setString(words);
}

// A tag image with its words in text child 0, widened to them.
void setTemperTag(Node* image, const std::string& words, float minimum)
{
    if (image == nullptr)
        return;
    if (auto* text = dynamic_cast<ui::Text*>(image->getChildByTag(0))) {
        // The text has to take the size of its string before the panel is fitted to it, so this
        // comes ahead of fitPanelToChild().
        text->ignoreContentAdaptWithSize(true);
        text->setString(words);
    }
    fitPanelToChild(image, minimum, 8);
}

void setTemperTagActive(Node* image, bool active)
{
    // PLIST means that the name is looked up among the loaded sprite frames, not as a file of its
    // own.
    if (auto* view = dynamic_cast<ui::ImageView*>(image))
        view->loadTexture(active ? kTemperActiveTag : kTemperInactiveTag, ui::Widget::TextureResType::PLIST);
    if (Node* text = image ? image->getChildByTag(0) : nullptr)
        applyTextStyle(text, active ? 4 : 49);
}

std::string slotName(int slotType)
{
    // A type outside 0 to 3 gives dashes instead of reading past the name table.
    return slotType >= 0 && slotType < CLfg_JiYuanUI::kSlotTypes ? pagetext::text(kTemperSlotNames[slotType]) : kTemperNone;
}

} // namespace

bool CLfg_JiYuanUI::isGrownChildOfPlayer(const CGeneral* g)
{
    // Generals outside the children's id range, 3000 to 7999, drop out before the camp and the
    // year are looked at.
    if (g == nullptr || g->id < kFirstChildId || g->id > kLastChildId)
        return false;
    const CCamp* player = temperCamp();
    // The null test comes first, or a general without a camp could match a missing player camp.
    // Age is a plain difference of years: a child born in 200 passes from 216 on, when 216 - 200
    // reaches 16. He must also be serving, stand in a city and have a special skill numbered 147
    // or higher.
    return player != nullptr && campaignInPlay().year - g->getBirthYear() >= kGrownAge &&
           g->getCamp() == player && g->getCity() != nullptr && g->getPersonalState() == CGeneral::kServing &&
           g->specialskill >= kFirstHallSkill;
}

CGameItem* CLfg_JiYuanUI::slotItem(const CGeneral* general, int slotType)
{
    // A null general gives id 0 and so has nothing but empty slots, which spares callers a test of
    // their own.
    const int id = general ? general->getTemperingItemId(slotType) : 0;
    return id > 0 ? CGameItemManager::getInstance()->findItem(id) : nullptr;
}

bool CLfg_JiYuanUI::allItemsMaxed(const CGeneral* general)
{
    for (int t = 0; t < kSlotTypes; ++t) {
        // An empty slot counts as unfinished: three items at four stars and one free slot still
        // give false, and the child stays on the list.
        const CGameItem* item = slotItem(general, t);
        if (item == nullptr || item->liliancount < kMaxStars)
            return false;
    }
    return true;
}

bool CLfg_JiYuanUI::isCandidate(const CGeneral* general)
{
    return isGrownChildOfPlayer(general) && !allItemsMaxed(general);
}

bool CLfg_JiYuanUI::buildPage()
{
    Node* root = pageRoot();
    Node* listHolder = pageNodeAt(root, {kTemperListTag});
    m_cellTemplate = pageNodeAt(root, {kTemperCellTemplateTag});
    m_detail = pageNodeAt(root, {kTemperDetailTag});
    Node* cellSize = pageNodeAt(root, {kTemperCellTemplateTag, kTemperCellSizeTag});
    m_templateName = pageWidgetAt<ui::Text>(root, {kTemperDetailTag, kTemperNameHolderTag, 0});
    m_previous = pageWidgetAt<ui::Button>(root, {kTemperDetailTag, kTemperPreviousTag});
    m_next = pageWidgetAt<ui::Button>(root, {kTemperDetailTag, kTemperNextTag});
    m_itemName = pageWidgetAt<ui::Text>(root, {kTemperDetailTag, kTemperItemTag, 0, 0, 0});
    // These nodes are used later without a null test, so one that is missing fails the whole
    // build.
    if (listHolder == nullptr || m_cellTemplate == nullptr || cellSize == nullptr || m_detail == nullptr ||
        m_templateName == nullptr || m_previous == nullptr || m_next == nullptr || m_itemName == nullptr)
        return false;
    // The template itself stays hidden. Cells receive clones of its children, not of this node, so
    // they do not inherit the hidden state.
    m_cellTemplate->setVisible(false);
    m_cost = addPageRichText(pageNodeAt(root, {kTemperDetailTag, kTemperCostTag, 0}), 0, 1, 24,
                             Color4B(243, 225, 182, 255), Vec2(0, 0));
    if (m_cost == nullptr)
        return false;
    for (int t = 0; t < kSlotTypes; ++t) {
        Slot& slot = m_slots[static_cast<std::size_t>(t)];
        Node* cell = pageNodeAt(root, {kTemperDetailTag, t});
        slot.icon = pageWidgetAt<ui::ImageView>(root, {kTemperDetailTag, t, 0});
        slot.level = pageWidgetAt<ui::Text>(root, {kTemperDetailTag, t, 1});
        slot.levelBack = pageNodeAt(root, {kTemperDetailTag, t, 2});
        slot.frame = pageNodeAt(root, {kTemperDetailTag, t, 3});
        if (cell == nullptr || slot.icon == nullptr || slot.level == nullptr || slot.levelBack == nullptr || slot.frame == nullptr)
            return false;
        for (int s = 0; s < kMaxStars; ++s) {
            // Star s has tag 10 + s inside its slot, so the four stars are 10 to 13.
            Node* star = cell->getChildByTag(kTemperFirstStarTag + s);
            if (star == nullptr)
                return false;
            star->setVisible(false);
            slot.stars[static_cast<std::size_t>(s)] = star;
        }
        slot.icon->setTouchEnabled(true);
        // The slot number is captured by value, since the handler runs long after the loop has
        // ended.
        slot.icon->addClickEventListener([this, t](Ref*) { onSlotClicked(t); });
    }
    for (int o = 0; o < 3; ++o) {
        auto* box = pageWidgetAt<ui::CheckBox>(root, {kTemperDetailTag, kTemperFirstOptionTag + o});
        if (box == nullptr)
            return false;
        box->addEventListener([this, o](Ref*, ui::CheckBox::EventType) { onOptionClicked(o); });
        m_options[static_cast<std::size_t>(o)] = box;
    }
    // Each ability row's value is a rich text of its own holder, set with the row's caption.
    for (int r = 1; r <= 3; ++r)
        if (addPageRichText(pageNodeAt(m_detail, {kTemperItemTag, 0, 1, 0, r, 2}), 2, 1, 24,
                            Color4B(243, 225, 182, 255), Vec2(0, 0)) == nullptr)
            return false;
    m_previous->addClickEventListener([this](Ref*) { onBrowseClicked(-1); });
    m_next->addClickEventListener([this](Ref*) { onBrowseClicked(1); });
    if (!bindHelpPanel(root, 81157, 81167))
        return false;

    buildTemplateLists();
    const Size size = listHolder->getContentSize();
    m_list = CCommonCellList::create(0, 0, static_cast<int>(size.width), static_cast<int>(size.height), this,
                                     cellSize->getContentSize());
    if (m_list == nullptr)
        return false;
    m_list->cellBuilder = [this](Node* cell) {
        for (Node* child : m_cellTemplate->getChildren())
            if (auto* widget = dynamic_cast<ui::Widget*>(child)) {
                // A node can have only one parent, so each cell needs copies of its own. Touch is
                // turned off on them so that a tap reaches the list cell rather than a portrait or
                // label lying on it.
                ui::Widget* copy = widget->clone();
                copy->setTouchEnabled(false);
                cell->addChild(copy);
            }
    };
    m_list->cellFiller = [this](void* element, Node* cell, int) { fillCell(element, cell); };
    // Look 2 takes picture style 333, any other look 332. The picture is the cell's first child,
    // as the builder above added it.
    m_list->cellStyler = [](Node* cell, int look) {
        if (Node* image = cell->getChildren().empty() ? nullptr : cell->getChildren().front())
            applyPictureStyle(image, look == 2 ? 333 : 332);
    };
    m_list->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* g) { onGeneralSelected(static_cast<CGeneral*>(g)); }));
    listHolder->addChild(m_list, kTemperListZOrder);
    return true;
}

void CLfg_JiYuanUI::buildTemplateLists()
{
    // Cleared first, since refreshPage() may run this again and leftover ids would be listed
    // twice.
    for (std::vector<int>& list : m_templates)
        list.clear();
    // uiType becomes an array index, so rows outside 0 to 3 are left out. Within a type the ids
    // keep the table's order, which the browse buttons follow and which decides what counts as the
    // first template.
    for (const auto& [id, row] : CGameItemManager::getInstance()->getEquipmentTables().childEquipTemplates)
        if (row.uiType >= 0 && row.uiType < kSlotTypes)
            m_templates[static_cast<std::size_t>(row.uiType)].push_back(id);
}

void CLfg_JiYuanUI::refreshPage()
{
    // The page may be made before a game has read the tables (the window's start-up); it reads them again
    // while it has none.
    if (std::all_of(m_templates.begin(), m_templates.end(), [](const std::vector<int>& l) { return l.empty(); }))
        buildTemplateLists();
    // The choice goes back to its start ahead of resetSlots(), because resetDetail() finds the
    // template it names through m_slotType and m_templateIndex.
    m_selected = nullptr;
    m_slotType = 0;
    m_templateIndex = 0;
    m_option = 0;
    resetSlots();
    fillGeneralList();
}

int CLfg_JiYuanUI::templateId() const
{
    const std::vector<int>& list = templates(m_slotType);
    // Id 0 stands for no template. With three ids in the list, index 2 gives the third and index 3
    // gives 0, as does any index into an empty list.
    return m_templateIndex >= 0 && m_templateIndex < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(m_templateIndex)] : 0;
}

void CLfg_JiYuanUI::fillGeneralList()
{
    // The list holds untyped pointers. They go in as CGeneral*, and fillCell(), the toggle handler
    // and listedGenerals() cast them back to just that, so no other type may be put in.
    std::vector<void*> listed;
    CGeneralManager* generals = CGeneralManager::getInstance();
    // Walking the range gives the rows in rising id order; ids with no general behind them are
    // skipped.
    for (int id = kFirstChildId; id <= kLastChildId; ++id)
        if (CGeneral* g = generals->getGeneral(id); g != nullptr && isCandidate(g))
            listed.push_back(g);
    CGameListVertical2::fillGameList(m_list, &listed, 1, nullptr, nullptr, false);
}

std::vector<CGeneral*> CLfg_JiYuanUI::listedGenerals() const
{
    std::vector<CGeneral*> out;
    for (int i = 0; m_list && i < m_list->getItemCount(); ++i)
        out.push_back(static_cast<CGeneral*>(m_list->getItem(i)));
    return out;
}

void CLfg_JiYuanUI::fillCell(void* element, Node* cell)
{
    auto* general = static_cast<CGeneral*>(element);
    // The portrait and the texts hang below the first cloned child, not directly below the cell.
    Node* image = cell->getChildren().empty() ? nullptr : cell->getChildren().front();
    if (general == nullptr || image == nullptr)
        return;
    if (auto* portrait = dynamic_cast<ui::ImageView*>(image->getChildByTag(131)))
        portrait->loadTexture(getPortraitPathOf(general->getPortraitId(false)));
    setNodeText(image->getChildByTag(0), pagetext::fullName(general));
    setNodeText(image->getChildByTag(2), pagetext::cellText(general, 153));
    setNodeText(image->getChildByTag(3), pagetext::cellText(general, 5));
    if (general->isTempering() && findTemplate(general->getTemperingTemplate()) == nullptr)
        return;
    // A general on a job shows the name of the slot being worked on, an idle one shows dashes.
    setNodeText(image->getChildByTag(5), general->isTempering() ? slotName(general->getTemperingSlot()) : kTemperNone);
    setNodeText(image->getChildByTag(4), pagetext::cellText(general, kTemperJobColumn));
}

// The slot type is kept, so going from one child to the next stays on the same kind of slot. A
// null general empties the page: the slots are reset here because onSlotClicked() then returns at
// once.
void CLfg_JiYuanUI::onGeneralSelected(CGeneral* general)
{
    m_selected = general;
    resetSlots();
    onSlotClicked(m_slotType);
}

void CLfg_JiYuanUI::onSlotClicked(int slotType)
{
    if (m_selected == nullptr || slotType < 0 || slotType >= kSlotTypes)
        return;
    // Option 0 is set before the slot is shown; showSlot() moves it on to 1 if the slot holds an
    // item and no job is running.
    onOptionClicked(0);
    // This hides all frames, so the chosen one can be lit only afterwards. It also paints the
    // detail for the former slot type, which showSlot() replaces once m_slotType is the new one.
    resetSlots();
    for (int t = 0; t < kSlotTypes; ++t)
        m_slots[static_cast<std::size_t>(t)].frame->setVisible(t == slotType);
    m_templateIndex = 0;
    showSlot(slotType);
}

void CLfg_JiYuanUI::onBrowseClicked(int step)
{
    const int count = static_cast<int>(templates(m_slotType).size());
    if (m_selected == nullptr || count == 0)
        return;
    // Adding count keeps a step of -1 from going negative: at index 0 of 3, (0 - 1 + 3) % 3 is 2,
    // the last template. From index 2 a step of 1 gives 6 % 3, back to 0. The return above keeps a
    // count of zero out of the remainder.
    m_templateIndex = (m_templateIndex + step + count) % count;
    if (const TChildEquipTemplate* row = findTemplate(templateId()))
        m_templateName->setString(pagetext::text(row->uiName));
    onOptionClicked(0);
}

// Other handlers call this as well as the boxes, so a click on a slot or a browse button makes its
// sound through here.
void CLfg_JiYuanUI::onOptionClicked(int option)
{
    SoundManager::getInstance()->playUISound(0);
    m_option = option;
    // A check box flips itself when clicked. Setting all three makes them work as one choice, and
    // a second click on the chosen box leaves it ticked.
    for (int o = 0; o < 3; ++o)
        m_options[static_cast<std::size_t>(o)]->setSelected(o == option);
}

// Paints the slots as empty whatever the general holds; refreshSlotIcons() then puts the filled
// ones back.
void CLfg_JiYuanUI::resetSlots()
{
    for (int t = 0; t < kSlotTypes; ++t) {
        Slot& slot = m_slots[static_cast<std::size_t>(t)];
        char path[64];
        std::snprintf(path, sizeof path, "itemicon/%d.jpg", kTemperPlaceholders[t]);
        slot.icon->loadTexture(path);
        slot.level->setVisible(false);
        slot.levelBack->setVisible(false);
        slot.frame->setVisible(false);
        for (Node* star : slot.stars)
            star->setVisible(false);
    }
    resetDetail();
}

void CLfg_JiYuanUI::setOptionStates(bool enabled0, bool enabled1, bool enabled2)
{
    const bool enabled[3] = {enabled0, enabled1, enabled2};
    for (int o = 0; o < 3; ++o) {
        m_options[static_cast<std::size_t>(o)]->setEnabled(enabled[o]);
        m_options[static_cast<std::size_t>(o)]->setBright(enabled[o]);
    }
}

void CLfg_JiYuanUI::resetDetail()
{
    // The template follows the current slot type, so m_slotType must be set before this runs. With
    // no template for it, the panel is left as it stands.
    const TChildEquipTemplate* row = findTemplate(templateId());
    if (row == nullptr)
        return;
    m_templateName->setString(pagetext::text(row->uiName));
    m_previous->setEnabled(true);
    m_next->setEnabled(true);
    // An empty slot allows option 0 alone, which makes the item. Once an item is there, showSlot()
    // allows the other two instead.
    setOptionStates(true, false, false);
    for (int o = 0; o < 3; ++o)
        m_options[static_cast<std::size_t>(o)]->setSelected(o == 0);
    // The plain copy serves costWords() and the rich text the screen, so the two are written
    // together.
    m_costWords = kTemperNone;
    m_cost->setText(kTemperNone);
    m_itemName->setString(kTemperNone);
    Node* bar = m_itemName->getParent();
    if (Node* image = bar ? bar->getChildByTag(1) : nullptr)
        image->setVisible(false);
    // Below this node child 0 holds the ability rows, 1 the skill tags, 2 the effect tags and 3
    // the item set panel. Rows and tags count from 1, while the item's arrays count from 0.
    Node* rows = pageNodeAt(m_detail, {kTemperItemTag, 0, 1});
    for (int r = 1; r <= 3; ++r) {
        setNodeText(pageNodeAt(rows, {0, r, 1}), kTemperNone);
        setPageMarkup(dynamic_cast<MyRichText*>(pageNodeAt(rows, {0, r, 2, 0})), pagetext::formatMarkup(kTemperNoValue, kTemperNone));
    }
    for (int r = 1; r <= 2; ++r) {
        setTemperTag(pageNodeAt(rows, {1, r}), kTemperNone, 150);
        setTemperTag(pageNodeAt(rows, {2, r}), kTemperNone, 200);
    }
    if (Node* set = pageNodeAt(rows, {3}))
        set->setVisible(false);
}

void CLfg_JiYuanUI::refreshSlotIcons()
{
    for (int t = 0; t < kSlotTypes; ++t) {
        const CGameItem* item = slotItem(m_selected, t);
        if (item == nullptr)
            continue;
        Slot& slot = m_slots[static_cast<std::size_t>(t)];
        char path[256];
        slot.icon->loadTexture(item->getIconPath(path, sizeof path));
        slot.levelBack->setVisible(true);
        slot.level->setVisible(true);
        slot.level->setString("Lv." + std::to_string(item->getLevel()));
        // Star s stands for s + 1 stars: a liliancount of 2 shows stars 0 and 1 and hides 2 and 3.
        for (int s = 0; s < kMaxStars; ++s)
            slot.stars[static_cast<std::size_t>(s)]->setVisible(item->liliancount >= s + 1);
    }
}

void CLfg_JiYuanUI::showSlot(int slotType)
{
    // Stored before anything is painted, since templateId() and with it resetDetail() work from
    // it.
    m_slotType = slotType;
    refreshSlotIcons();
    const CGameItem* item = slotItem(m_selected, slotType);
    if (item == nullptr) {
        resetDetail();
        updateConfirmButton();
        return;
    }
    const TChildEquipTemplate* own = findTemplate(item->uitype);
    if (own == nullptr)
        return;
    m_templateName->setString(pagetext::text(own->uiName));
    // The item settles the template, so browsing is shut until resetDetail() opens the buttons
    // again.
    m_previous->setEnabled(false);
    m_next->setEnabled(false);
    if (m_selected->isTempering()) {
        setOptionStates(false, false, false);
        m_costWords = kTemperNone;
        m_cost->setText(kTemperNone);
        // The stored kind becomes an index into the three boxes, hence the clamp: a 5 would light
        // box 2.
        const int running = std::clamp(item->liliantasktype, 0, 2);
        m_options[static_cast<std::size_t>(running)]->setEnabled(true);
        m_options[static_cast<std::size_t>(running)]->setBright(true);
        for (int o = 0; o < 3; ++o)
            m_options[static_cast<std::size_t>(o)]->setSelected(o == running);
    } else {
        setOptionStates(false, true, true);
        // Option 0 makes a new item and does not fit a filled slot, so the choice moves to 1; a
        // choice of 2 is left alone.
        if (m_option == 0)
            onOptionClicked(1);
        // An upgrade costs what the first template of the slot's type costs, whichever made the item.
        const TChildEquipTemplate* first = findTemplate(templateId());
        // At four stars no upgrade is left, so dashes stand in place of a price.
        m_costWords = item->liliancount >= kMaxStars || first == nullptr ? kTemperNone : std::to_string(first->cost);
        m_cost->setText(m_costWords.c_str());
    }
    showItem(*item);
    updateConfirmButton();
}

// Needs m_selected set, which holds because showSlot() gets the item from that general. One buffer
// serves the name and the effects in turn, so each text is handed on before the next is written.
void CLfg_JiYuanUI::showItem(const CGameItem& item)
{
    char words[256] = "";
    m_itemName->setString(item.getName(words, sizeof words));
    if (Node* image = m_itemName->getParent() ? m_itemName->getParent()->getChildByTag(1) : nullptr)
        image->setVisible(false);
    Node* rows = pageNodeAt(m_detail, {kTemperItemTag, 0, 1});
    for (int r = 0; r < 3; ++r) {
        // A negative number means no ability. Ability captions start at column 50, so ability 2
        // reads column 52.
        const bool none = item.ability[r] < 0;
        setNodeText(pageNodeAt(rows, {0, r + 1, 1}), none ? kTemperNone : pagetext::columnCaption(50 + item.ability[r]));
        setPageMarkup(dynamic_cast<MyRichText*>(pageNodeAt(rows, {0, r + 1, 2, 0})),
                      none ? pagetext::formatMarkup(kTemperNoValue, kTemperNone)
                           : pagetext::formatMarkup(kTemperBonus, item.getAbilityBonus(r)));
    }
    for (int r = 0; r < 2; ++r) {
        setTemperTag(pageNodeAt(rows, {1, r + 1}), item.skill[r] < 0 ? kTemperNone : pagetext::columnCaption(80 + item.skill[r]), 150);
        std::string effect = kTemperNone;
        // Effects count from 1, so 0 already means none, unlike abilities and skills, where 0 is a
        // real entry.
        if (item.effect[r] >= 1)
            effect = item.getEffectText(r, words, sizeof words);
        setTemperTag(pageNodeAt(rows, {2, r + 1}), effect, 200);
    }
    Node* setPanel = pageNodeAt(rows, {3});
    const TItemSetInfo* set = item.getItemSet();
    if (setPanel != nullptr) {
        setPanel->setVisible(set != nullptr);
        if (set != nullptr) {
            setNodeText(setPanel->getChildByTag(10), pagetext::text(set->nameId));
            // The count comes from the general's worn equipment, not from his tempering slots.
            int worn = 0;
            for (int s = 0; s < CGeneral::kEquipSlots; ++s)
                if (const CGameItem* e = m_selected->getEquippedItem(s); e && e->getSetId() == item.getSetId())
                    ++worn;
            for (int m = 0; m < 2; ++m) {
                Node* line = setPanel->getChildByTag(m + 1);
                const int kind = set->effectKind[m];
                effectText(kind, set->effectValue[m], words, sizeof words);
                setTemperTag(line, kind < 1 ? kTemperNone : words, 200);
                // Two worn pieces light the first line and four the second: with three, only the
                // first is active.
                setTemperTagActive(line, worn >= (m == 0 ? 2 : 4));
            }
        }
    }
    if (Node* hidden = pageNodeAt(rows, {4}))
        hidden->setVisible(false);
}

bool CLfg_JiYuanUI::confirmAllowed() const
{
    const TChildEquipTemplate* row = findTemplate(templateId());
    const CCity* capital = temperCapital();
    if (row == nullptr || m_selected == nullptr || capital == nullptr)
        return false;
    const CGameItem* item = slotItem(m_selected, m_slotType);
    // An item at three stars still passes, as the job can bring the fourth, and so does an empty
    // slot. The price is that of the same row startTempering() hands to the order.
    return capital->getEffectiveMoney() >= row->cost && m_selected->getTemperingState() != 1 &&
           (item == nullptr || item->liliancount <= 3);
}

void CLfg_JiYuanUI::startTempering()
{
    const TChildEquipTemplate* row = findTemplate(templateId());
    if (row == nullptr)
        return;
    const CGameItem* item = slotItem(m_selected, m_slotType);
    // Tested here again, so a finished item ends in a spoken refusal with no order given and the
    // choice kept.
    if (item != nullptr && item->liliancount >= kMaxStars) {
        // The text takes no amount; the formatter's filler stands for any it names.
        speakPageRefusal(temperCamp(), 0, pagetext::formatTextPlain(kTemperMaxedText, 0));
        return;
    }
    CCity* capital = temperCapital();
    // The page starts over only if the order reports success; otherwise the choice stays for
    // another try.
    if (orders::startTempering({m_selected, capital, m_slotType, templateId(), m_option, row->cost})) {
        showSlot(m_slotType);
        // The illustration's text comes from a callback that may run after m_selected is cleared
        // below, so the general is held apart for it.
        m_jobGeneral = m_selected;
        showPageIllustration(kTemperIllustration, [this](const TIllustrationInfo&) { return illustrationText(); });
        m_selected = nullptr;
        m_slotType = 0;
        m_templateIndex = 0;
        m_option = 0;
        resetSlots();
        fillGeneralList();
    }
    updateConfirmButton();
}

std::string CLfg_JiYuanUI::illustrationText() const
{
    const CGeneral* g = m_jobGeneral;
    // The slot is read from the general when the text is asked for. The text is empty if no job
    // was started from this page or the job's template is not in the table.
    if (g == nullptr || findTemplate(g->getTemperingTemplate()) == nullptr)
        return "";
    return pagetext::formatTextPlain(kTemperStartedText, pagetext::fullName(g), slotName(g->getTemperingSlot()));
}

std::string CLfg_JiYuanUI::templateName() const
{
    // Empty until buildPage() has found the text node.
    return m_templateName ? m_templateName->getString() : "";
}

std::string CLfg_JiYuanUI::costWords() const
{
    return m_costWords;
}
