/*
 * Sends a sound or notice to its sink when one is set, and otherwise to the sound manager or a
 * label in the running scene. A set sink replaces the default entirely, since the call returns
 * right after it. The two sinks are independent, and each stays until its setter is called again.
 */
#include "gui/framework/ListFeedback.h"

#include <utility>

#include "2d/CCActionInterval.h"
#include "2d/CCActionInstant.h"
#include "2d/CCLabel.h"
#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/StyleCodes.h"

namespace {

constexpr int kNoticeTextStyle = 4;
constexpr float kNoticeSeconds = 1.5f;

std::function<void(int)>& soundSink()
{
    static std::function<void(int)> s;
    return s;
}

std::function<void(int)>& noticeSink()
{
    static std::function<void(int)> s;
    return s;
}

} // namespace

void playListSound(int kind)
{
    if (soundSink()) {
        soundSink()(kind);
        return;
    }
    SoundManager::getInstance()->playUISound(kind);
}

void showListNotice(int textId)
{
    if (noticeSink()) {
        noticeSink()(textId);
        return;
    }
    cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene();
    cocos2d::Label* label = createGameLabel(1200, 32);
    // The label is autoreleased, so leaving here without a scene needs no cleanup.
    if (scene == nullptr || label == nullptr)
        return;
    label->setString(CLanguageManager::getInstance()->getText(std::uint32_t(textId)));
    applyTextStyle(label, kNoticeTextStyle);
    label->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
    label->setPosition(cocos2d::Vec2(win.width * 0.5f, win.height * 0.5f));
    // The z order is 15 below the largest int, so the notice draws over the scene's other
    // children.
    scene->addChild(label, 0x7FFFFFF0);
    label->runAction(
        cocos2d::Sequence::create(cocos2d::FadeOut::create(kNoticeSeconds), cocos2d::RemoveSelf::create(), nullptr));
}

void setListSoundSink(std::function<void(int)> sink)
{
    soundSink() = std::move(sink);
}

void setListNoticeSink(std::function<void(int)> sink)
{
    noticeSink() = std::move(sink);
}
