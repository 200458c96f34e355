#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>

class MyRichScrollView2;

namespace cocos2d::ui {
class Button;
class Text;
} // namespace cocos2d::ui

// The privacy policy or the terms of use in a scrolling rich-text view under a title. Each show replaces the
// whole text, so opening the same link twice never shows it twice.
class CPrivacyUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "agreement.csb";
    static constexpr const char* kPrivacyFile = "config/litecfg/privacypolicy_cn.txt";
    static constexpr const char* kTermsFile = "config/litecfg/termsofuse_cn.txt";
    static constexpr int kTermsTitle = 72081;
    static constexpr int kPrivacyTitle = 72083;
    static constexpr int kFrameTag = 1;
    static constexpr int kTitleHolderTag = 1;
    static constexpr int kTitleTag = 1;
    static constexpr int kTextPlaceTag = 2;
    static constexpr int kCloseTag = 3;
    static constexpr int kIdleTag = 17;
    static constexpr int kMaxLines = 3000;
    static constexpr std::array<int, 4> kPromptTags{11, 12, 15, 16};

    static CPrivacyUI* getInstance();
    static void destroyInstance();

    // Title id 0 keeps the title and shows an empty text; 72081 and 72083 read their files, any other title
    // shows the language text of textId.
    void show(int titleId, int textId);
    void close();
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override { close(); }

    cocos2d::ui::Text* titleText() const { return m_title; }
    MyRichScrollView2* textView() const { return m_view; }
    cocos2d::ui::Button* closeButton() const { return m_close; }
    cocos2d::ui::Button* promptButton(int n) const { return m_prompts[static_cast<std::size_t>(n)]; }
    cocos2d::ui::Button* idleButton() const { return m_idle; }

private:
    CPrivacyUI() = default;
    ~CPrivacyUI() override = default;
    bool initViewer();

    std::array<cocos2d::ui::Button*, 4> m_prompts{};
    cocos2d::ui::Button* m_close = nullptr;
    cocos2d::ui::Button* m_idle = nullptr;
    MyRichScrollView2* m_view = nullptr;
    cocos2d::ui::Text* m_title = nullptr;
};
