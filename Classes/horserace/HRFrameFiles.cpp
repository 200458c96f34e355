/*
 * Counts the frames listed in a picture sheet, builds numbered frame names, and plays a finished
 * animation on a sprite. The names run from 0, so a count from countPlistFrames fits
 * numberedFrames when the sheet numbers its frames that way.
 */
#include "horserace/HRFrameFiles.h"

#include "common/FormatText.h"

#include "2d/CCActionAnimate.h"
#include "2d/CCActionInterval.h"
#include "2d/CCAnimation.h"
#include "2d/CCSprite.h"
#include "platform/CCFileUtils.h"

int countPlistFrames(const std::string& plistPath)
{
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    if (!files->isFileExist(plistPath))
        return 0;
    const cocos2d::ValueMap dictionary = files->getValueMapFromFile(plistPath);
    const auto frames = dictionary.find("frames");
    if (frames == dictionary.end() || frames->second.getType() != cocos2d::Value::Type::MAP)
        return 0;
    return static_cast<int>(frames->second.asValueMap().size());
}

std::vector<AnchoredFrame> numberedFrames(const char* pattern, const std::string& name, int count,
                                          const cocos2d::Vec2& anchor)
{
    std::vector<AnchoredFrame> frames;
    for (int i = 0; i < count; ++i) {
        char frameName[256];
        // The name fills the %s and i the number: pattern "%s_%d.png" with name "a" and count 2
        // gives a_0.png and a_1.png.
        formatText(frameName, sizeof frameName, pattern, name, i);
        frames.push_back({frameName, anchor});
    }
    return frames;
}

void runRaceAnimation(cocos2d::Sprite* sprite, cocos2d::Animation* animation, bool loop,
                      cocos2d::FiniteTimeAction* done)
{
    // Without frames there is no playing time to repeat or wait for, so done starts at once. With
    // loop set, done is ignored here and below, because an endless action never reaches a next
    // step.
    if (animation->getFrames().empty()) {
        if (!loop && done)
            sprite->runAction(done);
        return;
    }
    auto* animate = cocos2d::Animate::create(animation);
    if (loop)
        sprite->runAction(cocos2d::RepeatForever::create(animate));
    else if (done)
        sprite->runAction(cocos2d::Sequence::createWithTwoActions(animate, done));
    else
        sprite->runAction(animate);
}
