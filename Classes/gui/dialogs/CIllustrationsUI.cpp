#include "gui/dialogs/CIllustrationsUI.h"

#include "2d/CCSprite.h"
#include "base/CCDirector.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/LatePressCatch.h"
#include "gui/widgets/RichLogLines.h"
#include "cocostudio/CSLoader.h"
#include "common/FormatText.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "common/GuideMode.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "renderer/CCTextureCache.h"
#include "system/SetInfo.h"
#include "ui/UILayout.h"

#include <algorithm>
#include <new>
#include <utility>

using namespace cocos2d;

namespace {

constexpr float kAdvanceDelay = 0.01f;
constexpr float kSmallScale = 0.72f;
constexpr float kLargeScale = 1.2f;

CIllustrationsUI* s_illustrationsUI = nullptr;

} // namespace

CIllustrationsUI* CIllustrationsUI::getInstance()
{
    return screenSingleton(
        s_illustrationsUI, [] { return new (std::nothrow) CIllustrationsUI(); },
        [](CIllustrationsUI* screen) { return screen->init(); });
}

void CIllustrationsUI::destroyInstance()
{
    CIllustrationsUI* viewer = s_illustrationsUI;
    if (viewer == nullptr)
        return;
    s_illustrationsUI = nullptr;
    viewer->finishCallback = nullptr;
    viewer->closeSilently();
    viewer->removeFromParentAndCleanup(true);
    viewer->release();
}

CIllustrationsUI::~CIllustrationsUI()
{
    if (s_illustrationsUI == this)
        s_illustrationsUI = nullptr;
    CIllustrationManager::getInstance()->releaseScreen(this);
}

bool CIllustrationsUI::init()
{
    if (!ui::Widget::init())
        return false;
    m_pictureKey.clear();
    clickAdvance = true;
    m_ambientSoundId = -1;
    char path[512];
    m_root = CSLoader::createNode(layerFilePath("IllustrationsUI.csb", path, sizeof path));
    if (m_root == nullptr)
        return false;
    addChild(m_root, 0, kRootTag);
    m_backdrop = dynamic_cast<ui::Layout*>(m_root->getChildByTag(kBackdropTag));
    m_panel = m_root->getChildByTag(kPanelTag);
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    m_textPanel = m_panel->getChildByTag(kTextPanelTag);
    m_moreMarker = m_panel->getChildByTag(kMoreMarkerTag);
    m_pictureHolder = m_panel->getChildByTag(kPictureHolderTag);
    if (m_textPanel == nullptr || m_moreMarker == nullptr || m_pictureHolder == nullptr)
        return false;
    m_backdrop->setTouchEnabled(true);
    m_backdrop->addClickEventListener([this](Ref* sender) { onBackdropClick(sender); });
    m_backdrop->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    m_backdrop->setBackGroundColor(Color3B::BLACK);
    m_backdrop->setBackGroundColorOpacity(125);

    if (auto* textWidget = dynamic_cast<ui::Widget*>(m_textPanel))
        textWidget->setTouchEnabled(false);
    // The strip's picture is a frame: the caption keeps inside its border, else the first letter of every row
    // stands on the frame's gold edge.
    m_caption = MyRichScrollView2::create(
        MyRichScrollView2::insetSize(m_textPanel->getContentSize(), kCaptionInsetX, kCaptionInsetY));
    if (m_caption == nullptr)
        return false;
    m_caption->setTouchEnabled(false);
    m_caption->setTag(1);
    m_caption->setFontSize(28);
    m_caption->setMaxLines(500);
    m_caption->setItemSpacing(8);
    m_caption->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_caption->setPositionType(ui::Widget::PositionType::PERCENT);
    m_caption->setPositionPercent(Vec2(0.5f, 0.5f));
    m_caption->setScrollBarEnabled(false);
    // A line or two stand in the middle of the strip, not along its upper edge.
    m_caption->setCentresShortRows(true);
    m_textPanel->addChild(m_caption);
    m_textPanel->setAnchorPoint(Vec2(0.5f, 0.f));

    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    finished = false;
    fitBackdropAndPanel(m_backdrop, m_panel);
    return true;
}

float CIllustrationsUI::pageSecondsFor(int seconds, int reelSpeed)
{
    float shown = static_cast<float>(seconds);
    if (reelSpeed == 1)
        shown += 2.f;
    else if (reelSpeed == 3)
        shown -= 2.f;
    return std::max(shown, 1.f);
}

float CIllustrationsUI::pageScaleFor(int pageId)
{
    const bool small = (pageId >= 102 && pageId <= 116) || (pageId >= 126 && pageId <= 127);
    return small ? kSmallScale : kLargeScale;
}

void CIllustrationsUI::show(const TIllustrationEntry& illustration)
{
    clickAdvance = true;
    m_pageIndex = -1;
    m_illustration = &illustration;
    finished = false;
    // The public layer may have been made anew since the viewer was built; off every running layer its page
    // timers would never fire.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    // The viewer is built with the campaign's services, before the window opens: fitted then, it would keep
    // the design size's scale and a centre from no window at all.
    fitBackdropAndPanel(m_backdrop, m_panel);
    // An entry without pages is over before it is shown: it must not stay up, empty, waiting for a click.
    if (illustration.pages.empty()) {
        nextPage();
        return;
    }
    nextPage();
    showScreen(this, nullptr);
}

void CIllustrationsUI::armPageTimer()
{
    unschedule(kPageTimer);
    scheduleOnce([this](float dt) { onPageTimer(dt); }, m_pageSeconds, kPageTimer);
}

void CIllustrationsUI::nextPage()
{
    ++m_pageIndex;
    const std::vector<const TIllustrationInfo*> none;
    const auto& pages = m_illustration ? m_illustration->pages : none;
    if (m_pageIndex >= 0 && m_pageIndex < static_cast<int>(pages.size())) {
        showPage(*pages[m_pageIndex], m_pageIndex + 1 < static_cast<int>(pages.size()), m_pageIndex);
        // In the tutorial only clicks turn the pages, unless clicks are off too: then the timer must still run,
        // or nothing would ever end the illustration.
        if (!guideMode || !clickAdvance)
            armPageTimer();
        return;
    }
    endShow();
    if (finishCallback) {
        std::function<void()> keep = finishCallback;
        keep();
        finishCallback = nullptr;
    }
}

void CIllustrationsUI::endShow()
{
    finished = true;
    unschedule(kPageTimer);
    unschedule(kAdvanceTimer);
    clearPicture();
    CIllustrationManager::getInstance()->clearTextCallback();
    setVisible(false);
    removeOpenScreen(this);
    stopAmbientSound();
}

void CIllustrationsUI::stopAmbientSound()
{
    if (m_ambientSoundId >= 0)
        SoundManager::getInstance()->stopSound(m_ambientSoundId);
    m_ambientSoundId = -1;
}

void CIllustrationsUI::showPage(const TIllustrationInfo& page, bool more, int)
{
    m_pageSeconds = pageSecondsFor(page.Time, theSetInfo().reelSpeed);
    m_moreMarker->setVisible(more);
    clearPicture();
    m_pictureKey = page.picturePath();
    char path[256];
    formatText(path, sizeof path, "res/illustration/%s", page.Resource);
    if (Node* layout = CSLoader::createNode(path)) {
        layout->setScale(pageScaleFor(page.ID));
        // The page's sprite is centred on the layout's origin; the layout is centred on the holder so that
        // its box is the picture's and not a box reaching up and right of it.
        const Size box = layout->getContentSize();
        layout->setIgnoreAnchorPointForPosition(false);
        layout->setAnchorPoint(Vec2(0.5f, 0.5f));
        const Vec2 centre(box.width * 0.5f, box.height * 0.5f);
        const Vector<Node*>& children = layout->getChildren();
        if (!children.empty())
            if (auto* sprite = dynamic_cast<Sprite*>(children.at(0))) {
                sprite->initWithFile(m_pictureKey);
                sprite->setPosition(sprite->getPosition() + centre);
            }
        m_pictureHolder->addChild(layout);
    }
    if (page.Sound[0] != '\0') {
        stopAmbientSound();
        char sound[256];
        formatText(sound, sizeof sound, "sound/environment/%s", page.Sound);
        m_ambientSoundId = SoundManager::getInstance()->playEffect(sound, false);
    }
    char text[CIllustrationManager::kCaptionSize];
    CIllustrationManager::getInstance()->writeCaption(page, text, sizeof text);
    m_caption->clearRows();
    // Some writers give a plain line (a departure's "... marches on ..."): shown as it stands, not dropped as
    // broken markup.
    if (text[0] == '<')
        m_caption->appendMarkup(text);
    else if (text[0] != '\0')
        m_caption->appendText(text);
    // A page without words has no caption strip: its empty frame under the picture would read as words lost.
    bool words = false;
    for (const auto& line : m_caption->lines().lines())
        for (const RichLogRun& run : line)
            words = words || !run.style.text.empty();
    m_textPanel->setVisible(words);
}

void CIllustrationsUI::clearPicture()
{
    m_pictureHolder->removeAllChildren();
    if (!m_pictureKey.empty()) {
        TextureCache::getInstance()->removeTextureForKey(m_pictureKey);
        m_pictureKey.clear();
    }
}

void CIllustrationsUI::onPageTimer(float)
{
    unschedule(kAdvanceTimer);
    scheduleOnce([this](float dt) { onAdvanceTimer(dt); }, kAdvanceDelay, kAdvanceTimer);
}

void CIllustrationsUI::onAdvanceTimer(float)
{
    if (finished)
        return;
    nextPage();
    // Gone by its own time: the press the player was giving it must not open the plate it covered.
    if (finished)
        catchLatePresses(this);
}

void CIllustrationsUI::onBackdropClick(Ref*)
{
    // A press begun on the last page and let go after the page closed by itself has nothing left to turn.
    if (finished)
        return;
    SoundManager::getInstance()->playUISound(0);
    if (!clickAdvance)
        return;
    unschedule(kPageTimer);
    unschedule(kAdvanceTimer);
    nextPage();
}

void CIllustrationsUI::setClickAdvance(bool value)
{
    clickAdvance = value;
    if (!value && guideMode && !finished && m_pageIndex >= 0 && !isScheduled(kPageTimer) &&
        !isScheduled(kAdvanceTimer))
        armPageTimer();
}

void CIllustrationsUI::closeSilently()
{
    endShow();
}

void CIllustrationsUI::hideQuietly()
{
    clearPicture();
    CIllustrationManager::getInstance()->clearTextCallback();
    setVisible(false);
    removeOpenScreen(this);
}
