/*
 * Shows one speech of a mission script over a darkened backdrop and reports when the player clicks
 * it away. The caller sets the close callback, the speaker and the words, then calls showTalk(); a
 * click on the backdrop hides the screen and invokes the callback. hideTalk() by itself only
 * hides, so a script can withdraw a speech without being told it was closed.
 */
#include "gui/dialogs/CTalkMissionUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/SoundManager.h"
#include "general/CGeneralManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "story/CTalkMission.h"
#include "ui/UILayout.h"

#include <new>

using namespace cocos2d;

namespace {

constexpr int kHeadKind = 4;
constexpr int kFontSize = 28;
constexpr int kRowSpacing = 8;
constexpr GLubyte kDimOpacity = 125;

CTalkMissionUI* s_talkMissionUI = nullptr;

} // namespace

CTalkMissionUI* CTalkMissionUI::getInstance()
{
    return screenSingleton(
        s_talkMissionUI, [] { return new (std::nothrow) CTalkMissionUI(); },
        [](CTalkMissionUI* screen) { return screen->initScreen(); });
}

CTalkMissionUI* CTalkMissionUI::existing()
{
    // Does not build the screen, so the result is null until getInstance() has made one; a caller
    // that merely wants to hide a speech can use it without loading the layout.
    return s_talkMissionUI;
}

void CTalkMissionUI::destroyInstance()
{
    dropScreenSingleton(s_talkMissionUI);
}

bool CTalkMissionUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    Node* speaker = root ? root->getChildByTag(kSpeakerTag) : nullptr;
    Node* words = root ? root->getChildByTag(kWordsTag) : nullptr;
    auto* backdrop = root ? dynamic_cast<ui::Layout*>(root->getChildByTag(kBackdropTag)) : nullptr;
    // The head and the log are attached to these nodes and the backdrop carries the click, so the
    // screen cannot work with one of them absent.
    if (speaker == nullptr || words == nullptr || backdrop == nullptr)
        return false;
    m_head = CGeneralHead::createHead(kHeadKind);
    if (m_head == nullptr)
        return false;
    speaker->addChild(m_head);
    // Takes the size of the placeholder node it is added to; the middle anchor and the position of
    // 0.5 by 0.5 below then centre it there.
    m_log = MyRichScrollView2::create(words->getContentSize());
    if (m_log == nullptr)
        return false;
    m_log->setFontSize(kFontSize);
    m_log->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_log->setPositionType(ui::Widget::PositionType::PERCENT);
    m_log->setPositionPercent(Vec2(0.5f, 0.5f));
    m_log->setMaxLines(kMaxLines);
    m_log->setItemSpacing(kRowSpacing);
    m_log->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
    m_log->setScrollBarEnabled(false);
    words->addChild(m_log);
    backdrop->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    backdrop->setBackGroundColor(Color3B::BLACK);
    backdrop->setBackGroundColorOpacity(kDimOpacity);
    // A layout takes no touches by default, so without this the click listener would never run and
    // the speech could not be dismissed.
    backdrop->setTouchEnabled(true);
    backdrop->addClickEventListener([this](Ref*) { onBackdropClicked(); });
    m_backdrop = backdrop;
    // The speech's parts stand at the root, laid out for the design size: fitted to the window together.
    fitChildrenToWindow(root);
    centerOnScreen(backdrop, true);
    // Attached last, so an initialisation that fails earlier leaves nothing on the public layer.
    // The screen is still invisible at this point.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

int CTalkMissionUI::speakerIdOf(const std::string& text)
{
    return CTalkMission::speakerIdOf(text);
}

void CTalkMissionUI::setSpeaker(const std::string& text)
{
    setSpeakerId(speakerIdOf(text));
}

void CTalkMissionUI::setSpeakerId(int generalId)
{
    // Id 0 is looked up like other ids; a negative one, such as the -1 for text that is no number,
    // leaves the speaker null and the head is given null.
    m_speaker = generalId >= 0 ? CGeneralManager::getInstance()->getGeneral(generalId) : nullptr;
    m_head->setGeneral(m_speaker, 0);
}

void CTalkMissionUI::setText(const std::string& text)
{
    // Rows are appended below, so the previous speech would stay above the new one without this.
    // Text of exactly 16384 bytes is still tried as markup; one byte more goes directly to
    // appendText().
    m_log->clearRows();
    // A script's words that are not markup, or too long to read as such, are shown as they stand.
    if (text.size() > kMaxMarkupBytes || !m_log->lines().appendMarkup(text.c_str()))
        m_log->appendText(text.c_str());
    m_log->updateRows();
}

// Takes a new z order at each showing, so a screen reused for a later speech does not keep its old
// place in the drawing order.
void CTalkMissionUI::showTalk()
{
    // The talk is driven by its script step, not by the open-screen stack.
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
}

void CTalkMissionUI::hideTalk()
{
    setVisible(false);
}

void CTalkMissionUI::onBackdropClicked()
{
    SoundManager::getInstance()->playUISound(1);
    // Hidden before the callback runs, so a callback that calls showTalk() for the next speech
    // leaves the screen visible.
    hideTalk();
    if (m_onClose)
        m_onClose->invoke();
}

// Joins the runs with no separator, not even between lines: the lines "ab" and "cd" come back as
// "abcd".
std::string CTalkMissionUI::shownWords() const
{
    std::string words;
    for (const auto& line : m_log->lines().lines())
        for (const auto& run : line)
            words += run.style.text;
    return words;
}
