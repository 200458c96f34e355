/*
 * Lets the player pick a tutorial, sets up the game it is played in and hands over to
 * CGuideConfig. init() gives the buttons among the choices one shared handler, and show() opens
 * the screen. onChoice() works in a fixed order: it starts the stage, sets the player's camp,
 * moves to loading, closes this screen and starts the tutorial file last. If the stage fails, the
 * method returns before any tutorial state is touched.
 */
#include "gui/guide/CGuideSelUI.h"

#include "common/GuideMode.h"
#include "common/LoadResult.h"
#include "common/SoundManager.h"
#include "common/StagePaths.h"
#include "general/CGeneralManager.h"
#include "general/CItemManager.h"
#include "gui/flow/CampaignStarts.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/guide/CGuideConfig.h"
#include "story/CMissionManager.h"
#include "ui/UIButton.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"

#include <new>

using namespace cocos2d;

namespace {
CGuideSelUI* s_selection = nullptr;
}

CGuideSelUI* CGuideSelUI::getInstance()
{
    return screenSingleton(
        s_selection, [] { return new (std::nothrow) CGuideSelUI(); }, [](CGuideSelUI* screen) { return screen->init(); });
}

CGuideSelUI* CGuideSelUI::existing()
{
    return s_selection;
}

void CGuideSelUI::destroyInstance()
{
    dropScreenSingleton(s_selection);
}

bool CGuideSelUI::init()
{
    if (!Node::init())
        return false;
    const ScreenNodes nodes = loadScreenNodes(this, kScreenFile);
    if (!nodes.complete())
        return false;
    m_choices = nodes.panel->getChildByTag(kChoicesTag);
    auto* close = dynamic_cast<ui::Button*>(nodes.panel->getChildByTag(kCloseTag));
    if (m_choices == nullptr || close == nullptr)
        return false;
    // Buttons get the handler whatever their tag, so a button placed in the layout needs no code
    // here; onChoice() decides which tags lead anywhere. Children that are no buttons are passed
    // over.
    for (Node* child : m_choices->getChildren())
        if (auto* choice = dynamic_cast<ui::Button*>(child))
            choice->addClickEventListener([this](Ref* sender) { onChoice(sender); });
    close->addClickEventListener([this](Ref* sender) { onClose(sender); });
    fitBackdropAndPanel(nodes.backdrop, nodes.panel);
    CCityManager::getInstance();
    CItemManager::getInstance();
    CGeneralManager::getInstance();
    // Hidden until show(). Joining the layer is the last step, so an earlier failure leaves
    // nothing attached.
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CGuideSelUI::show()
{
    showScreen(this, nullptr);
}

void CGuideSelUI::onChoice(Ref* sender)
{
    // The click sounds before the tag is examined, so a choice that leads nowhere is still heard.
    SoundManager::getInstance()->playUISound(0);
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node ? node->getTag() : -1;
    if (tag != kMainCityChoice && tag != kSecondChoice)
        return;
    // A stage that cannot be built leaves the stage loader's own outcome; the tutorial then finds no main
    // screen to run over and ends on its first frame.
    const int code = campaignStarts().startStage(kStage, kOfficialStage);
    if (code != kLoadDone) {
        // The screen leaves the stack before the failure is dealt with, so it does not stay open
        // over whatever follows. guideRunning has not been set on this path.
        setVisible(false);
        removeOpenScreen(this);
        campaignStarts().leaveAfterFailure(code);
        return;
    }
    CCampManager::getInstance()->setPlayerCamp(kTutorialCamp, false);
    campaignStarts().toLoading();
    // Set only once the stage has been started, since this flag makes the main screen step the
    // tutorial.
    guideRunning = true;
    setVisible(false);
    removeOpenScreen(this);
    CMissionManager::getInstance()->publishMonthlyMissions();
    // Only tags 1 and 3 get this far: 1 picks the main city file, 3 the second one.
    CGuideConfig::getInstance()->start(tag == kMainCityChoice ? kMainCityFile : kSecondFile);
}

void CGuideSelUI::onClose(Ref*)
{
    // Closing changes neither the game nor the tutorial flags.
    setVisible(false);
    removeOpenScreen(this);
    SoundManager::getInstance()->playUISound(1);
}
