#include "horserace/CHorseRacePlayer.h"

#include "common/AnchoredAnimation.h"
#include "common/FormatText.h"
#include "common/RaceObjectId.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "horserace/HRFrameFiles.h"
#include "horserace/RaceTrack.h"
#include "world/CCamp.h"

#include "2d/CCActionInstant.h"
#include "2d/CCNode.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"

#include <algorithm>

namespace {

int horseValue(CGeneral* general, int index)
{
    CGameItem* horse = general ? general->raceHorse : nullptr;
    return horse ? horse->getHorseValue(index) : 0;
}

// A model's pictures may carry a coat layer: for the frame "<model>/<action>/bin/<n>.png" the frame
// "<model>/<action>/coat/<n>.png" of the same size, white where the coat and the saddle cloth are.
constexpr const char* kCoatFramePattern = "%s/%s/coat/%03d.png";

cocos2d::Sprite* createCoatLayer(const CGeneral* general)
{
    const CCamp* camp = general ? general->getCamp() : nullptr;
    if (camp == nullptr || camp->color < 0)
        return nullptr;
    std::uint8_t colour[4];
    CCamp::getCampColor(std::min(camp->color, CCamp::kColourCount - 1), colour);
    cocos2d::Sprite* coat = cocos2d::Sprite::create();
    coat->setBlendFunc(cocos2d::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    // At the corner of the rider's frame, which has the coat frame's size: the two stay one over the other
    // whatever anchor the rider's frame takes.
    coat->setAnchorPoint(cocos2d::Vec2::ZERO);
    coat->setPosition(cocos2d::Vec2::ZERO);
    coat->setColor(cocos2d::Color3B(colour[0], colour[1], colour[2]));
    return coat;
}

} // namespace

CHorseRacePlayer::CHorseRacePlayer(cocos2d::Node* trackNode, int lane, CGeneral* general, const HRAnchorTable* anchors)
    : m_id(nextRaceObjectId()), m_lane(lane), m_trackNode(trackNode), m_general(general), m_anchors(anchors)
{
}

CHorseRacePlayer::~CHorseRacePlayer()
{
    if (!m_bodyNode)
        return;
    if (m_coat)
        m_coat->stopAllActions();
    m_sprite->stopAllActions();
    m_bodyNode->release();
}

void CHorseRacePlayer::Init()
{
    if (m_bodyNode)
        return;
    m_skillKind = m_general ? m_general->raceSkill : 0;
    m_maxMana = kMaxMana;
    m_mana = 0;
    m_skillPower = m_general ? m_general->getAbility(10) * 10000 : 0;
    m_chargeBonus = static_cast<int>(static_cast<float>(horseValue(m_general, 1)) * 0.1f * 10000.0f);
    m_maxStamina = horseValue(m_general, 2) * 20000;
    m_stamina = m_maxStamina;
    const float speed = (static_cast<float>(horseValue(m_general, 3)) * 0.1f + 10.0f) * 10000.0f;
    m_baseSpeed = std::min(static_cast<int>(speed), kMaxSpeed);
    m_position = racetrack::laneStart(m_lane);
    m_remainingDistance = m_position.distance(racetrack::laneFinish(m_lane));

    m_bodyNode = cocos2d::Node::create();
    m_bodyNode->retain();
    m_bodyNode->setPosition(m_position);
    m_sprite = cocos2d::Sprite::create();
    m_sprite->setScale(1.3333f);
    m_sprite->setBlendFunc(cocos2d::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    m_bodyNode->addChild(m_sprite);
    m_coat = createCoatLayer(m_general);
    if (m_coat)
        m_sprite->addChild(m_coat);
    if (m_trackNode)
        m_trackNode->addChild(m_bodyNode);
    AddState(kRiderWaiting);
    PlayAction("b_stand", true, nullptr);
}

void CHorseRacePlayer::Update(float dt)
{
    if (!m_states.empty() && (HasState(kRiderWaiting) || HasState(kRiderFinished)))
        return;
    const float step = static_cast<float>(GetSpeed()) * racetrack::kUnitsPerSpeedPoint * dt;
    const cocos2d::Vec2 next = m_position + racetrack::direction() * step;
    const cocos2d::Vec2 finish = racetrack::laneFinish(m_lane);
    const float d = next.distance(finish);
    if (d <= m_remainingDistance) {
        m_position = next;
        m_remainingDistance = d;
        m_raceTime += dt;
    } else {
        PlayAction("b_burst", true, nullptr);
        m_position = finish;
        m_remainingDistance = 0.0f;
        m_states.clear();
        AddState(kRiderFinished);
    }
    if (m_bodyNode)
        m_bodyNode->setPosition(m_position);
}

int CHorseRacePlayer::GetSpeed() const
{
    int speed = m_baseSpeed + m_speedModifier;
    if (HasState(kRiderCharging))
        speed += m_chargeBonus;
    return std::clamp(speed, kMinSpeed, kMaxSpeed);
}

int CHorseRacePlayer::AddChargeBonus(int n)
{
    m_chargeBonus += n;
    return 1;
}

int CHorseRacePlayer::AddMana(int n)
{
    m_mana = std::min(m_mana + n, m_maxMana);
    return 1;
}

int CHorseRacePlayer::SubMana(int n)
{
    m_mana = std::max(m_mana - n, 0);
    return 1;
}

int CHorseRacePlayer::AddStamina(int n)
{
    m_stamina = std::min(m_stamina + n, m_maxStamina);
    return 1;
}

int CHorseRacePlayer::SubStamina(int n)
{
    m_stamina = std::max(m_stamina - n, 0);
    fatigueCheck();
    return 1;
}

void CHorseRacePlayer::fatigueCheck()
{
    const int half = static_cast<int>(static_cast<float>(m_maxStamina) * 50.0f / 100.0f);
    const int tenthStep = static_cast<int>(static_cast<float>(m_maxStamina) * 5.0f / 100.0f);
    if (m_stamina < half && half - m_stamina >= tenthStep)
        m_baseSpeed -= m_baseSpeed * 2 / 100;
}

int CHorseRacePlayer::AddState(int state)
{
    m_states.push_back(state);
    return 1;
}

int CHorseRacePlayer::HasState(int state) const
{
    return std::find(m_states.begin(), m_states.end(), state) != m_states.end() ? 1 : 0;
}

int CHorseRacePlayer::RemoveState(int state)
{
    return std::erase(m_states, state) > 0 ? 1 : 0;
}

void CHorseRacePlayer::StartRun()
{
    RemoveState(kRiderWaiting);
    PlayAction("b_run", true, nullptr);
}

void CHorseRacePlayer::PlayAction(const std::string& action, bool loop, ActionDone completion)
{
    if (action == m_currentAction || !m_sprite)
        return;
    m_sprite->stopAllActions();
    std::vector<AnchoredFrame> frames;
    std::vector<AnchoredFrame> coatFrames;
    const auto points = m_anchors ? m_anchors->find(action) : HRAnchorTable::const_iterator();
    if (m_anchors && points != m_anchors->end()) {
        const std::string model =
            !m_pictureModel.empty() ? m_pictureModel : (m_general ? m_general->solores : std::string());
        cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
        for (std::size_t i = 0; i < points->second.size(); ++i) {
            char name[256];
            formatText(name, sizeof name, "%s/%s/bin/%03d.png", model, action, static_cast<int>(i));
            frames.push_back({name, points->second[i]});
            formatText(name, sizeof name, kCoatFramePattern, model, action, static_cast<int>(i));
            // Only a whole coat keeps in step with the rider; a model with some or none of it shows its own.
            if (cache->hasSpriteFrame(name) && coatFrames.size() == i)
                coatFrames.push_back({name, cocos2d::Vec2::ZERO});
        }
    }
    if (m_coat) {
        m_coat->stopAllActions();
        const bool whole = !frames.empty() && coatFrames.size() == frames.size();
        m_coat->setVisible(whole);
        if (whole)
            runRaceAnimation(m_coat, makeAnchoredAnimation(coatFrames, kRaceFrameDelay), loop, nullptr);
    }
    cocos2d::FiniteTimeAction* done = nullptr;
    if (completion)
        done = cocos2d::CallFunc::create([this, action, completion = std::move(completion)] {
            completion(action);
            PlayAction("b_run", true, nullptr);
        });
    runRaceAnimation(m_sprite, makeAnchoredAnimation(frames, kRaceFrameDelay), loop, done);
    m_currentAction = action;
}
