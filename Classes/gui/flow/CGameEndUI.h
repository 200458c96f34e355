#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

// The last screen of a lost campaign: a picture and one button back to the title, over a looping track.
class CGameEndUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kBannerTag = 24;
    static constexpr int kReturnTag = 100;
    static constexpr const char* kTrack = "sound/environment/slmw.ogg";
    static constexpr const char* kForeignBanner = "elements/a1/new_loading_50_en.png";

    static CGameEndUI* getInstance();

    void show();
    void onReturnClicked(cocos2d::Ref* sender);

    int audioId() const { return m_audioId; }

protected:
    CGameEndUI() = default;
    bool init() override;

private:
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    int m_audioId = -1;
};
