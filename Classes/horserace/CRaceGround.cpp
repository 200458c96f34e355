#include "horserace/CRaceGround.h"

#include "common/GlobalNode.h"
#include "general/CGeneral.h"
#include "horserace/CHRAIObjectMgr.h"
#include "horserace/CHRAvatarManager.h"
#include "horserace/CHRBuffBase.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHREffectManager.h"
#include "horserace/CHRSkillMgr.h"
#include "horserace/HRAnchorFile.h"
#include "horserace/HRRaceManagers.h"
#include "horserace/RaceTrack.h"

#include "ui/UIScrollView.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace {

CRaceGround* g_raceGround = nullptr;

constexpr int kStartDelayMs = 500;
constexpr int kCloseDelayMs = 500;
constexpr int kStaminaUnit = 20000;

std::string modelOf(const CGeneral* general)
{
    return raceModelOf(general);
}

} // namespace

CRaceGround::CRaceGround(cocos2d::Node* scrollView, cocos2d::Node* track)
    : m_scrollView(dynamic_cast<cocos2d::ui::ScrollView*>(scrollView)), m_track(track)
{
    g_raceGround = this;
}

CRaceGround::~CRaceGround()
{
    destroyRaceManagers();
    for (CHorseRacePlayer* rider : m_riders)
        delete rider;
    m_riders.clear();
    if (g_raceGround == this)
        g_raceGround = nullptr;
}

CRaceGround* CRaceGround::getInstance()
{
    return g_raceGround;
}

void CRaceGround::InitRace(const std::vector<CGeneral*>& generals)
{
    assert(generals.size() >= 2 && generals.size() <= static_cast<std::size_t>(racetrack::kLaneCount));
    CHREffectManager::getInstance();
    CHRBuffManager* buffs = CHRBuffManager::getInstance();
    CHRSkillMgr::getInstance();
    CHRAvatarManager::getInstance();
    CHRAIObjectMgr* ai = CHRAIObjectMgr::getInstance();

    setScroll(cocos2d::Vec2(0.0f, 0.0f));
    if (m_scrollView) {
        m_scrollView->setTouchEnabled(false);
        m_scrollView->setArrowHintsEnabled(false);
    }
    // Five lanes: a longer list rides with its first five.
    const std::vector<CGeneral*> riding(
        generals.begin(), generals.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(generals.size()),
                                                                      racetrack::kLaneCount));
    LoadAnchorTables(riding);
    for (std::size_t lane = 0; lane < riding.size(); ++lane) {
        CGeneral* general = riding[lane];
        const HRAnchorTable* anchors = &m_anchorTables[modelOf(general)];
        auto* rider = new CHorseRacePlayer(m_track, static_cast<int>(lane), general, anchors);
        rider->setPictureModel(modelOf(general));
        rider->Init();
        m_riders.push_back(rider);
        if (lane == 0)
            CHREffectManager::getInstance()->PlayEffect("headarrow", 1, rider, nullptr);
        else
            ai->CreateAI(rider, 0);
        buffs->AddBuff(rider, 0, nullptr, kBuffMana, 50000, 100000.0f);
    }
}

void CRaceGround::LoadAnchorTables(const std::vector<CGeneral*>& generals)
{
    for (const CGeneral* general : generals) {
        const std::string model = modelOf(general);
        if (m_anchorTables.count(model) == 0)
            m_anchorTables.emplace(model, loadRaceAnchorTable(model));
    }
}

int CRaceGround::Update(float dt)
{
    CHREffectManager* effects = CHREffectManager::getInstance();
    CHRBuffManager* buffs = CHRBuffManager::getInstance();
    CHRSkillMgr* skills = CHRSkillMgr::getInstance();
    CHRAvatarManager* avatars = CHRAvatarManager::getInstance();
    CHRAIObjectMgr* ai = CHRAIObjectMgr::getInstance();
    if (!m_running)
        return 0;
    for (CHorseRacePlayer* rider : m_riders)
        rider->Update(dt);
    effects->Update();
    buffs->Update(dt);
    skills->Update(dt);
    avatars->Update(dt);
    ai->Update(dt);

    switch (m_state) {
    case kSetUp:
        m_wakeTime = elapsedMilliseconds() + kStartDelayMs;
        m_state = kAtStartLine;
        [[fallthrough]];
    case kAtStartLine:
        if (elapsedMilliseconds() < m_wakeTime)
            return 0;
        StartRunners();
        break;
    case kRacing:
        break;
    case kClosing:
        return closingStep();
    default:
        m_state = kSetUp;
        return TASK_FINISHED;
    }
    FollowPlayer();
    if (!CheckFinish()) {
        m_state = kRacing;
        return 1;
    }
    m_wakeTime = elapsedMilliseconds() + kCloseDelayMs;
    m_state = kClosing;
    return closingStep();
}

int CRaceGround::closingStep()
{
    if (elapsedMilliseconds() < m_wakeTime)
        return 0;
    // Buffs first; then the effects, whose projectile completions may still apply a skill; then the skills.
    CHRBuffManager::getInstance()->Clear();
    CHREffectManager::getInstance()->Clear();
    CHRSkillMgr::getInstance()->Clear();
    for (CHorseRacePlayer* rider : m_riders)
        rider->PlayAction("b_stand", true, nullptr);
    m_state = kSetUp;
    return TASK_FINISHED;
}

void CRaceGround::StartRunners()
{
    for (CHorseRacePlayer* rider : m_riders) {
        rider->StartRun();
        CHREffectManager::getInstance()->PlayEffect("fly_dust", 1, rider, nullptr);
    }
}

void CRaceGround::FollowPlayer()
{
    const CHorseRacePlayer* player = GetPlayerRider();
    if (!player || player->getPosition().y < kViewCentreY)
        return;
    setScroll(cocos2d::Vec2(kViewCentreX - player->getPosition().x, kViewCentreY - player->getPosition().y));
}

int CRaceGround::CheckFinish()
{
    int finished = 0;
    for (CHorseRacePlayer* rider : m_riders) {
        if (!rider->HasState(kRiderFinished))
            continue;
        CHRBuffManager::getInstance()->RemoveRiderBuffs(rider);
        CHREffectManager::getInstance()->StopRiderEffects(rider);
        ++finished;
    }
    return finished >= 2 ? 1 : 0;
}

void CRaceGround::PoisonPlayer()
{
    CHorseRacePlayer* player = GetPlayerRider();
    if (player && !player->HasState(kRiderFinished))
        CHRBuffManager::getInstance()->AddBuff(player, 1, "poisoning", kBuffSpeedDown, 50000, 5.0f);
}

void CRaceGround::setScroll(const cocos2d::Vec2& offset)
{
    m_scrollOffset = offset;
    if (m_scrollView)
        m_scrollView->setInnerContainerPosition(offset);
}

int CRaceGround::GetRanking(std::vector<CHorseRacePlayer*>& out) const
{
    std::vector<std::pair<int, CHorseRacePlayer*>> keyed;
    keyed.reserve(m_riders.size());
    for (CHorseRacePlayer* rider : m_riders) {
        // The id is added unscaled: finishers closer in time than the id gap are ordered by id.
        const float key = rider->getRemainingDistance() * 10000.0f + rider->getRaceTime() * 100.0f +
                          static_cast<float>(rider->getId());
        keyed.emplace_back(static_cast<int>(key), rider);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : keyed)
        out.push_back(entry.second);
    return 1;
}

int CRaceGround::GetRank(const CHorseRacePlayer* rider) const
{
    std::vector<CHorseRacePlayer*> ranking;
    GetRanking(ranking);
    const auto it = std::find(ranking.begin(), ranking.end(), rider);
    return static_cast<int>(it - ranking.begin());
}

void CRaceGround::StartCharge(CHorseRacePlayer* rider, int maxSeconds)
{
    if (!rider || rider->HasState(kRiderCharging) || rider->getStamina() < kStaminaUnit)
        return;
    const int seconds = std::min(maxSeconds, rider->getStamina() / kStaminaUnit);
    const bool player = rider == GetPlayerRider();
    if (player)
        clearChargeBuffs();
    CHRBuffManager* buffs = CHRBuffManager::getInstance();
    const int charging = buffs->AddBuff(rider, 0, "charge", kBuffState, kRiderCharging, static_cast<float>(seconds));
    const int drain = buffs->AddBuff(rider, 1, nullptr, kBuffStaminaDrain, kStaminaUnit, static_cast<float>(seconds));
    if (player) {
        m_chargeBuffIds[0] = charging;
        m_chargeBuffIds[2] = drain;
    }
}

void CRaceGround::StopCharge()
{
    clearChargeBuffs();
}

void CRaceGround::clearChargeBuffs()
{
    for (int& id : m_chargeBuffIds) {
        if (id)
            CHRBuffManager::getInstance()->RemoveBuff(id);
        id = 0;
    }
}

int CRaceGround::CastSkill(CHorseRacePlayer* rider)
{
    if (!rider || rider->HasState(kRiderFinished) || rider->HasState(kRiderCasting))
        return 0;
    return CHRSkillMgr::getInstance()->CastSkill(rider, rider->getSkillKind()) != 0 ? 1 : 0;
}

int CRaceGround::PlaceAvatar(CHorseRacePlayer* caster, CHorseRacePlayer* target, const cocos2d::Vec2& point, int kind)
{
    return CHRAvatarManager::getInstance()->AddAvatar(caster, target, point, kind);
}
