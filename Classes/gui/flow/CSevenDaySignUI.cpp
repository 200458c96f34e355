/*
 * Builds a hidden calendar window once and shows or hides it on request. getInstance creates it
 * through initScreen, which collects the panels and attaches the window to the public layer; show
 * and close then only switch the same object.
 */
#include "gui/flow/CSevenDaySignUI.h"

#include "common/SoundManager.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/pages/TabFrameMenus.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"

#include <new>

using namespace cocos2d;

namespace {

CSevenDaySignUI* s_signUI = nullptr;

constexpr int kSignCloseTag = 10;
constexpr int kSignFitlessImageTag = 1;
// The day panels have the tags 100 to 106, so day 0 is at 100 and day 6 at 106.
constexpr int kSignFirstDayTag = 100;

} // namespace

CSevenDaySignUI* CSevenDaySignUI::getInstance()
{
    return screenSingleton(
        s_signUI, [] { return new (std::nothrow) CSevenDaySignUI(); },
        [](CSevenDaySignUI* screen) { return screen->initScreen(); });
}

void CSevenDaySignUI::destroyInstance()
{
    dropScreenSingleton(s_signUI);
}

// A missing close button or a single missing day panel fails the whole screen, so after success
// each entry of m_days is set.
bool CSevenDaySignUI::initScreen()
{
    if (!Layer::init())
        return false;
    const ScreenNodes nodes = loadScreenNodes(this, kScreenFile);
    if (!nodes.complete())
        return false;
    m_root = nodes.root;
    m_backdrop = nodes.backdrop;
    m_panel = nodes.panel;
    fitBackdropAndPanel(m_backdrop, m_panel);
    // The image uses the size of its texture instead of the layout's size.
    if (auto* image = dynamic_cast<ui::ImageView*>(m_panel->getChildByTag(kSignFitlessImageTag)))
        image->ignoreContentAdaptWithSize(true);
    m_close = frameChild<ui::Button>(m_panel, kSignCloseTag);
    if (m_close == nullptr)
        return false;
    m_close->addClickEventListener([this](Ref*) { close(); });
    for (int day = 0; day < kDays; ++day) {
        m_days[static_cast<std::size_t>(day)] = m_panel->getChildByTag(kSignFirstDayTag + day);
        if (m_days[static_cast<std::size_t>(day)] == nullptr)
            return false;
    }
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CSevenDaySignUI::show()
{
    // The window may have been detached from the public layer since it was built, so it is
    // attached again before it is shown.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

// The close button and the right mouse button both end here and therefore play the same sound.
void CSevenDaySignUI::close()
{
    closeScreen(this);
    SoundManager::getInstance()->playUISound(1);
}

void CSevenDaySignUI::onMouseRightUp(EventMouse*, int)
{
    close();
}
