/*
 * Shows one general's talk at a time in a single reused box and reports its closing. Callers set
 * speaker and text, then call show or showWithContext, which store the on-close delegate and may
 * start the timer. The timer, a backdrop click and the back key all end in closeBox, which hides
 * the box and then calls that delegate once. A context value, if one was given, is answered from
 * hide, so it is also delivered when the box is hidden without closeBox.
 */
#include "gui/dialogs/CCommonTalkUI.h"

#include <algorithm>

#include "gui/framework/BackKeyClose.h"
#include "gui/framework/CPublicLayer.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/widgets/CGeneralHead.h"
#include "common/GuideMode.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/dialogs/TurnLoopResume.h"
#include "system/SetInfo.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCamp.h"

using namespace cocos2d;

namespace {

// The delay and the short step after it are scheduled under separate keys, so cancelling has to
// remove both.
constexpr const char* kAutoCloseKey = "talk.autoClose";
constexpr const char* kCloseKey = "talk.close";

CCommonTalkUI* s_commonTalkUI = nullptr;

// The on-close delegate of a show without one of its own.
class ResumeTurnDelegate final : public galehold::IDelegate0 {
public:
    void invoke() override { resumeTurnLoop(); }
    bool equals(const galehold::IDelegate0* other) const override
    {
        // The delegate holds no state, so any two of this type count as equal.
        return dynamic_cast<const ResumeTurnDelegate*>(other) != nullptr;
    }
};

} // namespace

CCommonTalkUI* CCommonTalkUI::getInstance()
{
    return screenSingleton(
        s_commonTalkUI, [] { return new (std::nothrow) CCommonTalkUI(); },
        [](CCommonTalkUI* screen) { return screen->initBox(); });
}

CCommonTalkUI::~CCommonTalkUI()
{
    // The registered handler captures this box, so it must be withdrawn before the box is gone.
    setBackKeyClose(this, nullptr);
}

bool CCommonTalkUI::initBox()
{
    if (!Node::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, "common_talk.csb");
    if (root == nullptr)
        return false;
    m_backdrop = root->getChildByTag(kBackdropTag);
    m_panel = root->getChildByTag(kPanelTag);
    auto* backdrop = dynamic_cast<ui::Layout*>(m_backdrop);
    Node* portraitHolder = m_panel != nullptr ? m_panel->getChildByTag(kPortraitTag) : nullptr;
    Node* textArea = m_panel != nullptr ? m_panel->getChildByTag(kTextAreaTag) : nullptr;
    m_name = m_panel != nullptr ? dynamic_cast<ui::Text*>(m_panel->getChildByTag(kNameTag)) : nullptr;
    // A missing panel is caught here too, because the portrait, text area and name lookups are
    // then all null.
    if (backdrop == nullptr || portraitHolder == nullptr || textArea == nullptr || m_name == nullptr)
        return false;
    fitBackdropAndPanel(m_backdrop, m_panel);
    backdrop->setTouchEnabled(true);
    backdrop->addClickEventListener([this](Ref* sender) { onBackdropClicked(sender); });
    // Escape closes the box as the click on its backdrop does; the right button leaves it open.
    setBackKeyClose(this, [this] { onBackdropClicked(nullptr); });
    backdrop->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    backdrop->setBackGroundColor(Color3B::BLACK);
    backdrop->setBackGroundColorOpacity(125);

    m_portrait = CGeneralHead::createHead(4);
    if (m_portrait == nullptr)
        return false;
    portraitHolder->addChild(m_portrait);
    m_log = MyRichScrollView2::create(MyRichScrollView2::insetSize(
        textArea->getContentSize(), MyRichScrollView2::kWellInset, MyRichScrollView2::kWellInset));
    if (m_log == nullptr)
        return false;
    m_log->setFontSize(28);
    m_log->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_log->setPositionType(ui::Widget::PositionType::PERCENT);
    m_log->setPositionPercent(Vec2(0.5f, 0.5f));
    m_log->setMaxLines(500);
    m_log->setItemSpacing(8);
    m_log->defaults().outline = true;
    m_log->defaults().outlineColour = Color4B(25, 25, 25, 255);
    m_log->setTouchEnabled(false);
    textArea->addChild(m_log);
    attachToPublicLayer();
    userCanClose = true;
    return true;
}

void CCommonTalkUI::attachToPublicLayer()
{
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
}

// ---- speakers

void CCommonTalkUI::setSpeakerHead(const CGeneral* general, int mode)
{
    m_portrait->setGeneral(general, mode);
    m_name->setString("");
    if (general != nullptr) {
        // The buffer only has to live until setString returns, as the label keeps its own copy of
        // the text.
        char name[128];
        m_name->setString(general->getFullName(name, sizeof name));
    }
}

void CCommonTalkUI::setSpeaker(const CGeneral* general)
{
    setSpeakerHead(general, 0);
}

void CCommonTalkUI::setSpeakerByOffice(const CCamp* camp, int kind)
{
    // An unknown kind such as 2 returns before the lookup, so the previous speaker stays instead
    // of being replaced by the default one.
    if (kind != 0 && kind != 1 && kind != 3)
        return;
    CGeneral* officer = nullptr;
    if (camp != nullptr)
        officer = kind == 0 ? camp->getIm() : kind == 1 ? camp->getGov() : camp->getDs();
    if (officer == nullptr)
        officer = CGeneralManager::getInstance()->getGeneral(kDefaultSpeaker);
    setSpeakerHead(officer, 0);
}

void CCommonTalkUI::setSpeakerById(const char* idText, int mode)
{
    if (idText == nullptr) {
        // Without an id the passed mode is ignored and mode 1 is used.
        setSpeakerHead(nullptr, 1);
        return;
    }
    setSpeakerHead(CGeneralManager::getInstance()->getGeneral(parseId(idText)), mode);
}

void CCommonTalkUI::setSpeakerAndText(int generalId, const char* text)
{
    setSpeakerHead(CGeneralManager::getInstance()->getGeneral(generalId), 0);
    setText(text);
}

void CCommonTalkUI::setText(const char* text)
{
    // Rows are appended to the log, so it is emptied first; otherwise the previous talk would stay
    // above the new one.
    m_log->clearRows();
    m_log->appendText(text);
}

void CCommonTalkUI::setMarkup(const char* markup)
{
    m_log->clearRows();
    m_log->appendMarkup(markup);
}

// ---- showing and closing

void CCommonTalkUI::takeDelegate(galehold::IDelegate0* onClose)
{
    // A show that brings no delegate of its own while the turn loop still waits for the last one carries the
    // wait over: the turn resumes once, when this show closes.
    if (onClose == nullptr && !m_onClose.empty() && m_onCloseIsResume)
        return;
    // The flag records which kind of delegate is stored, and the early return above depends on it.
    // Two shows without a delegate keep the first resume delegate, while a show without one after
    // a show with its own replaces that one by a new resume delegate.
    m_onCloseIsResume = onClose == nullptr;
    m_onClose.reset(onClose != nullptr ? onClose : new ResumeTurnDelegate());
}

void CCommonTalkUI::show(galehold::IDelegate0* onClose, bool autoClose)
{
    takeDelegate(onClose);
    userCanClose = true;
    if (autoClose)
        armTimer();
    attachToPublicLayer();
    showScreen(this, nullptr);
}

void CCommonTalkUI::showWithContext(void* context, galehold::IDelegate0* onClose, bool autoClose)
{
    takeDelegate(onClose);
    userCanClose = true;
    if (autoClose)
        armTimer();
    // The context is kept until hide hands it on. The box takes its z-order and becomes visible by
    // hand here, because showScreen is what the plain show uses.
    m_context = context;
    attachToPublicLayer();
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
}

float CCommonTalkUI::autoCloseDelay()
{
    // Speed 1 waits 6 seconds, speed 3 waits 2 and every other value 4. The lower bound of 1
    // second has no effect on these three values.
    const int speed = theSetInfo().reelSpeed;
    const float delay = speed == 1 ? 6.f : speed == 3 ? 2.f : 4.f;
    return std::max(delay, 1.f);
}

void CCommonTalkUI::armTimer()
{
    // In guide mode the box gets no timer and waits for the player.
    if (guideMode)
        return;
    // Cancelling first makes a new show start its full delay again, rather than inherit what was
    // left of the last one.
    cancelTimers();
    m_timerArmed = true;
    // When the delay ends, the first callback only schedules the close 0.01 seconds later, so
    // closeBox runs from a second callback under its own key. At speed 3 that is about 2.01
    // seconds after the show.
    scheduleOnce([this](float) { scheduleOnce([this](float) { closeBox(); }, 0.01f, kCloseKey); }, autoCloseDelay(),
                 kAutoCloseKey);
}

void CCommonTalkUI::cancelTimers()
{
    unschedule(kAutoCloseKey);
    unschedule(kCloseKey);
    m_timerArmed = false;
}

bool CCommonTalkUI::isTimerArmed() const
{
    // Either key counts, since the box is still about to close during the short second step.
    return m_timerArmed && (isScheduled(kAutoCloseKey) || isScheduled(kCloseKey));
}

void CCommonTalkUI::closeBox()
{
    cancelTimers();
    hide();
    // The delegate is moved out before it runs, so it can show the next talk and store a new
    // delegate without destroying the one that is executing. It runs after hide, and so after the
    // context delegate.
    std::unique_ptr<galehold::IDelegate0> onClose = m_onClose.take();
    m_onCloseIsResume = false;
    if (onClose != nullptr)
        onClose->invoke();
}

void CCommonTalkUI::hide()
{
    userCanClose = true;
    setVisible(false);
    if (m_context != nullptr) {
        // The member is cleared before the delegate runs, so a hide called from inside the answer
        // does not deliver the same context twice. A null context never reaches the delegate.
        void* context = m_context;
        m_context = nullptr;
        // Handed over before it runs: the answer may set the next talk's delegate.
        if (std::unique_ptr<galehold::IDelegate1<void*>> delegate = m_contextDelegate.take())
            delegate->invoke(context);
    }
    m_context = nullptr;
    removeOpenScreen(this);
}

void CCommonTalkUI::setContextDelegate(galehold::IDelegate1<void*>* delegate)
{
    m_contextDelegate.reset(delegate);
}

void CCommonTalkUI::onBackdropClicked(Ref*)
{
    // The sound plays even when userCanClose is false and the click closes nothing. The timer does
    // not pass through here, so that flag does not hold it back.
    SoundManager::getInstance()->playUISound(1);
    if (userCanClose)
        closeBox();
}
