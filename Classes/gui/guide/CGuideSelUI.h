#pragma once

#include "2d/CCNode.h"
#include "gui/framework/CMouseProtocol.h"

namespace cocos2d {
class Ref;
}

// The tutorial selection: a choice starts a new game on the tutorial stage and runs that tutorial's file.
class CGuideSelUI final : public cocos2d::Node, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "guideSel_ui.csb";
    static constexpr int kChoicesTag = 1;
    static constexpr int kCloseTag = 10;
    static constexpr int kMainCityChoice = 1;
    static constexpr int kLaterChoice = 2;
    static constexpr int kSecondChoice = 3;
    static constexpr const char* kStage = "expo_v2";
    static constexpr const char* kMainCityFile = "config/guide/guide_maincity.txt";
    static constexpr const char* kSecondFile = "config/guide/guide_section2.txt";
    // Our stages number their camps from 1 (0 is a city without a lord): the tutorial's player camp is the
    // stage's first.
    static constexpr int kTutorialCamp = 1;

    static CGuideSelUI* getInstance();
    static CGuideSelUI* existing();
    static void destroyInstance();

    void show();
    void onChoice(cocos2d::Ref* sender);
    void onClose(cocos2d::Ref* sender);
    cocos2d::Node* choices() const { return m_choices; }

private:
    CGuideSelUI() = default;
    bool init() override;

    cocos2d::Node* m_choices = nullptr;
};
