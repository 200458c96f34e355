#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <functional>
#include <string>

namespace cocos2d::ui {
class Button;
class ImageView;
class Text;
} // namespace cocos2d::ui

// A small account screen: a name typed in the platform's input box and a portrait from the editor's icon
// picker, both shown. Nothing opens it yet and nothing reads the name or the portrait.
class CLiteAccountUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "account_ui.csb";
    static constexpr std::size_t kNameSize = 64;

    static CLiteAccountUI* getInstance();
    static void destroyInstance();

    // Opens the editors' portrait picker (current value 0, portraits of kind 1) and hands the chosen icon on;
    // the window installs it, as the editors are not this screen family's.
    using PortraitPicker = std::function<void(const std::function<void(int)>& chosen)>;
    static PortraitPicker portraitPicker;

    void onNameClicked(cocos2d::Ref* sender);
    void onPortraitClicked(cocos2d::Ref* sender);
    void onCloseClicked(cocos2d::Ref* sender);
    void onNameEntered(std::string text);
    void onPortraitChosen(int iconId);

    // Copies the text into the buffer, cut before the first UTF-8 character that would not fit with the
    // terminating zero.
    static void copyWhole(char* buffer, std::size_t size, const std::string& text);

    const char* accountName() const { return m_accountName; }
    int portraitId() const { return m_portraitId; }
    cocos2d::ui::Text* nameText() const { return m_nameText; }
    cocos2d::ui::ImageView* portrait() const { return m_portrait; }

private:
    CLiteAccountUI() = default;
    ~CLiteAccountUI() override = default;
    bool initScreen();

    int m_portraitId = 0;
    char m_accountName[kNameSize] = {};
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::ui::ImageView* m_portrait = nullptr;
    cocos2d::ui::Button* m_button1 = nullptr;
    cocos2d::ui::Button* m_nameButton = nullptr;
    cocos2d::ui::Button* m_button3 = nullptr;
    cocos2d::ui::Button* m_portraitButton = nullptr;
    cocos2d::ui::Button* m_close = nullptr;
    cocos2d::ui::Text* m_text10 = nullptr;
    cocos2d::ui::Text* m_nameText = nullptr;
    cocos2d::ui::Text* m_text12 = nullptr;
};
