// The equipment page of the general details screen: six slots over the portrait and the item panel.
#include "gui/generals/CGernalDetailsUI.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "general/EquipmentTables.h"
#include "gui/elements/ElementColumnRanges.h"
#include "gui/elements/ElementColumns.h"
#include "gui/generals/GernalDetailsRules.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/lists/ListRowCells.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/RequiredNodes.h"
#include "gui/framework/StyleCodes.h"
#include "world/CCampManager.h"

#include "base/CCRef.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

// Runs the equipment page in three stages. The build functions run first, look up the layout's
// nodes by tag and keep pointers that the later code uses unchecked. A refresh then paints the
// slots from one general and ends by selecting the first slot. Selecting a slot moves the frame
// and the change button there and passes the worn item, or null, to the panel, where separate
// fillers write the bonus rows, the item set and the equipment skill. Clicks on an icon come back
// to the selection, and clicks on a change button go to the opener installed from outside.
constexpr int kItemPanel = 100;
constexpr int kToggleSlots = 389;
constexpr int kEquipContentSwitch = 5;
// Base of the three level row texts; the level 1 to 3 is added to it, so they are 80924 to 80926.
constexpr int kLevelRowTexts = 80923;
constexpr GLubyte kDimmed = 110;
const char* const kDash = "---";

// Slots count from 0 in the code but their tags count from 1, so slotPath(0, 10) gives
// "2000.204.1.10".
std::string slotPath(int slot, int child)
{
    return "2000.204." + std::to_string(slot + 1) + "." + std::to_string(child);
}

// A lit row shows in full, an unlit one dimmed, its children with it.
void setBonusRowActive(Node* row, bool on)
{
    // Without the cascade the opacity would change the row alone and leave its text and image
    // children at full strength.
    row->setCascadeOpacityEnabled(true);
    row->setOpacity(on ? 255 : kDimmed);
}

// The slot an icon stands for, carried as its user object: a click on anything else selects nothing.
class SlotIndex : public Ref {
public:
    explicit SlotIndex(int slot) : value(slot) {}
    static SlotIndex* create(int slot)
    {
        auto* made = new SlotIndex(slot);
        // The icon's user object reference keeps it alive after the autorelease, and setting a new
        // one releases the old.
        made->autorelease();
        return made;
    }
    const int value;
};

// Gives null when child 0 is no text. Callers use the result at once, so an image passed here must
// have its text at tag 0.
ui::Text* textOf(Node* node)
{
    return dynamic_cast<ui::Text*>(node->getChildByTag(0));
}

} // namespace

void CGernalDetailsUI::buildEquipmentSlots()
{
    const RequiredNodes nodes(kScreenFile);
    Node* page = m_pages[kEquipPage];
    // Slot 1 is the model. The other slots receive clones of its widget children under the same
    // tags and z-orders, so one set of tags serves them all.
    Node* model = nodes.child(page, 1, "2000.204.1");
    for (int s = 1; s < kEquipSlots; ++s) {
        Node* slot = nodes.child(page, s + 1, "2000.204." + std::to_string(s + 1));
        for (Node* child : model->getChildren())
            if (auto* widget = dynamic_cast<ui::Widget*>(child))
                slot->addChild(widget->clone(), widget->getLocalZOrder(), widget->getTag());
    }
    // This needs a second pass after the cloning, because the children looked up here do not exist
    // in the later slots before it.
    for (int s = 0; s < kEquipSlots; ++s) {
        TSlot& slot = m_slots[std::size_t(s)];
        slot.node = page->getChildByTag(s + 1);
        slot.icon = nodes.as<ui::ImageView>(slot.node, 0, slotPath(s, 0));
        slot.level = nodes.as<ui::Text>(slot.node, 2, slotPath(s, 2));
        slot.marker = nodes.as<ui::ImageView>(slot.node, 3, slotPath(s, 3));
        slot.frame = nodes.child(slot.node, 4, slotPath(s, 4));
        slot.change = nodes.as<ui::Button>(slot.node, 10, slotPath(s, 10));
        slot.change->addClickEventListener([this](Ref* sender) { onChangeEquipment(sender); });
        // The star tags run from 20 to 22, in the order in which the stars are lit.
        for (int k = 0; k < 3; ++k)
            slot.stars[std::size_t(k)] = nodes.child(slot.node, 20 + k, slotPath(s, 20 + k));
    }
    nodes.as<ui::Button>(page, kToggleSlots, "2000.204.389")->addClickEventListener([this](Ref* s) {
        onToggleEquipSlots(s);
    });
}

void CGernalDetailsUI::buildItemPanel()
{
    const RequiredNodes nodes(kScreenFile);
    m_itemPanel = nodes.as<ui::ScrollView>(m_pages[kEquipPage], kItemPanel, "2000.204.100");
    m_itemPanel->setScrollBarEnabled(false);
    Node* content = nodes.child(m_itemPanel, 0, "2000.204.100.0");
    m_itemFrame = nodes.as<ui::ImageView>(content, 0, "C.0");
    m_itemName = nodes.as<ui::Text>(m_itemFrame, 0, "C.0.0");
    m_slotFrame = nodes.as<ui::ImageView>(m_itemFrame, 1, "C.0.1");
    Node* rows = nodes.child(content, 1, "C.1");
    Node* bonus = nodes.child(rows, 0, "C.1.0");
    for (int j = 0; j < 3; ++j) {
        const std::string path = "C.1.0." + std::to_string(j + 1);
        Node* row = nodes.child(bonus, j + 1, path);
        m_bonusNames[std::size_t(j)] = nodes.as<ui::Text>(row, 1, path + ".1");
        Node* holder = nodes.child(row, 2, path + ".2");
        // The bonus value is made in code because it takes markup. It fills the holder's area and
        // is kept by pointer for the refresh.
        MyRichText* value = MyRichText::create();
        value->setContentSize(holder->getContentSize());
        value->setAlignment(2, 1);
        holder->addChild(value, 0, 0);
        m_bonusValues[std::size_t(j)] = value;
    }
    Node* skills = nodes.child(rows, 1, "C.1.1");
    Node* effects = nodes.child(rows, 2, "C.1.2");
    for (int k = 0; k < 2; ++k) {
        m_skillRowImages[std::size_t(k)] = nodes.as<ui::ImageView>(skills, k + 1, "C.1.1." + std::to_string(k + 1));
        m_effectRowImages[std::size_t(k)] = nodes.as<ui::ImageView>(effects, k + 1, "C.1.2." + std::to_string(k + 1));
        // The results are dropped. The fillers fetch the same child 0 again through textOf and use
        // it with no null check, so these lookups cover the nodes they depend on.
        nodes.as<ui::Text>(m_skillRowImages[std::size_t(k)], 0, "C.1.1." + std::to_string(k + 1) + ".0");
        nodes.as<ui::Text>(m_effectRowImages[std::size_t(k)], 0, "C.1.2." + std::to_string(k + 1) + ".0");
    }
    m_setBlock = nodes.child(rows, 3, "C.1.3");
    m_setName = nodes.as<ui::Text>(m_setBlock, 10, "C.1.3.10");
    for (int m = 0; m < 2; ++m) {
        const std::string path = "C.1.3." + std::to_string(m + 1);
        m_setRows[std::size_t(m)] = nodes.child(m_setBlock, m + 1, path);
        // Again a lookup without a stored result: fillItemSet goes from the row through child 0 to
        // this text each time.
        nodes.as<ui::Text>(nodes.child(m_setRows[std::size_t(m)], 0, path + ".0"), 0, path + ".0.0");
    }
    m_equipSkillBlock = nodes.child(rows, 4, "C.1.4");
    m_equipSkillName = nodes.as<ui::Text>(nodes.child(m_equipSkillBlock, 0, "C.1.4.0"), 0, "C.1.4.0.0");
    for (int k = 0; k < 3; ++k) {
        const std::string path = "C.1.4." + std::to_string(k + 1);
        m_levelRows[std::size_t(k)] = nodes.as<ui::Text>(m_equipSkillBlock, k + 1, path);
        nodes.as<ui::Text>(nodes.child(m_levelRows[std::size_t(k)], 0, path + ".0"), 0, path + ".0.0");
    }
}

// The general must not be null. Each call first returns a slot to its bare state, since the nodes
// are reused for one general after another.
void CGernalDetailsUI::refreshEquipment(CGeneral* general)
{
    char buffer[512];
    for (int s = 0; s < kEquipSlots; ++s) {
        TSlot& slot = m_slots[std::size_t(s)];
        // A widget holds one click listener, so setting it on each refresh replaces the former one
        // and does not stack calls.
        slot.icon->addClickEventListener([this](Ref* icon) { onEquipSlotClicked(icon); });
        slot.icon->setUserObject(SlotIndex::create(s));
        // An image view does not take touches by default, and without this the listener above
        // would never fire.
        slot.icon->setTouchEnabled(true);
        slot.frame->setVisible(false);
        slot.change->setVisible(false);
        for (Node* star : slot.stars)
            star->setVisible(false);
        const CGameItem* item = general->getEquippedItem(s);
        // An empty slot shows a placeholder picture chosen by slot and main weapon type. Its
        // stars, frame and button were hidden above, so the rest can be skipped.
        if (item == nullptr) {
            setCellPicture(slot.icon, gernaldetails::emptySlotPicture(s, general->mainweapontype));
            slot.level->setString("");
            slot.marker->setVisible(false);
            continue;
        }
        setCellPicture(slot.icon, item->getIconPath(buffer, sizeof buffer));
        slot.level->setString(formatText(buffer, sizeof buffer, "Lv %d", item->getLevel()));
        slot.marker->setVisible(item->unique != 0);
        if (item->unique != 0)
            applyPictureStyle(slot.marker, gernaldetails::uniqueMarkerStyle(item->getLevel()));
        TEquipSkillInfo entry;
        // Stars appear only for an item that has an equipment skill, one for each level up to
        // three: level 2 lights the first two, level 5 lights all three, level 0 none. The entry
        // itself is not used here.
        if (CGameItemManager::getInstance()->findEquipSkillByItem(item->id, entry) != 0)
            for (int k = 0; k < std::min(item->equiplevel, 3); ++k)
                slot.stars[std::size_t(k)]->setVisible(true);
    }
    // The selection reads m_general and not the parameter, so the panel agrees with the slots only
    // when both are the same general.
    selectSlot(0);
}

// The index is used unchecked and must lie in 0 to kEquipSlots - 1. The click handler tests this
// before calling, and the refresh passes 0.
void CGernalDetailsUI::selectSlot(int s)
{
    for (TSlot& slot : m_slots) {
        slot.frame->setVisible(false);
        slot.change->setVisible(false);
    }
    m_slots[std::size_t(s)].frame->setVisible(true);
    // The button needs both flags: the change must be allowed for this opening of the screen and
    // possible as well.
    m_slots[std::size_t(s)].change->setVisible(m_changeAllowed && m_changePossible);
    showItemDetails(m_general, m_general != nullptr ? m_general->getEquippedItem(s) : nullptr, s);
}

void CGernalDetailsUI::onEquipSlotClicked(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    auto* icon = dynamic_cast<Node*>(sender);
    if (icon == nullptr || dynamic_cast<SlotIndex*>(icon->getUserObject()) == nullptr || icon->getParent() == nullptr)
        return;
    // The index comes from the slot node's tag, so tag 3 selects slot 2. The user object serves
    // here only as proof that the sender is a slot icon.
    const int s = icon->getParent()->getTag() - 1;
    if (s >= 0 && s < kEquipSlots)
        selectSlot(s);
}

void CGernalDetailsUI::showItemDetails(CGeneral* general, CGameItem* item, int s)
{
    // Set before the null test, so an empty slot still shows the frame that belongs to it.
    setCellFrame(m_slotFrame, itemFramePath(s));
    char buffer[256];
    if (general == nullptr || item == nullptr) {
        m_itemPanel->scrollToTop(0.01f, false);
        m_itemName->setString(kDash);
        // With no general the item is dropped too, so the fillers below see one empty case and
        // clear what the last item left.
        item = nullptr;
    } else {
        m_itemName->setString(item->getName(buffer, sizeof buffer));
    }
    fillItemRows(item);
    fillItemSet(general, item);
    fillEquipSkill(general, item);
}

void CGernalDetailsUI::fillItemRows(const CGameItem* item)
{
    char name[256];
    char value[256];
    for (int j = 0; j < 3; ++j) {
        // Ability and skill indexes start at 0 and a negative one means none, while effect kinds
        // further down start at 1. The two tests must not be made alike.
        const bool has = item != nullptr && item->ability[j] >= 0;
        m_bonusNames[std::size_t(j)]->setString(
            has ? getColumnCaption(kFirstAbilityColumn + item->ability[j], name, int(sizeof name)) : kDash);
        // The value goes through markup: a bonus of 5 becomes "+5" in text style 18, and a missing
        // one becomes the dash in style 4.
        if (has)
            formatText(value, sizeof value, "<codelist><code  ts=\"18\" >+%d</code></codelist>",
                       item->getAbilityBonus(j));
        else
            formatText(value, sizeof value, "<codelist><code  ts=\"4\" >%s</code></codelist>", kDash);
        m_bonusValues[std::size_t(j)]->setMarkup(value);
    }
    for (int k = 0; k < 2; ++k) {
        const bool skill = item != nullptr && item->skill[k] >= 0;
        textOf(m_skillRowImages[std::size_t(k)])
            ->setString(skill ? getColumnCaption(kFirstSkillColumn + item->skill[k], name, int(sizeof name)) : kDash);
        // The fit comes after the text is set, because the panel is fitted around that text.
        fitPanelToChild(m_skillRowImages[std::size_t(k)], 150.f, 8.f);
        const bool effect = item != nullptr && item->effect[k] >= 1;
        textOf(m_effectRowImages[std::size_t(k)])
            ->setString(effect ? item->getEffectText(k, name, sizeof name) : kDash);
        fitPanelToChild(m_effectRowImages[std::size_t(k)], 200.f, 8.f);
    }
}

void CGernalDetailsUI::fillItemSet(CGeneral* general, const CGameItem* item)
{
    const TItemSetInfo* set = item != nullptr ? item->getItemSet() : nullptr;
    // The block disappears for an item without a set, so the early return may leave old texts in
    // it.
    m_setBlock->setVisible(set != nullptr && general != nullptr);
    if (set == nullptr || general == nullptr)
        return;
    int worn = 0;
    for (int s = 0; s < kEquipSlots; ++s) {
        const CGameItem* piece = general->getEquippedItem(s);
        // Each comparison adds 1 or 0. The count covers everything the general wears, the shown
        // item included if he wears it: two matching weapons or armours give 2.
        worn += piece != nullptr && piece->getSetId() == set->id;
    }
    m_setName->setString(CLanguageManager::getInstance()->getText(std::uint32_t(set->nameId)));
    char text[256];
    for (int m = 0; m < 2; ++m) {
        auto* image = dynamic_cast<ui::ImageView*>(m_setRows[std::size_t(m)]->getChildByTag(0));
        const bool has = set->effectKind[m] >= 1;
        textOf(image)->setString(has ? effectText(set->effectKind[m], set->effectValue[m], text, sizeof text) : kDash);
        setBonusRowActive(m_setRows[std::size_t(m)], false);
        setBonusRowActive(m_setRows[std::size_t(m)], gernaldetails::setBonusRowLit(m, worn));
        fitPanelToChild(image, 200.f, 8.f);
    }
}

void CGernalDetailsUI::fillEquipSkill(CGeneral* general, const CGameItem* item)
{
    CGameItemManager* items = CGameItemManager::getInstance();
    TEquipSkillInfo entry;
    const TEquipSkillInfo* weapon = general != nullptr ? items->getWeaponEquipSkill(general) : nullptr;
    // The item only decides whether the block appears; its name and texts come from the general's
    // weapon skill. A null item is looked up as id 0 and then refused by the test that follows.
    const bool shown = CCampManager::getInstance()->isDlcEnabled(kEquipContentSwitch) &&
                       items->findEquipSkillByItem(item != nullptr ? item->id : 0, entry) != 0 && item != nullptr &&
                       weapon != nullptr;
    m_equipSkillBlock->setVisible(shown);
    if (!shown)
        return;
    CLanguageManager* language = CLanguageManager::getInstance();
    m_equipSkillName->setString(language->getText(std::uint32_t(weapon->name)));
    char line[1024];
    for (int k = 1; k <= 3; ++k) {
        const int count = items->countStarredSlots(general, k);
        auto* row = dynamic_cast<ui::Text*>(m_levelRows[std::size_t(k - 1)]);
        // The language text is itself the format and receives the count as its one argument, so
        // each translation must keep a matching integer placeholder.
        row->setString(formatText(line, sizeof line, language->getText(std::uint32_t(kLevelRowTexts + k)), count));
        auto* image = dynamic_cast<ui::ImageView*>(row->getChildByTag(0));
        textOf(image)->setString(language->getText(std::uint32_t(weapon->starDesc[k - 1])));
        setBonusRowActive(row, gernaldetails::equipLevelRowLit(count, items->allEquipmentStarred(general)));
        fitPanelToChild(image, 200.f, 8.f);
    }
}

void CGernalDetailsUI::onChangeEquipment(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    auto* button = dynamic_cast<Node*>(sender);
    // The button carries no index of its own. It is found by going up to the slot node and down to
    // the icon at tag 0.
    Node* icon = button != nullptr && button->getParent() != nullptr ? button->getParent()->getChildByTag(0) : nullptr;
    auto* slot = icon != nullptr ? dynamic_cast<SlotIndex*>(icon->getUserObject()) : nullptr;
    if (slot == nullptr || m_general == nullptr)
        return;
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // Only generals of the player's own camp can have their equipment changed, whatever the button
    // showed.
    if (player == nullptr || m_general->getCamp() != player)
        return;
    m_changeStarted = true;
    // The callback captures this screen and must run only while the screen exists. It repaints
    // everything, since new equipment can alter other pages too.
    if (equipmentChangeOpener)
        equipmentChangeOpener(m_general, slot->value, [this] { refreshAll(); });
}

// Flips each slot by itself. The refresh does not touch the visibility of the slot nodes, so
// hidden slots stay hidden when another general is shown.
void CGernalDetailsUI::onToggleEquipSlots(Ref*)
{
    for (TSlot& slot : m_slots)
        slot.node->setVisible(!slot.node->isVisible());
}
