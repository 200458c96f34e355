#include "gui/reports/CReportLogScreen.h"

#include "gui/framework/CPublicLayer.h"
#include "common/SoundManager.h"
#include "gui/reports/ReportLogPages.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

using namespace cocos2d;

CReportLogScreen* CReportLogScreen::create(ReportLogPages* report)
{
    auto* screen = new (std::nothrow) CReportLogScreen(report);
    if (screen == nullptr || !screen->initScreen()) {
        delete screen;
        return nullptr;
    }
    return screen; // the reference of new keeps it for the rest of the run
}

bool CReportLogScreen::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* backdrop = nullptr;
    Node* panel = nullptr;
    if (!loadDialogLayout(this, "citytaskreport.csb", kBackdropTag, backdrop, panel))
        return false;
    m_ornament = dynamic_cast<ui::ImageView*>(panel->getChildByTag(kOrnamentTag));
    if (m_ornament != nullptr)
        m_ornament->ignoreContentAdaptWithSize(true);
    Node* pages = panel->getChildByTag(kPagesTag);
    if (pages == nullptr)
        return false;
    for (int tab = 0; tab < CReportLog::kTabCount; ++tab) {
        if (!initTab(panel, pages, tab))
            return false;
    }
    if (auto* close = dynamic_cast<ui::Button*>(panel->getChildByTag(kCloseTag)))
        close->addClickEventListener([this](Ref* sender) { onCloseClicked(sender); });
    m_autoShow = dynamic_cast<ui::CheckBox*>(panel->getChildByTag(kAutoShowTag));
    if (m_autoShow != nullptr)
        m_autoShow->addClickEventListener([this](Ref* sender) { onAutoShowClicked(sender); });
    selectTab(0);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

bool CReportLogScreen::initTab(Node* panel, Node* pages, int tab)
{
    const auto index = static_cast<std::size_t>(tab);
    m_tabs[index] = dynamic_cast<ui::CheckBox*>(panel->getChildByTag(kFirstTabTag + tab));
    if (m_tabs[index] == nullptr || static_cast<int>(pages->getChildrenCount()) <= tab)
        return false;
    // Taken after the box toggled, so the tab clicked stays checked.
    m_tabs[index]->addEventListener([this](Ref* sender, ui::CheckBox::EventType) { onTabClicked(sender); });
    m_pages[index] = pages->getChildren().at(index);
    MyRichScrollView2* log = MyRichScrollView2::create(m_pages[index]->getContentSize());
    if (log == nullptr)
        return false;
    log->bindLines(&m_report->tab(tab));
    log->setFontSize(CReportLog::kFontSize);
    log->setMaxLines(CReportLog::kMaxLinesPerTab);
    log->setItemSpacing(8);
    log->setAnchorPoint(Vec2(0.5f, 0.5f));
    log->setPositionType(ui::Widget::PositionType::PERCENT);
    log->setPositionPercent(Vec2(0.5f, 0.5f));
    m_pages[index]->addChild(log);
    m_logs[index] = log;
    return true;
}

void CReportLogScreen::showOnTop()
{
    // A test or a program end may have dropped the shared layer; the screen goes onto the one in use.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showOrnament();
    // The box says whether the log opens at a month's start, as the player left it.
    if (m_autoShow != nullptr)
        m_autoShow->setSelected(CReportLog::getInstance()->autoShow);
    showScreen(this, this);
}

void CReportLogScreen::showOrnament()
{
    // The corner's picture is the flag's white mask: it carries the player's camp colour, and without a
    // camp to lead it would be a bare white square, so it is not shown.
    if (m_ornament == nullptr)
        return;
    const CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    m_ornament->setVisible(camp != nullptr);
    if (camp == nullptr)
        return;
    std::uint8_t colour[4] = {255, 255, 255, 255};
    camp->getColor(colour);
    tintImageView(m_ornament, Color3B(colour[0], colour[1], colour[2]));
}

void CReportLogScreen::hideScreen()
{
    closeScreen(this);
}

void CReportLogScreen::selectTab(int tab)
{
    for (int i = 0; i < CReportLog::kTabCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        m_tabs[index]->setSelected(i == tab);
        m_pages[index]->setVisible(i == tab);
        applyWidgetStyle(m_tabs[index]);
    }
}

void CReportLogScreen::onTabClicked(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    if (auto* button = dynamic_cast<Node*>(sender))
        selectTab(button->getTag() - kFirstTabTag);
}

void CReportLogScreen::onAutoShowClicked(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    // The click arrives before the box toggles: the flag becomes the state the box is about to take.
    if (auto* box = dynamic_cast<ui::CheckBox*>(sender))
        CReportLog::getInstance()->autoShow = !box->isSelected();
}

void CReportLogScreen::onCloseClicked(Ref*)
{
    m_report->close();
}

void CReportLogScreen::onMouseRightUp(EventMouse*, int)
{
    m_report->close();
}
