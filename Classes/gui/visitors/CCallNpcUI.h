#pragma once

#include "gui/pages/TabPageBase.h"

#include <array>
#include <string>
#include <vector>

class MyRichScrollView2;
class MyRichText;

namespace cocos2d::ui {
class Button;
class CheckBox;
class ImageView;
class Text;
} // namespace cocos2d::ui

// The calling page (tab page kind 21, palace row 12): a visitor kind is chosen by its box, the page names the
// nearest visitor of that kind with his distance and call money and the tokens held, and the confirm spends a
// token and the money to bring him to the capital. The log lists the visitors still on their way.
class CCallNpcUI : public TabPageBase<CCallNpcUI> {
public:
    static constexpr const char* kScreenFile = "callnpcui.csb";
    static constexpr int kPageKind = 21;
    static constexpr int kLogTag = 2;
    static constexpr int kFirstKindBoxTag = 100;
    static constexpr int kDistanceLineTag = 200;
    static constexpr int kMoneyLineTag = 201;
    static constexpr int kTokenLineTag = 202;
    static constexpr int kNameTag = 300;
    static constexpr int kCaptionTag = 301;
    static constexpr int kPictureTag = 302;
    static constexpr int kTokenButtonTag = 357;
    static constexpr int kTipHolderTag = 789;
    static constexpr int kTipPictureTag = 345;
    static constexpr int kOpeningKind = 2;
    static constexpr int kNoVisitorText = 9137;

    // The reset and the refresh on kind 2 (the desk's command 505 and every showing).
    void open();
    void onKindClicked(int kind);
    void selectKind(int kind);

    bool confirmAllowed() const override;
    int kind() const { return m_kind; }
    cocos2d::ui::CheckBox* kindBox(int kind) const;
    cocos2d::ui::Button* tokenButton() const { return m_tokenButton; }
    std::string visitorName() const;
    std::string captionText() const;
    std::string lineWords(int tag) const;
    std::string lineMarkup(int tag) const;
    // The log's lines in order (the words of each).
    const std::vector<std::string>& logLines() const { return m_logLines; }

    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;

protected:
    bool buildPage() override;
    void refreshPage() override { open(); }
    void onConfirm() override;

private:
    friend class TabPageBase<CCallNpcUI>;
    CCallNpcUI() = default;

    void clearPage();
    void refreshVisitor();
    void refreshTokens();
    void refreshCalledList();
    void setLine(int index, const std::string& markup);
    void showUnseen();

    int m_kind = -1;
    std::array<cocos2d::ui::CheckBox*, 6> m_boxes{};
    std::array<MyRichText*, 3> m_lines{};
    std::array<std::string, 3> m_lineMarkup{};
    MyRichScrollView2* m_log = nullptr;
    std::vector<std::string> m_logLines;
    cocos2d::ui::Text* m_name = nullptr;
    cocos2d::ui::Text* m_caption = nullptr;
    cocos2d::ui::ImageView* m_picture = nullptr;
    cocos2d::ui::Button* m_tokenButton = nullptr;
    cocos2d::Node* m_tokenHolder = nullptr;
    cocos2d::ui::ImageView* m_tipPicture = nullptr;
};
