/*
 * Mirrors the script's talk-box record into nodes. Once installed, a listener calls showRecord,
 * which reads the whole record again instead of a difference. The box remembers which picture file
 * each slot loaded, how many animations it built and whether it was shown, so repeated notices
 * neither reload nor rebuild. Clicks travel the other way, to the script manager: an answer sends
 * its value from the record and sets m_answered, and clicks on the mask are passed on only while
 * that flag is set.
 */
#include "gui/guide/CNoviceGuidanceTalkUI.h"

#include "2d/CCLabel.h"
#include "ai/AiGuideServices.h"
#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/CSLoader.h"
#include "common/SoundManager.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/widgets/CGeneralHead.h"
#include "platform/FileIO.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "vm/CNoviceGuidanceVMManager.h"

#include <cstring>
#include <new>

using namespace cocos2d;

namespace {

CNoviceGuidanceTalkUI* s_talkBox = nullptr;
constexpr float kLineSpacing = 5.f;

// The box is created here on the first notice if nothing asked for it earlier; install registers
// only this function. A null box is skipped.
void onRecordChanged()
{
    if (CNoviceGuidanceTalkUI* box = CNoviceGuidanceTalkUI::getInstance())
        box->showRecord();
}

Vec2 at(const TGuideElement& e)
{
    return Vec2(static_cast<float>(e.x), static_cast<float>(e.y));
}

// Runs the timeline stored in the same file as the node. runAction binds it to the node's
// children, so it comes before the call that starts the loop. A file without a timeline leaves the
// node still.
void playLooped(Node* node, const std::string& file)
{
    cocostudio::timeline::ActionTimeline* timeline = CSLoader::createTimeline(file);
    if (timeline == nullptr)
        return;
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(0, timeline->getDuration(), true);
}

} // namespace

CNoviceGuidanceTalkUI* CNoviceGuidanceTalkUI::getInstance()
{
    return screenSingleton(
        s_talkBox, [] { return new (std::nothrow) CNoviceGuidanceTalkUI(); },
        [](CNoviceGuidanceTalkUI* box) { return box->init(); });
}

CNoviceGuidanceTalkUI* CNoviceGuidanceTalkUI::existing()
{
    return s_talkBox;
}

void CNoviceGuidanceTalkUI::destroyInstance()
{
    dropScreenSingleton(s_talkBox);
}

void CNoviceGuidanceTalkUI::install()
{
    setGuideTalkBoxListener(&onRecordChanged);
}

// Callers take an empty result as nothing to load. "a/b.png" passes if it exists, while
// "../a.png", "/a.png" and "C:a.png" are refused. Two dots are refused anywhere, so "a..b.png"
// fails too.
std::string CNoviceGuidanceTalkUI::resourcePathOf(const std::string& file)
{
    // Script images are outside input: nothing absolute, no way up and out of the resource folder.
    if (file.empty() || file[0] == '/' || file[0] == '\\' || file.find("..") != std::string::npos ||
        file.find(':') != std::string::npos)
        return std::string();
    return resourceFileExists(file.c_str()) ? file : std::string();
}

bool CNoviceGuidanceTalkUI::init()
{
    if (!Node::init())
        return false;
    Node* root = loadScreenLayout(this, kScreenFile);
    m_mask = root ? dynamic_cast<ui::Layout*>(root->getChildByTag(kMaskTag)) : nullptr;
    if (m_mask == nullptr)
        return false;
    // Slot 3 uses picture tag 13 and animation tag 23. One missing node fails init, which is why
    // showRecord can use both arrays without null checks.
    for (int k = 0; k < kSlots; ++k) {
        m_pictures[k] = dynamic_cast<ui::ImageView*>(m_mask->getChildByTag(kFirstPictureTag + k));
        m_animations[k] = m_mask->getChildByTag(kFirstAnimationTag + k);
        if (m_pictures[k] == nullptr || m_animations[k] == nullptr)
            return false;
        // Lets each picture take the size of the texture it loads instead of the size set in the
        // layout.
        m_pictures[k]->ignoreContentAdaptWithSize(true);
    }
    m_panel = dynamic_cast<ui::Layout*>(m_mask->getChildByTag(kPanelTag));
    Node* holder = m_panel ? m_panel->getChildByTag(kHeadTag) : nullptr;
    auto* placeholder = m_panel ? dynamic_cast<ui::Text*>(m_panel->getChildByTag(kTextTag)) : nullptr;
    // Without a panel the loop is skipped, and the null holder below makes init fail.
    for (int n = 0; n < 2 && m_panel; ++n) {
        m_answers[n] = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kFirstAnswerTag + n));
        m_answerLabels[n] = m_answers[n] ? dynamic_cast<ui::Text*>(m_answers[n]->getChildByTag(0)) : nullptr;
        if (m_answerLabels[n] == nullptr)
            return false;
    }
    if (holder == nullptr || placeholder == nullptr)
        return false;
    if (Node* goOn = m_panel->getChildByTag(kGoOnTag))
        goOn->setVisible(true);
    // The head and the label are optional: init goes on without them, and showRecord tests both
    // before use.
    m_head = CGeneralHead::createHead(kHeadKind);
    if (m_head != nullptr)
        holder->addChild(m_head);
    placeholder->setString("");
    // The emptied placeholder still supplies the width and font size for the game label, which
    // hangs from its top left corner so that the text runs downwards.
    const Size area = placeholder->getContentSize();
    m_label = createGameLabel(static_cast<int>(area.width), static_cast<int>(placeholder->getFontSize()));
    if (m_label != nullptr) {
        // The game label comes with a spacing of 10; the talk box keeps its lines closer.
        m_label->setLineHeight(m_label->getLineHeight() - 10.f + kLineSpacing);
        m_label->setAnchorPoint(Vec2(0.f, 1.f));
        m_label->setPosition(Vec2(0.f, area.height));
        placeholder->addChild(m_label);
    }
    // The script places everything in the mask's design space: the whole mask fits the window.
    m_mask->setAnchorPoint(Vec2(0.5f, 0.5f));
    centerOnScreen(m_mask, false);
    m_mask->setTouchEnabled(true);
    m_mask->addClickEventListener([this](Ref* sender) { onMaskClicked(sender); });
    m_answers[0]->addClickEventListener([this](Ref* sender) { onFirstAnswer(sender); });
    m_answers[1]->addClickEventListener([this](Ref* sender) { onSecondAnswer(sender); });
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

ui::ImageView* CNoviceGuidanceTalkUI::picture(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_pictures[slot] : nullptr;
}

Node* CNoviceGuidanceTalkUI::animation(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_animations[slot] : nullptr;
}

void CNoviceGuidanceTalkUI::showRecord()
{
    const TGuideTalkBox& box = guideTalkBox();
    // A new z-order is taken only when the box goes from hidden to shown; later changes to a box
    // already on screen leave its order alone.
    if (box.shown && !m_wasShown)
        setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    // Hiding the box clears the answer, so the next one needs an answer of its own before mask
    // clicks count. m_wasShown may change only after both tests.
    if (!box.shown && m_wasShown)
        m_answered = 0;
    m_wasShown = box.shown;
    setVisible(box.shown);

    m_panel->setVisible(box.textPanelVisible);
    m_panel->setLocalZOrder(box.speaker.zOrder);
    if (box.textPanelVisible) {
        m_panel->setPosition(at(box.speaker));
        if (m_head != nullptr)
            m_head->setGeneral(box.speakerGeneral, 0);
        if (m_label != nullptr)
            m_label->setString(box.speakerText);
    }
    for (int k = 0; k < kSlots; ++k) {
        const TGuideElement& pic = box.pictures[k];
        m_pictures[k]->setVisible(pic.visible);
        m_pictures[k]->setLocalZOrder(pic.zOrder);
        if (pic.visible) {
            m_pictures[k]->setPosition(at(pic));
            const std::string path = resourcePathOf(pic.file);
            // Loads only when the path differs from the slot's last one. An empty path keeps the
            // texture the slot already has.
            if (!path.empty() && path != m_pictureFiles[k]) {
                m_pictures[k]->loadTexture(path);
                m_pictureFiles[k] = path;
            }
        }
        const TGuideElement& anim = box.animations[k];
        Node* slot = m_animations[k];
        slot->setVisible(anim.visible);
        slot->setLocalZOrder(anim.zOrder);
        // A start count below the built count means the slot began afresh: with 3 built and 1
        // start, the old nodes go, the count returns to 0 and the loop below builds one.
        if (box.animationStarts[k] < m_animationsBuilt[k]) {
            slot->removeAllChildren();
            m_animationsBuilt[k] = 0;
        }
        // Catches up with the record: with 1 built and 3 starts, two more nodes are added beside
        // the first, both from the current file. The count rises before loading, so a file that
        // yields no node is not tried again and the loop still ends.
        while (m_animationsBuilt[k] < box.animationStarts[k]) {
            ++m_animationsBuilt[k];
            const std::string path = resourcePathOf(anim.file);
            Node* built = path.empty() ? nullptr : CSLoader::createNode(path);
            if (built == nullptr)
                continue;
            slot->addChild(built);
            built->setPosition(at(anim));
            playLooped(built, path);
        }
    }
    // The record's title and body serve as the texts of the first and second answer.
    const bool shown[2] = {box.titleShown, box.bodyShown};
    const std::string* texts[2] = {&box.title, &box.body};
    for (int n = 0; n < 2; ++n) {
        m_answers[n]->setVisible(shown[n]);
        if (shown[n])
            m_answerLabels[n]->setString(*texts[n]);
    }
}

void CNoviceGuidanceTalkUI::onMaskClicked(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    // Before an answer the click only makes its sound.
    if (m_answered == 1)
        CNoviceGuidanceVMManager::getInstance()->onTalkClicked();
}

void CNoviceGuidanceTalkUI::onFirstAnswer(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    // Set before the manager is called: if that call hides the box, showRecord resets the flag to
    // 0, and setting it afterwards would undo the reset.
    m_answered = 1;
    CNoviceGuidanceVMManager::getInstance()->onTalkAnswer(guideTalkBox().titleValue);
}

void CNoviceGuidanceTalkUI::onSecondAnswer(Ref*)
{
    SoundManager::getInstance()->playUISound(1);
    m_answered = 1;
    CNoviceGuidanceVMManager::getInstance()->onTalkAnswer(guideTalkBox().bodyValue);
}
