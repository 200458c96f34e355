/*
 * Shows the terms of use, the privacy policy or a language text in a rich-text view under a title.
 * initViewer finds the nodes and fails if one that show or close depends on is missing, which is
 * why those two use their pointers unchecked. show puts the screen on the open-screen stack and
 * close takes it off again, so the layer and its nodes stay for the next show.
 */
#include "gui/flow/CPrivacyUI.h"

#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "platform/CCFileUtils.h"
#include "ui/UIButton.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

#include <string>

using namespace cocos2d;

namespace {
CPrivacyUI* s_privacyUI = nullptr;
}

CPrivacyUI* CPrivacyUI::getInstance()
{
    return screenSingleton(
        s_privacyUI, [] { return new (std::nothrow) CPrivacyUI(); },
        [](CPrivacyUI* screen) { return screen->initViewer(); });
}

void CPrivacyUI::destroyInstance()
{
    dropScreenSingleton(s_privacyUI);
}

bool CPrivacyUI::initViewer()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    ScreenNodes nodes = loadScreenNodes(this, kScreenFile);
    Node* frame = nodes.panel ? nodes.panel->getChildByTag(kFrameTag) : nullptr;
    Node* titleHolder = frame ? frame->getChildByTag(kTitleHolderTag) : nullptr;
    auto* place = frame ? dynamic_cast<ui::ScrollView*>(frame->getChildByTag(kTextPlaceTag)) : nullptr;
    if (!nodes.complete() || titleHolder == nullptr || place == nullptr)
        return false;
    m_title = dynamic_cast<ui::Text*>(titleHolder->getChildByTag(kTitleTag));
    m_close = dynamic_cast<ui::Button*>(frame->getChildByTag(kCloseTag));
    // May be null: unlike the title, the close button and the prompts, this one is not checked, so
    // users of idleButton() must test it.
    m_idle = dynamic_cast<ui::Button*>(frame->getChildByTag(kIdleTag));
    // Tags 11, 12, 15 and 16 must all be buttons; a single one missing fails the whole setup.
    for (std::size_t n = 0; n < kPromptTags.size(); ++n) {
        m_prompts[n] = dynamic_cast<ui::Button*>(frame->getChildByTag(kPromptTags[n]));
        if (m_prompts[n] == nullptr)
            return false;
        // The agreement prompt they belong to is never asked for.
        m_prompts[n]->setVisible(false);
    }
    // The layout's scroll view only marks the place. The rich-text view takes over its size,
    // anchor and position and joins the same parent, so the copied coordinates keep their meaning.
    m_view = MyRichScrollView2::create(place->getContentSize());
    if (m_title == nullptr || m_close == nullptr || m_view == nullptr)
        return false;
    m_view->setAnchorPoint(place->getAnchorPoint());
    m_view->setPosition(place->getPosition());
    m_view->setMaxLines(kMaxLines);
    frame->addChild(m_view);
    place->setVisible(false);
    m_close->addClickEventListener([this](Ref*) { close(); });
    // Joined after the last check, so a failed setup leaves nothing in the public layer.
    CPublicLayer::getInstance()->addChild(this);
    centerOnScreen(nodes.backdrop, true);
    fitChildrenToWindow(nodes.panel);
    return true;
}

// The title id decides where the text comes from: 72083 reads the privacy file and ignores textId,
// while a title such as 500 shows the language text of textId.
void CPrivacyUI::show(int titleId, int textId)
{
    std::string content;
    if (titleId != 0) {
        m_view->clearRows();
        CLanguageManager* texts = CLanguageManager::getInstance();
        m_title->setString(texts->getText(static_cast<std::uint32_t>(titleId)));
        if (titleId == kTermsTitle)
            content = FileUtils::getInstance()->getStringFromFile(kTermsFile);
        else if (titleId == kPrivacyTitle)
            content = FileUtils::getInstance()->getStringFromFile(kPrivacyFile);
        else
            content = texts->getText(static_cast<std::uint32_t>(textId));
    }
    m_view->appendMarkup(content.c_str());
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    pushOpenScreen(this, this);
    setVisible(true);
}

// Runs for the close button and for a right click alike, so both play the sound.
void CPrivacyUI::close()
{
    SoundManager::getInstance()->playUISound(1);
    removeOpenScreen(this);
    setVisible(false);
}
