/*
 * Builds a help page from language texts during setup and afterwards only shows and hides it.
 * initScreen checks the nodes and calls fillHelpTexts before the layer joins the public layer;
 * open and onCloseClicked then put the screen on the open-screen stack and take it off.
 */
#include "gui/flow/CScriptHelpUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"

#include "2d/CCLabel.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

constexpr int kHelpTitleText = 71694;
constexpr int kParagraphTexts[] = {71702, 71703, 71704};
constexpr int kParagraphFontSize = 28;
constexpr int kParagraphStyle = 4;

CScriptHelpUI* s_help = nullptr;

const char* helpText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

} // namespace

CScriptHelpUI* CScriptHelpUI::getInstance()
{
    return screenSingleton(
        s_help, [] { return new (std::nothrow) CScriptHelpUI(); },
        [](CScriptHelpUI* screen) { return screen->initScreen(); });
}

// The stack entry goes first, while the pointer still names a live layer. removeFromParent then
// drops the parent's reference and release the one that came with new.
void CScriptHelpUI::destroyInstance()
{
    if (s_help == nullptr)
        return;
    removeOpenScreen(s_help);
    s_help->removeFromParent();
    s_help->release();
    s_help = nullptr;
}

bool CScriptHelpUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    const ScreenNodes nodes = loadScreenNodes(this, "scriptHelp_ui.csb");
    if (!nodes.complete())
        return false;
    m_backdrop = nodes.backdrop;
    m_panel = nodes.panel;
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    m_title = dynamic_cast<ui::Text*>(m_panel->getChildByTag(kTitleTag));
    m_container = m_panel->getChildByTag(kParagraphsTag);
    m_close = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kCloseTag));
    if (m_title == nullptr || m_container == nullptr || m_close == nullptr)
        return false;
    m_close->addClickEventListener([this](Ref* sender) { onCloseClicked(sender); });
    fillHelpTexts();
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Meant to run once, from initScreen: a second call would add the paragraphs again over the first
// ones. open does not read the texts anew, so they stay in the language of the setup.
void CScriptHelpUI::fillHelpTexts()
{
    m_title->setString(helpText(kHelpTitleText));
    float y = 0;
    for (int id : kParagraphTexts) {
        // A label that cannot be made is skipped without leaving a gap, so paragraphs() may hold
        // fewer than three.
        Label* label = createGameLabel(kParagraphWidth, kParagraphFontSize);
        if (label == nullptr)
            continue;
        applyTextStyle(label, kParagraphStyle);
        label->setString(helpText(id));
        label->setPosition(Vec2(0, y));
        m_container->addChild(label);
        m_paragraphs.push_back(label);
        // The height is known only after style and text are set. With paragraphs 100 and 60 high,
        // the three stand at y 0, -130 and -220.
        y -= label->getContentSize().height + kParagraphGap;
    }
}

void CScriptHelpUI::open()
{
    // Closing only hides the layer, so this matters when something else has detached it.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    pushOpenScreen(this, this);
}

// The sender is not used, which lets the right click pass null.
void CScriptHelpUI::onCloseClicked(Ref*)
{
    SoundManager::getInstance()->playUISound(1);
    setVisible(false);
    removeOpenScreen(this);
}

void CScriptHelpUI::onMouseRightUp(EventMouse*, int)
{
    onCloseClicked(nullptr);
}
