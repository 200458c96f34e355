/*
 * Keeps one message box, built from its layout on first use, and reuses it for each message. After
 * building, the box waits hidden on the public layer; show writes both texts, raises it and pushes
 * it on the open-screen stack. The close button leads to onClose, which hides the box and takes it
 * off that stack again.
 */
#include "gui/dialogs/CGameErrorUI.h"

#include "common/SoundManager.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {
CGameErrorUI* s_gameErrorUI = nullptr;
}

CGameErrorUI* CGameErrorUI::getInstance()
{
    return screenSingleton(
        s_gameErrorUI, [] { return new (std::nothrow) CGameErrorUI(); },
        [](CGameErrorUI* box) { return box->initBox(); });
}

void CGameErrorUI::destroyInstance()
{
    dropScreenSingleton(s_gameErrorUI);
}

bool CGameErrorUI::initBox()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    if (!loadDialogLayout(this, kScreenFile, kBackdropTag, m_backdrop, m_panel))
        return false;
    m_title = dynamic_cast<ui::Text*>(m_panel->getChildByTag(kTitleTag));
    m_message = dynamic_cast<ui::Text*>(m_panel->getChildByTag(kMessageTag));
    m_close = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kCloseTag));
    // A layout without one of the three, or with another widget type under its tag, fails here, so
    // show and onClose use the pointers unchecked.
    if (m_title == nullptr || m_message == nullptr || m_close == nullptr)
        return false;
    m_close->addClickEventListener([this](Ref*) { onClose(); });
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CGameErrorUI::show(const std::string& message, const std::string& title)
{
    m_title->setString(title);
    m_message->setString(message);
    // The order is taken anew at each show: if 7 is handed out, the box stands at 107.
    setLocalZOrder(kRaise + static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    pushOpenScreen(this, this);
}

void CGameErrorUI::onClose()
{
    SoundManager::getInstance()->playUISound(1);
    setVisible(false);
    removeOpenScreen(this);
}
