#include "gui/state/CUpgradeCityUI.h"

#include "2d/CCLabel.h"
#include "gui/framework/CPublicLayer.h"
#include "common/MonthsText.h"
#include "common/SoundManager.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WidgetTips.h"
#include "gui/framework/WindowFit.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/PlayerCapital.h"
#include "world/RecordsChanged.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

CUpgradeCityUI* s_upgradeCityUI = nullptr;

constexpr int kUpgradeNameTag = 1;
constexpr int kUpgradeMonthsTag = 9;
constexpr int kUpgradeCloseTag = 11;
constexpr int kUpgradeLevelsTag = 60;
constexpr int kUpgradeTipHolderTag = 789;
constexpr int kUpgradeTipTag = 345;
// By row: the holder of its rich text and its tick picture.
constexpr int kUpgradeRowHolders[CUpgradeCityUI::kRows] = {7, 14, 16, 18, 20, 22};
constexpr int kUpgradeRowTicks[CUpgradeCityUI::kRows] = {35, 30, 31, 32, 33, 34};
// The city level tables end at level 9; the level pictures at level 3.
constexpr int kUpgradeHighestLevel = 9;

const char* const kUpgradeLockedPictures[CUpgradeCityUI::kLevelNodes] = {
    "elements/a1/maincity_18_8.png", "elements/a1/maincity_18_9.png", "elements/a1/maincity_18_10.png",
    "elements/a1/maincity_18_11.png"};
const char* const kUpgradeReachedPictures[CUpgradeCityUI::kLevelNodes] = {
    "elements/a1/maincity_18.png", "elements/a1/maincity_18_1.png", "elements/a1/maincity_18_2.png",
    "elements/a1/maincity_18_3.png"};

constexpr const char* kUpgradeNothing = "<codelist><code ts=\"4\">---</code></codelist>";

ui::ImageView* upgradeLevelPicture(Node* level)
{
    return level ? dynamic_cast<ui::ImageView*>(level->getChildByTag(0)) : nullptr;
}

Node* upgradeLitMark(Node* level)
{
    return level ? level->getChildByTag(2) : nullptr;
}

void showUpgradeLevel(Node* level, bool shown, bool lit, const char* picture)
{
    if (level == nullptr)
        return;
    level->setVisible(shown);
    if (Node* mark = upgradeLitMark(level))
        mark->setVisible(lit);
    if (ui::ImageView* image = upgradeLevelPicture(level))
        image->loadTexture(picture, ui::Widget::TextureResType::PLIST);
}

} // namespace

CUpgradeCityUI* CUpgradeCityUI::getInstance()
{
    return screenSingleton(
        s_upgradeCityUI, [] { return new (std::nothrow) CUpgradeCityUI(); },
        [](CUpgradeCityUI* screen) { return screen->initScreen(); });
}

void CUpgradeCityUI::destroyInstance()
{
    dropScreenSingleton(s_upgradeCityUI);
}

bool CUpgradeCityUI::initScreen()
{
    if (!Node::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    m_backdrop = root ? root->getChildByTag(kBackdropTag) : nullptr;
    m_panel = root ? root->getChildByTag(kPanelTag) : nullptr;
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    m_name = dynamic_cast<ui::Text*>(m_panel->getChildByTag(kUpgradeNameTag));
    m_months = dynamic_cast<ui::Text*>(m_panel->getChildByTag(kUpgradeMonthsTag));
    if (m_name == nullptr || m_months == nullptr)
        return false;
    for (int row = 0; row < kRows; ++row) {
        const std::size_t n = static_cast<std::size_t>(row);
        m_rows[n] = addPageRichText(m_panel->getChildByTag(kUpgradeRowHolders[row]), 2, 1, 28,
                                    Color4B(243, 225, 182, 255), Vec2(0, 0));
        m_ticks[n] = dynamic_cast<ui::ImageView*>(m_panel->getChildByTag(kUpgradeRowTicks[row]));
        if (m_rows[n] == nullptr || m_ticks[n] == nullptr)
            return false;
    }
    Node* levels = m_panel->getChildByTag(kUpgradeLevelsTag);
    for (int i = 0; i < kLevelNodes; ++i) {
        m_levels[static_cast<std::size_t>(i)] = levels ? levels->getChildByTag(i) : nullptr;
        if (upgradeLevelPicture(m_levels[static_cast<std::size_t>(i)]) == nullptr ||
            upgradeLitMark(m_levels[static_cast<std::size_t>(i)]) == nullptr)
            return false;
    }
    auto* closeButton = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kUpgradeCloseTag));
    if (closeButton == nullptr)
        return false;
    closeButton->addClickEventListener([this](Ref*) {
        SoundManager::getInstance()->playUISound(1);
        close();
    });
    Node* tipHolder = root->getChildByTag(kUpgradeTipHolderTag);
    m_tipPanel = tipHolder ? tipHolder->getChildByTag(kUpgradeTipTag) : nullptr;
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CUpgradeCityUI::show()
{
    refresh(playerCapital());
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CUpgradeCityUI::showRow(int row, int value, int required)
{
    const bool met = value >= required;
    setPageMarkup(m_rows[static_cast<std::size_t>(row)],
                  pagetext::formatMarkup(met ? "<codelist><code ts=\"18\">%d</code><code>/</code>"
                                               "<code ts=\"4\">%d</code></codelist>"
                                             : "<codelist><code ts=\"6\">%d</code><code ts=\"4\">/%d</code>"
                                               "</codelist>",
                                         value, required));
    m_ticks[static_cast<std::size_t>(row)]->setVisible(met);
}

void CUpgradeCityUI::showEveryRow(const std::string& markup, bool ticks)
{
    for (int row = 0; row < kRows; ++row) {
        setPageMarkup(m_rows[static_cast<std::size_t>(row)], markup);
        m_ticks[static_cast<std::size_t>(row)]->setVisible(ticks);
    }
    m_months->setString("---");
}

void CUpgradeCityUI::refresh(CCity* capital)
{
    for (int i = 0; i < kLevelNodes; ++i)
        showUpgradeLevel(m_levels[static_cast<std::size_t>(i)], false, false, kUpgradeLockedPictures[i]);
    if (capital == nullptr) {
        // A camp that has lost its capital has nothing to upgrade: every row empty, no level drawn.
        m_name->setString("");
        showEveryRow(kUpgradeNothing, false);
        return;
    }
    m_name->setString(capital->getName());
    // A damaged save or stage may carry a level past the tables or a maximum past the four pictures.
    const int level = std::clamp(capital->dim, 0, kUpgradeHighestLevel);
    const int maximum = std::clamp(capital->maxdim, 0, kLevelNodes - 1);
    if (level >= maximum) {
        showEveryRow(kUpgradeNothing, true);
        for (int i = 0; i <= maximum; ++i)
            showUpgradeLevel(m_levels[static_cast<std::size_t>(i)], true, true, kUpgradeReachedPictures[i]);
        return;
    }
    for (int i = 0; i <= maximum; ++i)
        showUpgradeLevel(m_levels[static_cast<std::size_t>(i)], true, i <= level,
                  i <= level ? kUpgradeReachedPictures[i] : kUpgradeLockedPictures[i]);
    const int cost = getUpgradeCost(capital);
    const int months = capital->buildcitymonth >= 1 ? capital->buildcitymonth : getUpgradeMonths(capital);
    m_months->setString(pagetext::formatPlain(pagetext::text(monthsTextId(months)), months));
    const TCityLevel& limits = CCityLevelTable::instance().row(level);
    showRow(kMoney, capital->getEffectiveMoney(), cost);
    showRow(kAgriculture, capital->getAgriculture(), limits.AgricultureLimit);
    showRow(kBusiness, capital->getBusiness(), limits.BusinessLimit);
    showRow(kIrrigation, capital->getIrrigation(), limits.IrrigationLimit);
    showRow(kDefence, capital->getDefence(), limits.DefenceLimit);
    showRow(kPeople, capital->getPeople(), limits.PeopleLimit);
}

void CUpgradeCityUI::close()
{
    closeScreen(this);
    records::noteChanged();
}

std::string CUpgradeCityUI::rowText(int row) const
{
    std::string words;
    if (row >= 0 && row < kRows && m_rows[static_cast<std::size_t>(row)])
        for (const Label* run : m_rows[static_cast<std::size_t>(row)]->getRunLabels())
            words += run->getString();
    return words;
}

bool CUpgradeCityUI::tickShown(int row) const
{
    return row >= 0 && row < kRows && m_ticks[static_cast<std::size_t>(row)]->isVisible();
}

bool CUpgradeCityUI::levelLit(int i) const
{
    Node* mark = i >= 0 && i < kLevelNodes ? upgradeLitMark(m_levels[static_cast<std::size_t>(i)]) : nullptr;
    return mark && mark->isVisible();
}

void CUpgradeCityUI::onMouseEnter(Ref* widget, EventMouse*)
{
    showWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipPanel);
}

void CUpgradeCityUI::onMouseLeave(Ref* widget, EventMouse*)
{
    hideWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipPanel);
}

void CUpgradeCityUI::onMouseRightUp(EventMouse*, int)
{
    SoundManager::getInstance()->playUISound(1);
    close();
}
