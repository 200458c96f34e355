#pragma once

// The layer shown while the campaign goes from the world map to a battle map and back: a full-window picture
// (under node 1000) with a random loading tip (in panel 2000). Its caller polls isReady once a frame and goes on once
// it answers true, so the layer stands at least 61 polls. Two independent instances exist, for entering and for leaving
// a battle.

#include "2d/CCLayer.h"

namespace cocos2d::ui {
class Text;
}

class CBattlefieldLoading : public cocos2d::Layer {
public:
    static constexpr const char* kScreenFile = "battlefieldloading.csb";
    static constexpr int kRootTag = 1000;
    static constexpr int kPanelTag = 2000;
    static constexpr int kPictureTag = 1;
    static constexpr int kTipTag = 2999;
    static constexpr int kPictureStyle = 185;
    static constexpr int kPictureStyleLanguage6 = 186;
    // Polls before the layer counts as ready.
    static constexpr int kMinimumPolls = 60;

    // The instances, made and kept on first use; null (and tried again on the next call) when the screen file
    // cannot be built.
    static CBattlefieldLoading* getInstance();
    static CBattlefieldLoading* getSecondInstance();

    // The picture style of the backdrop for a language number.
    static int pictureStyleFor(int language) { return language == 6 ? kPictureStyleLanguage6 : kPictureStyle; }

    bool init() override;
    // The layer on top of the screens with a new tip.
    void showAgain();
    // As showAgain, after the big map has been closed and has given its pictures back.
    void show();
    void hide();
    // Counts the call; true from the 61st call after the layer was shown or hidden.
    bool isReady();

    int ticks() const { return m_ticks; }
    cocos2d::ui::Text* tipText() const { return m_tip; }

private:
    static CBattlefieldLoading* make(CBattlefieldLoading*& slot);

    cocos2d::ui::Text* m_tip = nullptr;
    int m_ticks = 0;
};
