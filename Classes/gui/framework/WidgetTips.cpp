/*
 * Finds the tip text for a widget under the pointer and moves a shared panel to show it. Buttons
 * get their text through CTipBindings, which maps a shortened button name to a language text id;
 * marked pictures carry a CWidgetTipData as user object, resolved at the moment of showing.
 * showWidgetTip() fills the label and then places the panel, and hideTip() parks it and hides its
 * parent. The bindings have to be loaded before buttons can show anything.
 */
#include "gui/framework/WidgetTips.h"

#include "cocostudio/CCComExtensionData.h"
#include "common/ConfigTable.h"
#include "common/LanguageManager.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "gui/framework/LayoutHelpers.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <algorithm>

namespace {

constexpr float kParked = 3000.f;
constexpr float kPanelMargin = 8.f;
constexpr int kMaxItemId = 499999;
constexpr std::size_t kMaxTipRows = 100000;

bool isMarkedForTips(const cocos2d::Node* widget)
{
    // The const_cast is there because getComponent() is called on a non-const node; nothing is
    // changed through it.
    auto* data = dynamic_cast<const cocostudio::ComExtensionData*>(
        const_cast<cocos2d::Node*>(widget)->getComponent(cocostudio::ComExtensionData::COMPONENT_NAME));
    return data != nullptr && data->getCustomProperty() == "tips";
}

// The tip of a widget, or "" when it has none.
std::string tipTextOf(cocos2d::ui::Widget* widget)
{
    if (auto* button = dynamic_cast<cocos2d::ui::Button*>(widget)) {
        const int textId = CTipBindings::instance().findTextId(button->getName());
        if (textId < 0)
            return {};
        const char* text = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(textId));
        return text ? text : "";
    }
    if (dynamic_cast<cocos2d::ui::ImageView*>(widget) != nullptr && isMarkedForTips(widget)) {
        auto* data = dynamic_cast<const CWidgetTipData*>(widget->getUserObject());
        return data ? data->resolveText() : std::string();
    }
    return {};
}

// Asks whether a widget is of a kind that shows tips, without resolving the text. A marked picture
// counts even when its text is empty, so leaving it still hides the panel.
bool hasTip(cocos2d::ui::Widget* widget)
{
    if (auto* button = dynamic_cast<cocos2d::ui::Button*>(widget))
        return CTipBindings::instance().findTextId(button->getName()) >= 0;
    return dynamic_cast<cocos2d::ui::ImageView*>(widget) != nullptr && isMarkedForTips(widget);
}

void placePanel(cocos2d::ui::Widget* widget, cocos2d::Node* panel)
{
    const cocos2d::Vec2 widgetAnchor = widget->getAnchorPoint();
    const cocos2d::Vec2 panelAnchor = panel->getAnchorPoint();
    // Both anchors are changed only for the calculation and put back at the end. The widget's
    // corner is measured as if it were anchored at its centre.
    widget->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    panel->setAnchorPoint(cocos2d::Vec2(0.5f, panelAnchor.y));
    const float widgetWidth = widget->getContentSize().width;
    fitPanelToChild(panel, static_cast<float>(static_cast<int>(widgetWidth)), kPanelMargin);
    cocos2d::Node* parent = panel->getParent();
    // The point goes through world space because widget and panel may have different parents, and
    // setPosition() expects the coordinates of the panel's own parent.
    cocos2d::Vec2 point = widget->convertToWorldSpace(cocos2d::Vec2::ZERO);
    if (parent != nullptr)
        point = parent->convertToNodeSpace(point);
    const float panelWidth = panel->getContentSize().width;
    // With a panel 200 wide, a widget 100 wide and point.x at 400, a widget anchored at x = 0
    // gives 400 - (100 - 50) = 350, and any other anchor gives 300.
    const float x = widgetAnchor.x != 0.f ? point.x - panelWidth / 2 : point.x - (panelWidth / 2 - widgetWidth / 2);
    panel->setPosition(cocos2d::Vec2(x, point.y));
    if (parent != nullptr)
        parent->setVisible(true);
    widget->setAnchorPoint(widgetAnchor);
    panel->setAnchorPoint(panelAnchor);
}

} // namespace

// ---- tip data

CWidgetTipData* CWidgetTipData::createText(const std::string& text)
{
    // The object is autoreleased, so the caller must attach or retain it before the pool is next
    // drained.
    auto* data = new CWidgetTipData();
    data->m_kind = Kind::kText;
    data->m_text = text;
    data->autorelease();
    return data;
}

CWidgetTipData* CWidgetTipData::createItem(int itemId)
{
    auto* data = new CWidgetTipData();
    data->m_kind = Kind::kItem;
    data->m_itemId = itemId;
    data->autorelease();
    return data;
}

std::string CWidgetTipData::resolveText() const
{
    switch (m_kind) {
    case Kind::kText:
        return m_text == "?" ? std::string() : m_text;
    case Kind::kItem: {
        if (m_itemId < 1 || m_itemId > kMaxItemId)
            return {};
        const CGameItem* item = CGameItemManager::getInstance()->findItem(m_itemId);
        if (item == nullptr)
            return {};
        char name[256];
        return item->getName(name, sizeof name);
    }
    case Kind::kNone:
        break;
    }
    return {};
}

// ---- bindings

CTipBindings& CTipBindings::instance()
{
    static CTipBindings bindings;
    return bindings;
}

// Used for storing and for looking up, so a longer name still finds its row. Names that agree in
// their first 31 bytes share one binding.
std::string CTipBindings::keyOf(std::string_view name)
{
    return std::string(name.substr(0, kMaxKeyLength));
}

void CTipBindings::addRows(const CConfigTable& table)
{
    const int rows = std::min<int>(table.rowCount(), static_cast<int>(kMaxTipRows));
    for (int i = 0; i < rows; ++i) {
        const CConfigRow row = table.row(i);
        const std::string name = row.getString("BtnName");
        if (name.empty())
            continue;
        // emplace() leaves an existing key alone, so loading again without clear() keeps the old
        // ids.
        m_textIds.emplace(keyOf(name), row.getInt("LanguageID"));
    }
}

int CTipBindings::findTextId(std::string_view buttonName) const
{
    // A row holding a negative id acts like no row, since callers test for a value below 0.
    auto found = m_textIds.find(keyOf(buttonName));
    return found == m_textIds.end() ? -1 : found->second;
}

void loadTipBindings()
{
    CTipBindings::instance().addRows(CConfigTable::load(CTipBindings::kPath));
}

// ---- showing and hiding

void showWidgetTip(cocos2d::ui::Widget* widget, cocos2d::Node* tipPanel)
{
    if (widget == nullptr || tipPanel == nullptr)
        return;
    const std::string text = tipTextOf(widget);
    // Returns without hiding: a panel already on show keeps its place and text.
    if (text.empty())
        return;
    auto* label = dynamic_cast<cocos2d::ui::Text*>(tipPanel->getChildByTag(0));
    if (label == nullptr)
        return;
    label->setString(text);
    placePanel(widget, tipPanel);
}

void hideWidgetTip(cocos2d::ui::Widget* widget, cocos2d::Node* tipPanel)
{
    if (widget != nullptr && hasTip(widget))
        hideTip(tipPanel);
}

void hideTip(cocos2d::Node* tipPanel)
{
    if (tipPanel == nullptr)
        return;
    tipPanel->setPosition(cocos2d::Vec2(kParked, kParked));
    if (tipPanel->getParent() != nullptr)
        tipPanel->getParent()->setVisible(false);
}
