#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class Texture2D;
namespace ui {
class ImageView;
}
} // namespace cocos2d
namespace cocostudio::timeline {
class ActionTimeline;
}

// The last screen after a unification: an animated scene played once from its screen file, with the closing
// roll inside; at the animation's last frame the game returns to the title and the screen goes away.
class CGameEndAnimationUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr float kStartDelay = 0.3f;

    static CGameEndAnimationUI* getInstance();
    // The live screen or null, without making one.
    static CGameEndAnimationUI* current();
    ~CGameEndAnimationUI() override;

    void attachRoll(cocos2d::Node* roll);
    void play();

    // The pictures still waiting for their background load.
    const std::vector<cocos2d::ui::ImageView*>& latePictures() const { return m_late; }
    void onLatePictureLoaded(cocos2d::Texture2D* texture);
    cocostudio::timeline::ActionTimeline* timeline() const { return m_timeline; }
    void onTimelineEnd();

protected:
    CGameEndAnimationUI() = default;
    bool init() override;

private:
    void loadLatePictures();
    void startTimeline();
    void releaseAll();

    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_rollPanel = nullptr;
    cocos2d::Node* m_coverPanel = nullptr;
    std::vector<std::string> m_releaseList;
    std::vector<cocos2d::ui::ImageView*> m_late;
    cocostudio::timeline::ActionTimeline* m_timeline = nullptr;
    // Late loads hold a weak copy: a picture that arrives after the screen is gone finds it expired.
    std::shared_ptr<CGameEndAnimationUI*> m_alive;
};
