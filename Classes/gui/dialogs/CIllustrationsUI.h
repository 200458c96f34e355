#pragma once

#include "common/IllustrationManager.h"
#include "gui/framework/CMouseProtocol.h"
#include "ui/UIWidget.h"

#include <functional>
#include <string>

namespace cocos2d {
class Sprite;
namespace ui {
class Layout;
}
} // namespace cocos2d

class MyRichScrollView2;

// The full-screen event picture: an illustration's pages, each a picture layout with a caption and an
// ambient sound, shown for its time or until a click; after the last page it closes and calls finishCallback.
class CIllustrationsUI : public cocos2d::ui::Widget, public CMouseProtocol, public IIllustrationScreen {
public:
    static constexpr int kRootTag = 99;
    static constexpr int kPictureHolderTag = 2;
    static constexpr int kMoreMarkerTag = 5;
    static constexpr int kTextPanelTag = 6;
    // The caption's distance from the strip's edges: the strip's frame border and some air.
    static constexpr float kCaptionInsetX = 24.f;
    static constexpr float kCaptionInsetY = 16.f;
    static constexpr const char* kPageTimer = "illustration.page";
    static constexpr const char* kAdvanceTimer = "illustration.advance";

    // Null when the screen file cannot be loaded.
    static CIllustrationsUI* getInstance();
    // Closes the viewer and lets it go with the window whose textures it holds; the next getInstance builds
    // it anew.
    static void destroyInstance();
    ~CIllustrationsUI() override;

    void show(const TIllustrationEntry& illustration);
    // Ends at once without calling finishCallback.
    void closeSilently();
    // Hides the viewer and drops the caption callback; the finished mark, timers and sound stay as they are.
    void hideQuietly();
    void onBackdropClick(cocos2d::Ref* sender);
    // Clicks off leaves the page timers alone to turn the pages, in the tutorial too.
    void setClickAdvance(bool value);

    // IIllustrationScreen
    void present(const TIllustrationEntry& illustration) override { show(illustration); }
    void setFinished(bool value) override { finished = value; }
    bool isFinished() const override { return finished; }

    // Seconds a page of that many seconds stays up at the settings' reel speed (never below 1).
    static float pageSecondsFor(int seconds, int reelSpeed);
    // The scale of a page layout by its page ID.
    static float pageScaleFor(int pageId);

    std::function<void()> finishCallback;
    bool finished = false;
    bool clickAdvance = true;

    float pageSeconds() const { return m_pageSeconds; }
    int pageIndex() const { return m_pageIndex; }
    int ambientSoundId() const { return m_ambientSoundId; }
    const std::string& pictureKey() const { return m_pictureKey; }
    cocos2d::Node* pictureHolder() const { return m_pictureHolder; }
    cocos2d::Node* moreMarker() const { return m_moreMarker; }
    MyRichScrollView2* caption() const { return m_caption; }
    cocos2d::Node* captionStrip() const { return m_textPanel; }

protected:
    CIllustrationsUI() = default;
    bool init() override;

private:
    void nextPage();
    void showPage(const TIllustrationInfo& page, bool more, int index);
    void clearPicture();
    void onPageTimer(float dt);
    void onAdvanceTimer(float dt);
    void armPageTimer();
    void stopAmbientSound();
    // Shared by the end of the pages and closeSilently.
    void endShow();

    float m_pageSeconds = 0.f;
    int m_pageIndex = -1;
    const TIllustrationEntry* m_illustration = nullptr;
    int m_ambientSoundId = -1;
    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_textPanel = nullptr;
    MyRichScrollView2* m_caption = nullptr;
    cocos2d::Node* m_moreMarker = nullptr;
    cocos2d::Node* m_pictureHolder = nullptr;
    cocos2d::ui::Layout* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    std::string m_pictureKey;
};
