/*
 * An obstacle that strikes its target rider once his distance to it starts to grow. Start places
 * the sprite and settles whether the obstacle is armed, Update compares each distance with the
 * last, and Trigger takes mana, stamina or speed by kind.
 */
#include "horserace/CHRAvatarBase.h"

#include "common/FormatText.h"
#include "common/RaceObjectId.h"
#include "horserace/CHRBuffBase.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHREffectManager.h"
#include "horserace/CHorseRacePlayer.h"
#include "horserace/HRFrameFiles.h"
#include "horserace/RaceTrack.h"

#include "2d/CCNode.h"
#include "2d/CCSprite.h"

namespace {

// Never reached by a rider: an unarmed obstacle keeps it.
constexpr float kOutOfReach = 999999.0f;

} // namespace

const char* avatarKindName(int kind)
{
    switch (kind) {
    case kAvatarNail:
        return "nail";
    case kAvatarRope:
        return "rope";
    default:
        return "soldier";
    }
}

CHRAvatarBase::CHRAvatarBase(CHorseRacePlayer* caster, CHorseRacePlayer* target, const cocos2d::Vec2& point, int kind)
    : m_id(nextRaceObjectId()), m_kind(kind), m_position(point), m_caster(caster), m_target(target)
{
}

CHRAvatarBase::~CHRAvatarBase()
{
    if (!m_sprite)
        return;
    m_sprite->stopAllActions();
    m_sprite->removeAllChildren();
    m_sprite->removeFromParent();
    // Gives back the reference taken in Start, which kept the sprite valid even if its parent had
    // dropped it.
    m_sprite->release();
}

void CHRAvatarBase::Start()
{
    if (m_sprite || !m_target)
        return;
    m_sprite = cocos2d::Sprite::create();
    m_sprite->retain();
    m_sprite->setBlendFunc(cocos2d::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    cocos2d::Node* body = m_target->getBodyNode();
    if (body && body->getParent())
        body->getParent()->addChild(m_sprite, -1);
    if (m_kind == kAvatarSoldier)
        m_sprite->setFlippedX(true);
    // Shifted before the distances below are taken, so they are all measured from where the sprite
    // stands.
    m_position += cocos2d::Vec2(0.0f, 20.0f);
    m_sprite->setPosition(m_position);

    const char* name = avatarKindName(m_kind);
    char plist[256];
    formatText(plist, sizeof plist, "res/horserace/plist/Plist_hr_avatar_%s.plist", name);
    const auto frames =
        numberedFrames("horserace/avatar/%s/%02d.png", name, countPlistFrames(plist), cocos2d::Vec2(0.5f, 0.5f));
    runRaceAnimation(m_sprite, makeAnchoredAnimation(frames, kRaceFrameDelay), true, nullptr);

    const cocos2d::Vec2 finish = racetrack::laneFinish(m_target->getLane());
    // An obstacle farther from the finish than the target still has to ride lies behind him: at
    // 500 from the finish with 400 left to ride, it stays unarmed. Update then keeps returning 1,
    // so it remains on the track without striking.
    if (m_position.distance(finish) > m_target->getRemainingDistance()) {
        m_armed = 0;
        m_lastDistance = kOutOfReach;
    } else {
        m_lastDistance = m_position.distance(m_target->getPosition());
    }
}

int CHRAvatarBase::Update(float)
{
    if (!m_armed || !m_target)
        return 1;
    const float d = m_position.distance(m_target->getPosition());
    // Distances of 30, 10 and 15 strike on the third step; an equal distance does not.
    if (d > m_lastDistance) {
        Trigger();
        return 0;
    }
    m_lastDistance = d;
    return 1;
}

void CHRAvatarBase::Trigger()
{
    // Update returns 0 all the same, so a defended rider still uses the obstacle up.
    if (m_target->HasState(kRiderDefended))
        return;
    const float power = m_caster ? static_cast<float>(m_caster->getSkillPower()) : 0.0f;
    CHREffectManager* effects = CHREffectManager::getInstance();
    CHRBuffManager* buffs = CHRBuffManager::getInstance();
    switch (m_kind) {
    case kAvatarSoldier:
        // The loss is a share of the current mana: 1000 mana and power 1000000 lose 200.
        m_target->SubMana(static_cast<int>(static_cast<float>(m_target->getMana()) * power / 5000000.0f));
        effects->PlayEffect("submp", 0, m_target, nullptr);
        buffs->AddBuff(m_target, 1, "subspeed", kBuffSpeedDown, 20000, 5.0f);
        break;
    case kAvatarNail:
        effects->PlayEffect("subsp", 0, m_target, nullptr);
        // Power sets the duration here, not the strength: 30000 gives 0.1 s and, below, a stamina
        // loss of 3000.
        buffs->AddBuff(m_target, 1, "subspeed", kBuffSpeedDown, 50000, power / 300000.0f);
        m_target->SubStamina(static_cast<int>(power / 10.0f));
        break;
    case kAvatarRope:
        effects->PlayEffect("subsp", 0, m_target, nullptr);
        m_target->SubStamina(static_cast<int>(power / 20.0f));
        // Changed directly and not through a buff, so no timer started here takes it back.
        m_target->AddSpeedModifier(-10000);
        break;
    default:
        break;
    }
}
