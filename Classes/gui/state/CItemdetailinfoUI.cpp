/*
 * Shows one item in detail, with its price, owner, bonuses and item set, beside a list of items to
 * browse. The item list reaches it through an opener hook; showItem fills the browse list and
 * draws the shown item, and a choice in the list leads to showDetails again, which hands on to the
 * owner, bonus and set steps. The start fails when a widget it needs is missing, so the drawing
 * code uses the widgets without testing them. Closing empties the browse list.
 */
#include "gui/state/CItemdetailinfoUI.h"

#include "2d/CCLabel.h"
#include "common/ElementColumns.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/ElementCellText.h"
#include "gui/elements/ElementColumnRanges.h"
#include "gui/elements/RecordCellText.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/pages/PageWidgets.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <new>

using namespace cocos2d;

namespace {

CItemdetailinfoUI* s_itemDetailinfoUI = nullptr;

// Tags count only below their own parent: 2 is the owner panel under the main panel, the icon
// under the summary and the flag holder under the owner panel. A lookup has to start from the
// right node.
constexpr int kItemInfoBrowseHolderTag = 1631;
constexpr int kItemInfoSummaryTag = 1;
constexpr int kItemInfoOwnerTag = 2;
constexpr int kItemInfoOkButtonTag = 3;
constexpr int kItemInfoCloseButtonTag = 4;
constexpr int kItemInfoIconTag = 2;
constexpr int kItemInfoNameHolderTag = 60;
constexpr int kItemInfoNameTag = 3;
constexpr int kItemInfoCostTag = 4;
constexpr int kItemInfoPriceTag = 5;
constexpr int kItemInfoOwnerCampTag = 7;
constexpr int kItemInfoBadgeTag = 8;
constexpr int kItemInfoDescriptionTag = 9;
constexpr int kItemInfoDescriptionLabelTag = 99;
constexpr int kItemInfoDescriptionFontSize = 24;
constexpr int kItemInfoDescriptionTextStyle = 4;
constexpr int kItemInfoHeadHolderTag = 1;
constexpr int kItemInfoFlagHolderTag = 2;
constexpr int kItemInfoOwnerNameTag = 4;
constexpr int kItemInfoStandingTag = 5;
constexpr int kItemInfoTypeTag = 8;
constexpr int kItemInfoLevelTag = 10;
constexpr int kItemInfoAttributesTag = 100;
constexpr int kItemInfoSetNameTag = 10;
constexpr int kItemInfoHeadSizeKind = 4;
constexpr int kItemInfoRichFontSize = 24;
constexpr int kItemInfoItemClassWithoutLevel = 11;
// Ids from here on carry their description as a string of the definition, not as a text id.
constexpr int kItemInfoFirstStringDescribedId = 110000;
constexpr int kItemInfoStandingFormat = 8168;
constexpr int kItemInfoTopGradeStyle = 202;
constexpr int kItemInfoGradeTenStyle = 73;
constexpr int kItemInfoOtherGradeStyle = 72;
constexpr int kItemInfoStandingColumn = 17;
constexpr float kItemInfoSkillChipMinimum = 150.f;
constexpr float kItemInfoEffectChipMinimum = 200.f;
constexpr float kItemInfoChipMargin = 8.f;
constexpr const char* kItemInfoBonusMarkup = "<codelist><code  ts=\"18\" >+%d</code></codelist>";
constexpr const char* kItemInfoNoBonusMarkup = "<codelist><code  ts=\"4\" >%s</code></codelist>";

// Accepts a null parent, so lookups can be chained, and a gap at any level ends as one null at the
// end of the chain.
Node* itemInfoChildAt(Node* parent, int tag)
{
    return parent ? parent->getChildByTag(tag) : nullptr;
}

std::string itemInfoItemCell(CGameItem* item, int column)
{
    char buffer[256] = "";
    const char* words = getItemCellText(item, column, buffer, sizeof buffer);
    return words ? words : "";
}

std::string itemInfoColumnCaption(int column)
{
    char caption[256] = "";
    const char* words = getColumnCaption(column, caption, sizeof caption);
    return words ? words : "";
}

// Only 10 and 12 have a badge style of their own: level 10 gives 73, level 12 gives 202, and 11
// falls back to 72 just as 9 does.
int itemInfoBadgeStyleFor(int level)
{
    if (level == 10)
        return kItemInfoGradeTenStyle;
    return level == 12 ? kItemInfoTopGradeStyle : kItemInfoOtherGradeStyle;
}

// The row's picture widened to its text, so a long name keeps its frame.
void itemInfoFitChip(Node* chip, float minimum)
{
    if (chip != nullptr)
        fitPanelToChild(chip, minimum, kItemInfoChipMargin);
}

} // namespace

CItemdetailinfoUI* CItemdetailinfoUI::getInstance()
{
    return screenSingleton(
        s_itemDetailinfoUI, [] { return new (std::nothrow) CItemdetailinfoUI(); },
        [](CItemdetailinfoUI* screen) { return screen->initScreen(); });
}

void CItemdetailinfoUI::destroyInstance()
{
    dropScreenSingleton(s_itemDetailinfoUI);
}

// Plugs this screen into the item list through a static hook. The function captures no instance
// and asks getInstance at each call, which lets the screen be created on first use and keeps the
// hook free of a stale pointer.
void CItemdetailinfoUI::installItemListOpener()
{
    CItemListVertical::detailsOpener = [](const std::vector<CGameItem*>& browse, CGameItem* shown) {
        if (shown == nullptr)
            return;
        if (CItemdetailinfoUI* details = getInstance())
            details->showItem(browse, shown);
    };
}

void CItemdetailinfoUI::removeItemListOpener()
{
    CItemListVertical::detailsOpener = nullptr;
}

bool CItemdetailinfoUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    m_backdrop = itemInfoChildAt(root, kBackdropTag);
    m_panel = itemInfoChildAt(root, kPanelTag);
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    // The list works with untyped pointers; the cast back is right because showItem puts only
    // CGameItem pointers into it.
    m_browse = CGameListVertical5::createBrowseList(m_panel->getChildByTag(kItemInfoBrowseHolderTag), this,
                                                   [this](void* element) { showDetails(static_cast<CGameItem*>(element)); });
    if (m_browse == nullptr)
        return false;
    m_browse->labelFiller = [](void* element, Label* label) {
        if (label == nullptr || element == nullptr)
            return;
        char name[256] = "";
        label->setString(static_cast<CGameItem*>(element)->getName(name, sizeof name));
    };
    if (!findNodes())
        return false;
    // Both buttons close the screen and differ only in the sound number, 0 for OK and 1 for close.
    // The tag is captured by value, as the loop variable is gone when a click arrives.
    for (int tag : {kItemInfoOkButtonTag, kItemInfoCloseButtonTag}) {
        auto* button = dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag));
        if (button == nullptr)
            return false;
        button->addClickEventListener([this, tag](Ref*) { close(tag == kItemInfoOkButtonTag ? 0 : 1); });
    }
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Finds the fixed widgets and adds those made in code: the description label, the head, the flag
// and the bonus texts. Later code dereferences them without a test, so a new widget has to join
// the checks here too.
bool CItemdetailinfoUI::findNodes()
{
    Node* summary = m_panel->getChildByTag(kItemInfoSummaryTag);
    Node* owner = m_panel->getChildByTag(kItemInfoOwnerTag);
    m_attributes = itemInfoChildAt(owner, kItemInfoAttributesTag);
    m_icon = frameChild<ui::ImageView>(summary, kItemInfoIconTag);
    m_name = frameChild<ui::Text>(itemInfoChildAt(summary, kItemInfoNameHolderTag), kItemInfoNameTag);
    m_cost = frameChild<ui::Text>(summary, kItemInfoCostTag);
    m_price = frameChild<ui::Text>(summary, kItemInfoPriceTag);
    m_ownerCamp = frameChild<ui::Text>(summary, kItemInfoOwnerCampTag);
    m_badge = frameChild<ui::ImageView>(summary, kItemInfoBadgeTag);
    auto* placeholder = frameChild<ui::Text>(summary, kItemInfoDescriptionTag);
    m_ownerName = frameChild<ui::Text>(owner, kItemInfoOwnerNameTag);
    m_standing = frameChild<ui::Text>(owner, kItemInfoStandingTag);
    m_type = frameChild<ui::Text>(owner, kItemInfoTypeTag);
    m_level = frameChild<ui::Text>(owner, kItemInfoLevelTag);
    Node* headHolder = itemInfoChildAt(owner, kItemInfoHeadHolderTag);
    Node* flagHolder = itemInfoChildAt(owner, kItemInfoFlagHolderTag);
    if (m_attributes == nullptr || m_icon == nullptr || m_name == nullptr || m_cost == nullptr ||
        m_price == nullptr || m_ownerCamp == nullptr || m_badge == nullptr || placeholder == nullptr ||
        m_ownerName == nullptr || m_standing == nullptr || m_type == nullptr || m_level == nullptr ||
        headHolder == nullptr || flagHolder == nullptr || setNameText() == nullptr)
        return false;
    // Skill, effect and set rows are tagged from 1, so the loop runs up to and including
    // kChipRows. showBonuses and showItemSet look these texts up again and take the parent of each
    // without a test.
    for (int row = 1; row <= kChipRows; ++row)
        for (int n : {kSkills, kEffects, kItemSet})
            if (chipText(n, row) == nullptr)
                return false;
    // The layout's text serves only as a template: it is emptied, and the new label takes over its
    // width, anchor, position and parent, so that the description lands in the same place.
    placeholder->setString("");
    m_description = createGameLabel(static_cast<int>(placeholder->getContentSize().width), kItemInfoDescriptionFontSize);
    if (m_description == nullptr)
        return false;
    applyTextStyle(m_description, kItemInfoDescriptionTextStyle);
    m_description->setTag(kItemInfoDescriptionLabelTag);
    m_description->setAnchorPoint(placeholder->getAnchorPoint());
    m_description->setPosition(placeholder->getPosition());
    placeholder->getParent()->addChild(m_description);
    m_head = CGeneralHead::createHead(kItemInfoHeadSizeKind);
    m_flag = CCampFlagIcon::create();
    if (m_head == nullptr || m_flag == nullptr)
        return false;
    headHolder->addChild(m_head);
    flagHolder->addChild(m_flag);
    // Ability rows count from 0 in the code and from 1 in the layout, so row 0 is the node tagged
    // 1, with the name at tag 1 inside it and the holder for the value at tag 2.
    for (int row = 0; row < kAbilityRows; ++row) {
        Node* holder = itemInfoChildAt(itemInfoChildAt(group(kAbilities), row + 1), 2);
        if (abilityName(row) == nullptr || holder == nullptr)
            return false;
        m_abilityValues[static_cast<std::size_t>(row)] =
            addPageRichText(holder, 2, 1, kItemInfoRichFontSize, Color4B(243, 225, 182, 255), Vec2(0, 0));
        if (m_abilityValues[static_cast<std::size_t>(row)] == nullptr)
            return false;
        m_abilityValues[static_cast<std::size_t>(row)]->setTag(0);
    }
    return true;
}

Node* CItemdetailinfoUI::group(int n) const
{
    return itemInfoChildAt(m_attributes, n);
}

ui::Text* CItemdetailinfoUI::abilityName(int row) const
{
    return frameChild<ui::Text>(itemInfoChildAt(group(kAbilities), row + 1), 1);
}

std::string CItemdetailinfoUI::abilityValue(int row) const
{
    return row >= 0 && row < kAbilityRows ? richTextWords(m_abilityValues[static_cast<std::size_t>(row)]) : "";
}

// Here the row is the layout tag and starts at 1, unlike abilityName, which takes a row from 0 and
// adds 1 itself. Callers that loop from 0 pass row + 1.
ui::Text* CItemdetailinfoUI::chipText(int n, int row) const
{
    return frameChild<ui::Text>(itemInfoChildAt(group(n), row), 0);
}

ui::Text* CItemdetailinfoUI::setNameText() const
{
    return frameChild<ui::Text>(group(kItemSet), kItemInfoSetNameTag);
}

void CItemdetailinfoUI::showItem(const std::vector<CGameItem*>& items, CGameItem* item)
{
    m_browse->showBrowse(std::vector<void*>(items.begin(), items.end()), item);
    showDetails(item);
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

// Runs for the first item and again for one chosen in the list. A null item is remembered, but the
// widgets keep what they showed before.
void CItemdetailinfoUI::showDetails(CGameItem* item)
{
    m_item = item;
    if (item == nullptr)
        return;
    // One buffer serves the icon path, the name and the camp name in turn, so each result has to
    // be handed on before the next call.
    char buffer[256] = "";
    m_icon->loadTexture(item->getIconPath(buffer, sizeof buffer));
    setPageText(m_name, item->getName(buffer, sizeof buffer));
    const bool levelless = item->getClass() == kItemInfoItemClassWithoutLevel;
    // A space and the number, appended: g++ 12 reports a false overflow for " " + text.
    std::string cost(1, ' ');
    cost.append(itemInfoItemCell(item, 414));
    setPageText(m_cost, levelless ? std::string(kCellNotApplicable) : cost);
    setPageText(m_price, itemInfoItemCell(item, 415));
    CCamp* camp = item->unique != 0 ? item->getOwnerCamp() : nullptr;
    setPageText(m_ownerCamp, camp != nullptr ? camp->getName(buffer, sizeof buffer) : kCellNotApplicable);
    m_badge->setVisible(item->unique != 0);
    m_badgeStyle = item->unique != 0 ? itemInfoBadgeStyleFor(item->getLevel()) : -1;
    if (m_badgeStyle >= 0)
        applyPictureStyle(m_badge, m_badgeStyle);
    if (item->id < kItemInfoFirstStringDescribedId)
        m_description->setString(item->getDescription());
    else
        m_description->setString(item->getDescString());
    showOwner(*item);
    setPageText(m_type, itemInfoItemCell(item, 406));
    setPageText(m_level, itemInfoItemCell(item, 407));
    showBonuses(*item);
    showItemSet(*item);
}

// Ends in one of three ways: no owner shows as not applicable, an owner the player has no intel on
// shows as hidden, and otherwise the real data is filled in. Each way sets the head, flag, name
// and standing, so nothing of the item shown before is left over.
void CItemdetailinfoUI::showOwner(const CGameItem& item)
{
    CGeneral* owner = item.unique != 0 ? item.getOwner() : nullptr;
    if (owner == nullptr) {
        m_head->setGeneral(nullptr, 0);
        m_flag->setCamp(nullptr);
        setPageText(m_ownerName, kCellNotApplicable);
        setPageText(m_standing, kCellNotApplicable);
        return;
    }
    CCity* city = owner->getCamp() != nullptr ? owner->getCity() : nullptr;
    // The intel level of the owner's city decides: 0 or below hides the owner, and 1 is enough to
    // show the details. An owner without a camp or a city is hidden too.
    if (city == nullptr || city->getIntelLevel() <= 0) {
        m_head->setGeneral(nullptr, 0);
        m_flag->setCamp(nullptr);
        setPageText(m_ownerName, kCellHidden);
        setPageText(m_standing, kCellHidden);
        return;
    }
    m_head->setGeneral(owner, 0);
    m_flag->setCamp(owner->getCamp());
    char name[256] = "";
    setPageText(m_ownerName, owner->getFullName(name, sizeof name));
    char standing[256] = "";
    const char* words = getGeneralCellText(owner, kItemInfoStandingColumn, standing, sizeof standing);
    setPageText(m_standing, pagetext::formatTextPlain(kItemInfoStandingFormat, std::string(words ? words : "")));
}

void CItemdetailinfoUI::showBonuses(const CGameItem& item)
{
    for (int row = 0; row < kAbilityRows; ++row) {
        MyRichText* value = m_abilityValues[static_cast<std::size_t>(row)];
        // An empty place is marked in two ways: ability and skill hold an index where 0 is valid
        // and a negative value means none, while an effect needs a value above 0. Ability 2 takes
        // its caption from kFirstAbilityColumn + 2, and a bonus of 5 reads +5.
        if (item.ability[row] >= 0) {
            setPageText(abilityName(row), itemInfoColumnCaption(kFirstAbilityColumn + item.ability[row]));
            setPageMarkup(value, pagetext::formatMarkup(kItemInfoBonusMarkup, item.getAbilityBonus(row)));
        } else {
            setPageText(abilityName(row), kCellNotApplicable);
            setPageMarkup(value, pagetext::formatMarkup(kItemInfoNoBonusMarkup, kCellNotApplicable));
        }
    }
    for (int row = 0; row < kChipRows; ++row) {
        ui::Text* skill = chipText(kSkills, row + 1);
        setPageText(skill, item.skill[row] >= 0 ? itemInfoColumnCaption(kFirstSkillColumn + item.skill[row])
                                                : std::string(kCellNotApplicable));
        // The chip is fitted after its text is set, since its width follows the text; in the other
        // order it would be sized for the previous item.
        itemInfoFitChip(skill->getParent(), kItemInfoSkillChipMinimum);
        ui::Text* effect = chipText(kEffects, row + 1);
        char words[256] = "";
        setPageText(effect, item.effect[row] > 0 ? std::string(item.getEffectText(row, words, sizeof words))
                                                 : std::string(kCellNotApplicable));
        itemInfoFitChip(effect->getParent(), kItemInfoEffectChipMinimum);
    }
}

void CItemdetailinfoUI::showItemSet(const CGameItem& item)
{
    const TItemSetInfo* set = item.getItemSet();
    // An item without a set hides the whole group, so the old set's texts can stay in place unseen
    // until the next set overwrites them.
    group(kItemSet)->setVisible(set != nullptr);
    if (set == nullptr)
        return;
    // A negative name id is turned into 0 before the cast, because -1 as an unsigned 32-bit number
    // would be 4294967295.
    setPageText(setNameText(), CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(
                                   set->nameId < 0 ? 0 : set->nameId)));
    for (int row = 0; row < kChipRows; ++row) {
        ui::Text* text = chipText(kItemSet, row + 1);
        char words[256] = "";
        const int kind = set->effectKind[row];
        setPageText(text, kind > 0 ? std::string(effectText(kind, set->effectValue[row], words, sizeof words))
                                   : std::string(kCellNotApplicable));
        itemInfoFitChip(text->getParent(), kItemInfoEffectChipMinimum);
    }
}

// The number is the sound to play, so each way of closing can have its own. The list is emptied so
// that it keeps no items while the screen is closed; showItem fills it again.
void CItemdetailinfoUI::close(int sound)
{
    SoundManager::getInstance()->playUISound(sound);
    m_browse->clearItems();
    m_browse->setVisible(false);
    closeScreen(this);
}

void CItemdetailinfoUI::onMouseRightUp(EventMouse*, int)
{
    // A right click counts as the close button and plays the same sound.
    close(1);
}
