#pragma once

#include "2d/CCNode.h"
#include "gui/framework/CMouseProtocol.h"

namespace cocos2d {
class Ref;
namespace ui {
class CheckBox;
}
} // namespace cocos2d

// The tutorial offer a new player meets on the title: yes leads to the tutorial selection, no back to the
// title; with "do not ask again" ticked either answer ends the offer for good.
class CGuideAskUI final : public cocos2d::Node, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "guide_ask_ui.csb";
    static constexpr int kYesTag = 10;
    static constexpr int kNoTag = 11;
    static constexpr int kDoNotAskTag = 20;

    // Null when its screen file or a node of it is missing.
    static CGuideAskUI* getInstance();
    static CGuideAskUI* existing();
    // Off the screens and gone (tests that start anew).
    static void destroyInstance();

    void show();
    void onAnswer(cocos2d::Ref* sender);
    cocos2d::ui::CheckBox* doNotAsk() const { return m_doNotAsk; }

private:
    CGuideAskUI() = default;
    bool init() override;

    cocos2d::Node* m_panel = nullptr;
    cocos2d::ui::CheckBox* m_doNotAsk = nullptr;
};

// The tutorial is not offered again (guideLevel 1, saved).
void markGuideOffered();
