/*
 * Asks whether the player wants the tutorial and acts on the answer. One instance is kept in
 * s_ask; init() wires both buttons to onAnswer() and leaves the screen hidden on the public layer
 * until show() opens it. onAnswer() first settles the tick box, then closes the screen, and only
 * then opens the tutorial selection for a yes.
 */
#include "gui/guide/CGuideAskUI.h"

#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/guide/CGuideSelUI.h"
#include "gui/setsystemui/SetInfoJson.h"
#include "system/SetInfo.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <new>

using namespace cocos2d;

namespace {
CGuideAskUI* s_ask = nullptr;
}

void markGuideOffered()
{
    // The setting is written to the file at once, so the choice does not depend on a later save.
    theSetInfo().guideLevel = 1;
    saveSettingsFile("markGuideOffered");
}

CGuideAskUI* CGuideAskUI::getInstance()
{
    return screenSingleton(
        s_ask, [] { return new (std::nothrow) CGuideAskUI(); }, [](CGuideAskUI* screen) { return screen->init(); });
}

CGuideAskUI* CGuideAskUI::existing()
{
    return s_ask;
}

void CGuideAskUI::destroyInstance()
{
    dropScreenSingleton(s_ask);
}

bool CGuideAskUI::init()
{
    if (!Node::init())
        return false;
    const ScreenNodes nodes = loadScreenNodes(this, kScreenFile);
    if (!nodes.complete())
        return false;
    // The checks come before any listener is set and before the node joins the public layer, so a
    // layout lacking a button or the box leaves nothing on screen.
    m_panel = nodes.panel;
    auto* yes = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kYesTag));
    auto* no = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kNoTag));
    m_doNotAsk = dynamic_cast<ui::CheckBox*>(m_panel->getChildByTag(kDoNotAskTag));
    if (yes == nullptr || no == nullptr || m_doNotAsk == nullptr)
        return false;
    yes->addClickEventListener([this](Ref* sender) { onAnswer(sender); });
    no->addClickEventListener([this](Ref* sender) { onAnswer(sender); });
    // The box is cleared here only, not in show(): a tick left by one answer is still there if the
    // same instance is shown again.
    m_doNotAsk->setSelected(false);
    // The words beside the box answer a press as the box does.
    if (auto* words = dynamic_cast<ui::Text*>(m_panel->getChildByName("doNotAskText"))) {
        // A text widget ignores touches unless they are switched on.
        words->setTouchEnabled(true);
        words->addClickEventListener([this](Ref*) { m_doNotAsk->setSelected(!m_doNotAsk->isSelected()); });
    }
    fitBackdropAndPanel(nodes.backdrop, nodes.panel);
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CGuideAskUI::show()
{
    showScreen(this, nullptr);
}

void CGuideAskUI::onAnswer(Ref* sender)
{
    auto* node = dynamic_cast<Node*>(sender);
    // Both buttons share this handler and are told apart by tag; a sender that is no node gets -1
    // and is ignored.
    const int tag = node ? node->getTag() : -1;
    if (tag != kYesTag && tag != kNoTag)
        return;
    // Read before the answers part ways, so the tick counts for yes and no alike.
    if (m_doNotAsk->isSelected())
        markGuideOffered();
    setVisible(false);
    removeOpenScreen(this);
    // If the selection screen cannot be made, a yes simply closes the offer.
    if (tag == kYesTag)
        if (CGuideSelUI* selection = CGuideSelUI::getInstance())
            selection->show();
}
