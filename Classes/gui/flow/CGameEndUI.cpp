/*
 * Puts up the picture that ends a lost campaign and waits for the return button. The layout is
 * loaded once, in init(), and stays hidden until show() raises it and starts the music. m_audioId
 * links show() to onReturnClicked(), which stops that same track before the game goes back to the
 * title.
 */
#include "gui/flow/CGameEndUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/LanguageId.h"
#include "common/SoundManager.h"
#include "gui/flow/GameFlowSections.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"

#include <new>

using namespace cocos2d;

namespace {

constexpr int kBannerStyle = 176;

CGameEndUI* s_gameEndUI = nullptr;

// Language 6, for instance, gets its banner through style 176, while language 1 falls to the
// kForeignBanner frame.
bool hasStyledBanner(int language)
{
    return language == 0 || language == 4 || language == 6 || language == 7 || language == 10;
}

} // namespace

CGameEndUI* CGameEndUI::getInstance()
{
    return screenSingleton(
        s_gameEndUI, [] { return new (std::nothrow) CGameEndUI(); }, [](CGameEndUI* screen) { return screen->init(); });
}

bool CGameEndUI::init()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, "gameend.csb");
    if (root == nullptr)
        return false;
    m_backdrop = root->getChildByTag(kBackdropTag);
    m_panel = root->getChildByTag(kPanelTag);
    // These two are required because fitBackdropAndPanel() works on both; a layout lacking the
    // banner or the button still opens.
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    if (auto* banner = dynamic_cast<ui::ImageView*>(m_panel->getChildByTag(kBannerTag))) {
        if (hasStyledBanner(languageId()))
            applyPictureStyle(banner, kBannerStyle);
        else
            banner->loadTexture(kForeignBanner, ui::Widget::TextureResType::PLIST);
        // The widget takes the size of its picture, whichever banner was loaded, instead of
        // stretching it to the layout's size.
        banner->ignoreContentAdaptWithSize(true);
    }
    if (auto* button = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kReturnTag)))
        button->addClickEventListener([this](Ref* sender) { onReturnClicked(sender); });
    CPublicLayer::getInstance()->addChild(this);
    m_audioId = -1;
    fitBackdropAndPanel(m_backdrop, m_panel);
    return true;
}

void CGameEndUI::show()
{
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    // The track loops until the player leaves; nothing times this screen out.
    m_audioId = SoundManager::getInstance()->playMusic(kTrack, true);
}

void CGameEndUI::onReturnClicked(Ref*)
{
    setVisible(false);
    SoundManager::getInstance()->stopSound(m_audioId);
    // -1 marks that no track of this screen is playing.
    m_audioId = -1;
    returnToTitle();
}
