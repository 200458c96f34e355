/*
 * Asks a question with two buttons and passes 1 or 2 to the stored delegate. The screen is built
 * once through getInstance, hangs on the shared public layer and is shown and closed by the common
 * screen helpers. A press also sets one of two public flags that outlast the question, and closing
 * is left to the delegate.
 */
#include "gui/dialogs/CAffairsQueryUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/LanguageManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "ui/UIButton.h"

#include <new>

using namespace cocos2d;

namespace {

CAffairsQueryUI* s_affairsQueryUI = nullptr;

} // namespace

CAffairsQueryUI* CAffairsQueryUI::getInstance()
{
    return screenSingleton(
        s_affairsQueryUI, [] { return new (std::nothrow) CAffairsQueryUI(); },
        [](CAffairsQueryUI* screen) { return screen->initScreen(); });
}

void CAffairsQueryUI::destroyInstance()
{
    dropScreenSingleton(s_affairsQueryUI);
}

CAffairsQueryUI::~CAffairsQueryUI() = default;

bool CAffairsQueryUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    m_backdrop = root ? root->getChildByTag(kBackdropTag) : nullptr;
    m_panel = root ? root->getChildByTag(kPanelTag) : nullptr;
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    // The flags are cleared only here, when the screen is built; neither show nor close resets
    // them, so they carry over from one question to the next.
    answeredFirst = 0;
    answeredSecond = 0;
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    CLanguageManager::getInstance();
    for (int tag : {kFirstAnswerTag, kSecondAnswerTag}) {
        auto* button = dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag));
        if (button == nullptr)
            return false;
        button->addClickEventListener([this](Ref* sender) { onAnswerClicked(sender); });
    }
    // Joins the layer last, so a screen whose layout or buttons failed the checks above is never
    // attached.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CAffairsQueryUI::show()
{
    // A test or a program end may have dropped the shared layer; the screen goes onto the one in use.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CAffairsQueryUI::close()
{
    closeScreen(this);
}

void CAffairsQueryUI::setResultDelegate(galehold::IDelegate1<int>* delegate)
{
    m_result.reset(delegate);
}

void CAffairsQueryUI::onAnswerClicked(Ref* button)
{
    auto* node = dynamic_cast<Node*>(button);
    // Only a node with tag 0 counts as the first answer. Everything else, a null sender included,
    // falls through to answer 2 and sets the second flag.
    int answer = 2;
    if (node != nullptr && node->getTag() == kFirstAnswerTag) {
        answeredFirst = 1;
        answer = 1;
    } else {
        answeredSecond = 1;
    }
    // The answer may show the next query, which replaces the delegate.
    m_result.call(answer);
}
