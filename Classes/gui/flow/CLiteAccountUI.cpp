/*
 * Lets the player enter a name and choose a portrait, each through a request that is answered by a
 * callback. The name button asks the platform's input box, and onNameEntered checks the text
 * before it goes into m_accountName and the label. The portrait button asks the static
 * portraitPicker, and onPortraitChosen keeps the id and loads the icon. The two paths do not
 * depend on each other; both need the widgets that initScreen has found.
 */
#include "gui/flow/CLiteAccountUI.h"

#include "base/CCConsole.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "gui/dialogs/CInputTextUI.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/pages/TabFrameMenus.h"
#include "platform/CPlatformSdk.h"
#include "platform/InputBoxInfo.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

#include <cstdio>
#include <cstring>
#include <new>

using namespace cocos2d;

namespace {

CLiteAccountUI* s_accountUI = nullptr;

constexpr int kAccountPanelTag = 0;
constexpr int kAccountBackdropTag = 255;
constexpr int kAccountNameTitle = 25082;
constexpr int kAccountNameHint = 9034;
constexpr int kAccountNameLength = 7;
constexpr int kAccountEmptyWarning = 71966;
constexpr int kAccountBannedWarning = 8990;

const char* accountText(int id)
{
    const char* words = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
    return words ? words : "";
}

// The text sits one level down, as child 1 of the row: row 11 gives the name label.
ui::Text* rowText(Node* panel, int row)
{
    return frameChild<ui::Text>(panel->getChildByTag(row), 1);
}

} // namespace

// Shared by the class and empty until it is set from outside. It is not part of the instance, so
// destroyInstance leaves it in place.
CLiteAccountUI::PortraitPicker CLiteAccountUI::portraitPicker;

CLiteAccountUI* CLiteAccountUI::getInstance()
{
    return screenSingleton(
        s_accountUI, [] { return new (std::nothrow) CLiteAccountUI(); },
        [](CLiteAccountUI* screen) { return screen->initScreen(); });
}

void CLiteAccountUI::destroyInstance()
{
    dropScreenSingleton(s_accountUI);
}

bool CLiteAccountUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    // A layout that failed to load leaves both pointers null, so the one test below covers a
    // missing file as well as missing nodes.
    m_backdrop = root ? root->getChildByTag(kAccountBackdropTag) : nullptr;
    m_panel = root ? root->getChildByTag(kAccountPanelTag) : nullptr;
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    m_portrait = frameChild<ui::ImageView>(m_panel, 0);
    m_button1 = frameChild<ui::Button>(m_panel, 1);
    m_nameButton = frameChild<ui::Button>(m_panel, 2);
    m_button3 = frameChild<ui::Button>(m_panel, 3);
    m_portraitButton = frameChild<ui::Button>(m_panel, 4);
    m_close = frameChild<ui::Button>(m_panel, 5);
    m_text10 = rowText(m_panel, 10);
    m_nameText = rowText(m_panel, 11);
    m_text12 = rowText(m_panel, 12);
    // The texts of rows 10 and 12 are not filled in by this class, yet the screen does not open
    // without them, so the layout has to keep them.
    if (m_portrait == nullptr || m_button1 == nullptr || m_nameButton == nullptr || m_button3 == nullptr ||
        m_portraitButton == nullptr || m_close == nullptr || m_text10 == nullptr || m_nameText == nullptr ||
        m_text12 == nullptr)
        return false;
    m_button1->setVisible(false);
    m_button3->setEnabled(true);
    // These two buttons have no action beyond the click sound, and the first is hidden.
    for (ui::Button* soundOnly : {m_button1, m_button3})
        soundOnly->addClickEventListener([](Ref*) { SoundManager::getInstance()->playUISound(0); });
    m_nameButton->addClickEventListener([this](Ref* sender) { onNameClicked(sender); });
    m_portraitButton->addClickEventListener([this](Ref* sender) { onPortraitClicked(sender); });
    m_close->addClickEventListener([this](Ref* sender) { onCloseClicked(sender); });
    // Only a Layout has a background colour, so a backdrop of another type keeps its look from the
    // layout file. Opacity 125 of 255 is a black at about 49 percent.
    if (auto* backdrop = dynamic_cast<ui::Layout*>(m_backdrop)) {
        backdrop->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        backdrop->setBackGroundColor(Color3B::BLACK);
        backdrop->setBackGroundColorOpacity(125);
    }
    CPublicLayer::getInstance()->addChild(this);
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    m_accountName[0] = '\0';
    m_portraitId = 0;
    return true;
}

void CLiteAccountUI::onNameClicked(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    TInputBoxInfo request;
    request.title = accountText(kAccountNameTitle);
    // The box starts empty even when a name was entered before.
    request.initialText = "";
    request.hint = accountText(kAccountNameHint);
    request.maxLength = kAccountNameLength;
    request.onResult = [this](const std::string& text) { onNameEntered(text); };
    CPlatformSdk::getInstance()->showSingleLineInput(request);
}

void CLiteAccountUI::copyWhole(char* buffer, std::size_t size, const std::string& text)
{
    // Without room for the terminating zero nothing can be written, and size - 1 below would wrap
    // around to a huge number.
    if (size == 0)
        return;
    // One byte stays free for the zero. For "aé€" (1 + 2 + 3 bytes) and size 6, end starts at 5,
    // inside the last character, and backs off to 3, which leaves "aé". When the whole text fits,
    // end equals its length and the loop is skipped.
    std::size_t end = std::min(text.size(), size - 1);
    // Back off over continuation bytes so that the cut falls before a character, not inside one.
    if (end < text.size())
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    std::memcpy(buffer, text.data(), end);
    buffer[end] = '\0';
}

void CLiteAccountUI::onNameEntered(std::string text)
{
    log("ACCOUNT str = %s lenght = %d", text.c_str(), static_cast<int>(text.size()));
    // Returning before the name is cleared keeps the earlier one when the player confirms an empty
    // box.
    if (text.empty()) {
        CInputTextUI::showWarning(kAccountEmptyWarning);
        return;
    }
    m_accountName[0] = '\0';
    // Filled by the check but not used: a text with banned words is refused as a whole, not stored
    // in a masked form.
    std::string masked;
    if (!isTextAllowed(text, masked)) {
        CInputTextUI::showWarning(kAccountBannedWarning);
        return;
    }
    copyWhole(m_accountName, sizeof m_accountName, text);
    // The label is set from the buffer and not from the text, so it shows what was really stored,
    // even after a cut.
    m_nameText->setString(m_accountName);
}

void CLiteAccountUI::onPortraitClicked(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    // Calling an empty std::function throws, so without a picker the click only sounds.
    if (portraitPicker)
        portraitPicker([this](int icon) { onPortraitChosen(icon); });
}

void CLiteAccountUI::onPortraitChosen(int iconId)
{
    m_portraitId = iconId;
    // Icon 12 gives "res/generalicon/12.jpg". Even the longest int makes 31 characters and the
    // zero, so 64 bytes are enough.
    char path[64] = "";
    std::snprintf(path, sizeof path, "res/generalicon/%d.jpg", iconId);
    m_portrait->loadTexture(path);
}

// The name and the portrait id are not reset here; initScreen is what clears them.
void CLiteAccountUI::onCloseClicked(Ref*)
{
    SoundManager::getInstance()->playUISound(1);
    closeScreen(this);
}
