/*
 * Plays a named frame animation as a sprite on a rider's body node. Start builds the sprite and
 * hands the animation a callback that only clears the alive flag, so the sprite stays on the rider
 * until the owner calls End, which detaches it and runs the completion. The effect holds its own
 * reference to the sprite from Start to the destructor.
 */
#include "horserace/CHREffect.h"

#include "common/FormatText.h"
#include "common/RaceObjectId.h"
#include "common/StaticGameTables.h"
#include "horserace/CHorseRacePlayer.h"
#include "horserace/HRFrameFiles.h"

#include "2d/CCActionInstant.h"
#include "2d/CCNode.h"
#include "2d/CCSprite.h"

CHREffect::CHREffect(int persistent) : m_id(nextRaceObjectId()), m_persistent(persistent) {}

CHREffect::~CHREffect()
{
    if (!m_sprite)
        return;
    // The sprite's own end call points at this effect.
    m_sprite->stopAllActions();
    m_sprite->release();
}

void CHREffect::Start(const std::string& name, CHorseRacePlayer* rider, bool loop)
{
    m_rider = rider;
    m_name = name;
    // A second call changes only the stored rider and name; the first sprite and its animation
    // stay.
    if (m_sprite)
        return;
    m_sprite = cocos2d::Sprite::create();
    // Sprite::create returns an autoreleased object, which without this reference would be gone by
    // the next frame when there is no body node to hold it.
    m_sprite->retain();
    m_sprite->setBlendFunc(cocos2d::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    const HorseEffectPlacement place = horseEffectPlacement(name);
    m_sprite->setPosition(place.x, place.y);
    m_sprite->setScale(1.0f / place.scaleDivisor);
    if (rider && rider->getBodyNode())
        rider->getBodyNode()->addChild(m_sprite, place.zOrder);
    m_sprite->stopAllActions();

    char plist[256];
    formatText(plist, sizeof plist, "res/horserace/plist/Plist_hr_effect_%s.plist", name);
    const int count = countPlistFrames(plist);
    const auto frames = numberedFrames("horserace/effect/%s/%02d.png", name, count, cocos2d::Vec2(0.0f, 0.0f));
    runRaceAnimation(m_sprite, makeAnchoredAnimation(frames, kRaceFrameDelay), loop,
                     cocos2d::CallFunc::create([this] { m_alive = 0; }));
}

int CHREffect::End()
{
    if (m_sprite) {
        m_sprite->stopAllActions();
        m_sprite->removeAllChildren();
        m_sprite->removeFromParent();
    }
    // Runs for an effect stopped early too, not only for one that played to its end.
    if (m_completion)
        m_completion(static_cast<unsigned>(m_id));
    return 1;
}
