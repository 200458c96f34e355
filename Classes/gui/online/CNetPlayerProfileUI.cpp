/*
 * Shows the player's online profile in a dialog and edits the one record that netPlayerProfile()
 * hands out. show() copies that record into the widgets, and the portrait and name callbacks write
 * each change straight back to it. Confirming therefore stores nothing: it queues a request
 * carrying the player id and closes. Closing without confirming likewise leaves earlier changes in
 * place. New values arrive through callbacks given to the icon picker and to the platform's input
 * box.
 */
#include "gui/online/CNetPlayerProfileUI.h"

#include "common/LanguageManager.h"
#include "common/PresenceConnection.h"
#include "common/SoundManager.h"
#include "general/PortraitPaths.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/online/NetMatchMessages.h"
#include "platform/CPlatformSdk.h"
#include "platform/InputBoxInfo.h"

#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <new>
#include <utility>

using namespace cocos2d;

namespace {

constexpr int kTitleText = 25082;
constexpr int kHintText = 9034;
// Limit handed to the input box; setName() applies its own byte bound to whatever text comes back.
constexpr int kNameLength = 12;

CNetPlayerProfileUI* s_profileUI = nullptr;
// Kept outside the screen, so it can be installed before the dialog exists and stays installed
// after destroyInstance().
CNetPlayerProfileUI::IconPicker s_iconPicker;

// Gives null for a missing parent, a missing child and a child of another type alike, so lookups
// can be chained and tested once at the end.
template <class T> T* child(Node* parent, int tag)
{
    return parent != nullptr ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}

// An icon without a picture path leaves the portrait shown before in place.
void showPortrait(ui::ImageView* image, int icon)
{
    const std::string path = getPortraitPathOf(icon);
    if (image != nullptr && !path.empty())
        image->loadTexture(path);
}

} // namespace

void NetPlayerProfile::setName(const std::string& text)
{
    name = boundedProfileName(text);
}

NetPlayerProfile& netPlayerProfile()
{
    static NetPlayerProfile profile;
    return profile;
}

CNetPlayerProfileUI* CNetPlayerProfileUI::getInstance()
{
    return screenSingleton(
        s_profileUI, [] { return new (std::nothrow) CNetPlayerProfileUI(); },
        [](CNetPlayerProfileUI* screen) { return screen->initProfile(); });
}

void CNetPlayerProfileUI::destroyInstance()
{
    dropScreenSingleton(s_profileUI);
}

// Hands back the picker it replaces, so a caller can restore it later. An empty function removes
// the picker, and a click on the portrait then only plays its sound.
CNetPlayerProfileUI::IconPicker CNetPlayerProfileUI::setIconPicker(IconPicker picker)
{
    return std::exchange(s_iconPicker, std::move(picker));
}

bool CNetPlayerProfileUI::initProfile()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* backdrop = nullptr;
    Node* panel = nullptr;
    if (!loadDialogLayout(this, "NetPlayerProfile.csb", kBackdropTag, kProfilePanelTag, backdrop, panel))
        return false;
    auto* close = child<ui::Button>(panel, 1);
    auto* confirm = child<ui::Button>(panel, 2);
    // Tags count anew under each parent: tag 1 is the close button under the panel, the choose
    // picture under the inner node and the name text under the frame.
    Node* inner = panel->getChildByTag(0);
    m_portrait = child<ui::ImageView>(inner, 0);
    auto* choose = child<ui::ImageView>(inner, 1);
    Node* frame = inner != nullptr ? inner->getChildByTag(2) : nullptr;
    auto* nameButton = child<ui::Button>(frame, 0);
    m_name = child<ui::Text>(frame, 1);
    // Checked before any listener is attached. show() and the name callbacks use m_name without a
    // test and rely on this check.
    if (close == nullptr || confirm == nullptr || m_portrait == nullptr || choose == nullptr || nameButton == nullptr ||
        m_name == nullptr)
        return false;
    close->addClickEventListener([this](Ref*) { onCloseClicked(); });
    confirm->addClickEventListener([this](Ref*) { onConfirmClicked(); });
    // An ImageView, unlike a Button, takes no touches by default, and without them the click
    // listener would not fire.
    choose->setTouchEnabled(true);
    choose->addClickEventListener([this](Ref*) { onIconClicked(); });
    nameButton->addClickEventListener([this](Ref*) { onNameClicked(); });
    m_name->setString("---");
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CNetPlayerProfileUI::show()
{
    const NetPlayerProfile& profile = netPlayerProfile();
    showPortrait(m_portrait, profile.icon);
    m_name->setString(profile.name);
    // addChild() accepts only a node without a parent, so the dialog is attached again only if it
    // was removed.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CNetPlayerProfileUI::close()
{
    closeScreen(this);
}

void CNetPlayerProfileUI::onIconClicked()
{
    SoundManager::getInstance()->playUISound(0);
    // The answer callback captures this screen, which must still exist when the picker answers.
    if (s_iconPicker)
        s_iconPicker(netPlayerProfile().icon, [this](int icon) { onIconSelected(icon); });
}

void CNetPlayerProfileUI::onIconSelected(int icon)
{
    netPlayerProfile().icon = icon;
    showPortrait(m_portrait, icon);
}

void CNetPlayerProfileUI::onNameClicked()
{
    SoundManager::getInstance()->playUISound(0);
    TInputBoxInfo request;
    CLanguageManager* texts = CLanguageManager::getInstance();
    request.title = texts->getText(kTitleText);
    request.initialText = m_name->getString();
    request.hint = texts->getText(kHintText);
    request.maxLength = kNameLength;
    request.onResult = [this](const std::string& text) { onNameEntered(text); };
    CPlatformSdk::getInstance()->showSingleLineInput(request);
}

void CNetPlayerProfileUI::onNameEntered(const std::string& text)
{
    netPlayerProfile().setName(text);
    // Shows the stored name, not the typed text, because the bound may have shortened it.
    m_name->setString(netPlayerProfile().name);
}

void CNetPlayerProfileUI::onConfirmClicked()
{
    SoundManager::getInstance()->playUISound(0);
    // Without a connection the dialog still closes and nothing is sent. The temporary parameter
    // string lives until the call returns, so its pointer is valid for that long only.
    if (CHttpConnect* connection = presenceConnection())
        connection->queueRequest("settingplayer", matchParameters({{"pid", connection->playerId()}}).c_str());
    closeScreen(this);
}

void CNetPlayerProfileUI::onCloseClicked()
{
    SoundManager::getInstance()->playUISound(1);
    closeScreen(this);
}
