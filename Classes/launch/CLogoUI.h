#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>
#include <vector>

namespace cocos2d {
class Scene;
}

// The logo screen: the platform's logos one after another, then the game's own logo, which stays while the
// start-up tables load; the hand-over fades it out and switches to the caching section. It takes no input.
class CLogoUI : public cocos2d::Layer, public CMouseProtocol {
public:
    // The game's own logo, the last of the sequence; its frame stays in the cache after the section.
    static constexpr const char* kGameLogo = "elements/a1/new_logo_1.png";
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kShowSeconds = 3.0f;

    static cocos2d::Scene* createScene();
    static CLogoUI* create();
    // The logo screen now shown, or null.
    static CLogoUI* getCurrent();

    bool init() override;
    // The end of the logo sequence: the tables load, then the platform is told the start-up is done.
    void onLogosShown();
    // Fades the last logo out and switches to the caching section; once, and only after the tables loaded.
    void SetCanEnter();

    bool isReady() const { return m_ready; }
    const std::vector<std::string>& shownPictures() const { return m_shown; }
    cocos2d::Node* nodeToFade() const { return m_fadeNode; }

protected:
    CLogoUI() = default;
    ~CLogoUI() override;

private:
    struct LogoEntry {
        std::string picture;
        float seconds = kShowSeconds;
    };
    void playLogoSequence();
    cocos2d::Node* createLogoSprite(const std::string& picture) const;

    bool m_ready = false;
    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_fadeNode = nullptr;
    cocos2d::Node* m_logoPanel = nullptr;
    cocos2d::Node* m_picturePanel = nullptr;
    std::vector<std::string> m_shown;
};

// What the logo screen loads once the logos are shown; replaceable so tests time the sections without the
// whole data set. The default is loadStartupTables.
using StartupTableLoader = void (*)();
StartupTableLoader setStartupTableLoader(StartupTableLoader loader);
