#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>

namespace cocos2d::ui {
class ImageView;
class Text;
} // namespace cocos2d::ui

// The item the statement drew for the player after a fight: its picture and "<name> X1". The reward was granted
// when it was drawn; this screen only shows it, and its OK puts the statement's reward count back to 0.
class CBattleRewardUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "battlerewardui.csb";
    static constexpr int kPictureTag = 0;
    static constexpr int kSpareTag = 1;
    static constexpr int kLineTag = 2;
    static constexpr int kOkTag = 4;

    static CBattleRewardUI* getInstance();
    static CBattleRewardUI* existing();
    static void destroyInstance();

    void showReward(int index);
    // An index outside 0..6 or an item that does not exist leaves picture and line as they were.
    void setRewardItem(int index);
    void setFlag(int value) { m_flag = value; }
    void onOk();
    // Hidden and off the stack without touching the statement (it is closing).
    void hideReward();

    int shownIndex() const { return m_index; }
    std::string line() const;
    cocos2d::Node* panel() const { return m_panel; }
    cocos2d::Node* okButton() const;

private:
    CBattleRewardUI() = default;
    bool initScreen();

    int m_index = 0;
    int m_flag = 1;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::ui::ImageView* m_picture = nullptr;
    cocos2d::ui::Text* m_line = nullptr;
};
