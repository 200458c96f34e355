// The battle's round machine: one pass from state 0 back to state 0 is one round. Each call runs from the
// stored state until something must be waited for (an action, the player, a timer, an illustration), stores
// the state and returns. The numbers are the machine's fixed state numbers; the player's own states belong
// to the player's phase, which the machine hands every one of them to.

#include "map/CMapLayer.h"

#include "common/BgMusicConfigManager.h"
#include "common/FormatText.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/BattlePacing.h"
#include "map/CBattleBuffs.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/CBattleInputController.h"
#include "map/IBattleHud.h"
#include "map/IBattleRoundParts.h"
#include "map/IBattleRounds.h"
#include "map/IBattleUnitAi.h"

#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "ui/UIButton.h"

#include <algorithm>
#include <initializer_list>

using namespace cocos2d;

namespace {

// UpdateBattleRound tests for dead states first, then player states, then its own cases, and hands
// the rest to the event chain. A new number must therefore appear in just one of these groups.
constexpr int kStateAfterDeploy = 1;
constexpr int kStateIllustration = 2;
constexpr int kStateOpening = 4;
constexpr int kStateEnemyAppoint = 7;
constexpr int kStatePlayer = 11;
constexpr int kStateEnemyCaption = 17;
constexpr int kStateEnemyAi = 26;
constexpr int kStateBanner = 31;
constexpr int kStatePanel = 32;
constexpr int kStateWater = 39;
constexpr int kStatePlayerAppoint = 40;
constexpr int kStateMoraleWave = 41;
constexpr int kStateEnemyWait = 47;
constexpr int kStateAiWait = 48;
constexpr int kLastState = 64;

constexpr int kIllustrationAfterDeploy = 72;
constexpr int kSkillTextFullMorale = 51;
constexpr int kEnemyMusic = 4;
constexpr int kRoundBannerTag = 9;

// Numbers the machine never takes: stepping one puts it back to the round start.
bool isDeadState(int state)
{
    for (int dead : {3, 5, 10, 27, 28, 29, 30, 35, 37})
        if (state == dead)
            return true;
    // Anything outside 0 to 64 is dead too, so a damaged state leads back to the round start.
    return state < 0 || state > kLastState;
}

// The states of the player's phase (picking, commands, attacks, the end-of-phase prompt).
bool isPlayerState(int state)
{
    // A player state missing from this list would fall through to the event chain, which does not
    // know it and would restart the round.
    for (int player : {6,  9,  11, 12, 13, 14, 15, 16, 18, 20, 21, 22, 23, 24, 25,
                       33, 34, 36, 38, 42, 43, 44, 45, 50, 52, 53, 55, 62, 63, 64})
        if (state == player)
            return true;
    return false;
}

bool fullMoraleType(int armyType)
{
    return armyType == 6 || armyType == 50 || armyType == 51;
}

// The per-round growth of an equipment counter, while the limit effect stays above it.
void growCounter(TEquipEffectBlock& block, int counter, int growth, int limit)
{
    const float add = block.Effect(growth);
    // A growth effect of zero means the unit lacks it, and its counter is left alone.
    if (add == 0.0f)
        return;
    // The limit is compared before the growth is added, so the counter can pass it once: with
    // limit 10, growth 5 and counter 8, it becomes 13 and then stops. A limit index of 0 means no
    // limit.
    if (limit != 0 && !(block.Effect(limit) > static_cast<float>(block.Counter(counter))))
        return;
    block.SetCounter(counter, static_cast<int>(static_cast<float>(block.Counter(counter)) + add));
}

void applyEquipmentRound(CMapSprite& unit, IBattleRoundParts& parts)
{
    TEquipEffectBlock& block = unit.m_equipEffects;
    growCounter(block, 49, 21, 27);
    growCounter(block, 50, 22, 28);
    growCounter(block, 52, 7, 0);
    // This counter grows only for units that have a long attack.
    if (unit.m_longAttack > 0)
        growCounter(block, 53, 8, 0);
    // The cast drops the fraction, so a drain of 2.7 takes 2 energy. The drain is applied before
    // the gain.
    if (const float drain = block.Effect(32); drain != 0.0f)
        parts.AddEnergy(unit, -static_cast<int>(drain));
    if (const float gain = block.Effect(31); gain != 0.0f)
        parts.AddEnergy(unit, static_cast<int>(gain));
    if (const float heal = block.Effect(47); heal != 0.0f)
        parts.HealWounded(unit, heal);
}

// Null when there is no battle screen or forecast group; the callers then go on without a banner.
Node* roundBanner()
{
    IBattleHud* hud = CurrentBattleHud();
    Node* forecast = hud ? hud->ForecastGroup() : nullptr;
    return forecast ? forecast->getChildByTag(kRoundBannerTag) : nullptr;
}

void disableEndPhaseButton(ui::Button* button)
{
    if (button)
        button->setEnabled(false);
}

// The round machine the programs install: it steps the layer's own machine.
class CBattleRoundMachine final : public IBattleRounds {
public:
    void BeginBattleDay(CMapLayer* layer, int day) override { layer->BeginBattleDay(day); }
    // The result of the layer's step is dropped here; the layer keeps its own state between calls.
    void UpdateBattleRound(CMapLayer* layer, float dt) override { layer->UpdateBattleRound(dt); }
};

} // namespace

// The machine holds no data of its own, so one static instance serves all layers. Callers must not
// delete it.
IBattleRounds* battleRoundMachine()
{
    static CBattleRoundMachine machine;
    return &machine;
}

// Runs the step for the stored state and often calls itself to go on in the same frame. A state
// that has to wait returns 0 and is entered again on the next call, so its code must bear
// repetition until the wait is over.
int CMapLayer::UpdateBattleRound(float dt)
{
    TBattleRoundWords& w = m_roundWords;
    // The calls from within pass 0, so a frame's time is added to the clock once however many
    // states it runs through.
    w.clock += dt;
    auto run = [this, &w, dt](ERoundAction kind) {
        std::unique_ptr<IRoundAction>& slot = w.slots[static_cast<std::size_t>(kind)];
        // An empty slot counts as done. Otherwise the action is stepped, and its slot is cleared
        // only when it reports the end.
        if (slot && slot->Step(this, dt) != IRoundAction::kDone)
            return false;
        slot.reset();
        return true;
    };
    const int state = w.state;
    if (isDeadState(state)) {
        w.state = TBattleRoundWords::kStateRoundStart;
        return 3;
    }
    if (isPlayerState(state))
        return StepPlayerPhase(dt);
    switch (state) {
    case TBattleRoundWords::kStateRoundStart:
        return RoundStart();
    case kStateOpening:
        if (!run(ERoundAction::Opening))
            return 0;
        m_openingPending = 0;
        RunOpening();
        // RoundStart left the upkeep out when it started the opening, so it is done here.
        RoundUpkeep();
        return UpdateBattleRound(0);
    case kStateBanner: {
        Node* banner = roundBanner();
        // Waits for the banner's fade only while the battle is watched; the fade's last action
        // hides the banner and so ends the wait.
        if (banner && banner->isVisible() && BattleWatched())
            return 0;
        m_battleResult = 0;
        GetInputController()->SetMode(CBattleInputController::kIdle);
        GetInputController()->SetCommand(0);
        w.slots[static_cast<std::size_t>(ERoundAction::Water)] =
            battleRoundParts()->CreateAction(ERoundAction::Water, this, {});
        w.state = kStateWater;
        return UpdateBattleRound(0);
    }
    case kStateWater:
        return run(ERoundAction::Water) ? WaterPhaseDone() : 0;
    case kStatePanel:
        RefreshInfoPanel();
        w.state = kStateAfterDeploy;
        return 1;
    case kStateAfterDeploy:
        // Without a fresh deployment the illustration and the morale wave are skipped. The flag is
        // cleared below so that they run once for each deployment.
        if (!m_deployDone)
            return EnterPlayerSide();
        m_deployDone = 0;
        // Must come before the illustration is shown, so that its captions can be filled in. The
        // callback is taken off again when the illustration is done.
        InstallIllustrationWriter();
        CIllustrationManager::getInstance()->showIllustration(kIllustrationAfterDeploy);
        w.state = kStateIllustration;
        return UpdateBattleRound(0);
    case kStateIllustration: {
        if (!CIllustrationManager::getInstance()->isIllustrationDone())
            return 0;
        CIllustrationManager::getInstance()->clearTextCallback();
        // Read before the two totals are reset, as they are the only input to the wave's strength.
        w.waveStrength = MoraleWaveCount(m_deployedSoldiers, m_listedSoldiers);
        m_deployedSoldiers = 0;
        m_listedSoldiers = 0;
        TRoundActionArgs args;
        args.side = m_focusUnit ? m_focusUnit->m_side : kSideFirst;
        args.strength = w.waveStrength;
        w.slots[static_cast<std::size_t>(ERoundAction::MoraleWave)] =
            battleRoundParts()->CreateAction(ERoundAction::MoraleWave, this, args);
        w.state = kStateMoraleWave;
        return UpdateBattleRound(0);
    }
    case kStateMoraleWave:
        return run(ERoundAction::MoraleWave) ? EnterPlayerSide() : 0;
    case kStatePlayerAppoint:
        return run(ERoundAction::Appoint) ? PlayerSideAppointed() : 0;
    case kStateEnemyCaption: {
        ShowBattleStateText(0);
        m_musicList = kEnemyMusic;
        std::string music;
        CBgMusicConfigManager::getInstance()->getFightWorkStateMusic(music, kEnemyMusic);
        if (!music.empty())
            battleRoundWorld()->PlayMusic(music);
        // Deadlines are points on the machine's own clock, not on real time, so they move on only
        // while the machine is stepped.
        w.deadline = w.clock + BattleWaitSeconds(0.5);
        w.state = kStateEnemyWait;
        // Unwatched, the next state is tried in the same call instead of in the next frame.
        return BattleWatched() ? 0 : UpdateBattleRound(0);
    }
    case kStateEnemyWait: {
        if (w.clock < w.deadline)
            return 0;
        // Serves the jump to the AI wait just below. The other way through the enemy's appointment
        // sets a new deadline of its own.
        w.deadline = w.clock + BattleWaitSeconds(1.0);
        // A battle that is being left skips the enemy's appointment.
        if (m_endRequested) {
            w.state = kStateAiWait;
            return BattleWatched() ? 0 : UpdateBattleRound(0);
        }
        TRoundActionArgs args;
        args.side = kSideSecond;
        w.slots[static_cast<std::size_t>(ERoundAction::Appoint)] =
            CreateUnitAiAction(ERoundAction::Appoint, this, args);
        w.state = kStateEnemyAppoint;
        return UpdateBattleRound(0);
    }
    case kStateEnemyAppoint:
        if (!run(ERoundAction::Appoint))
            return 0;
        // Appointments can leave units defeated; they are removed before the battle is tested for
        // a decision.
        RemoveDefeatedUnits();
        if (IsDecisiveLoss())
            return EndCheck();
        w.deadline = w.clock + BattleWaitSeconds(1.0);
        w.state = kStateAiWait;
        return BattleWatched() ? 0 : UpdateBattleRound(0);
    case kStateAiWait:
        if (w.clock < w.deadline)
            return 0;
        // Online the other player's operations arrive through the operation queue instead.
        if (m_endRequested || IsOnlineBattle())
            return RoundEnd();
        w.slots[static_cast<std::size_t>(ERoundAction::EnemyAi)] = CreateUnitAiAction(ERoundAction::EnemyAi, this, {});
        w.state = kStateEnemyAi;
        return UpdateBattleRound(0);
    case kStateEnemyAi:
        if (!run(ERoundAction::EnemyAi))
            return 0;
        return IsDecisiveLoss() ? EndCheck() : RoundEnd();
    case TBattleRoundWords::kStateResult:
        // The result stays on the screen until the end is requested, and only then does the end
        // delegate hear it.
        return m_endRequested ? ReportRound(m_battleResult) : 0;
    default:
        return ContinueEvents(state, dt);
    }
}

int CMapLayer::RoundStart()
{
    // While input is on hold the round does not begin: the state stays at the start and is tried
    // again on the next call.
    if (GetInputController()->IsMode(CBattleInputController::kHold)) {
        m_roundWords.state = TBattleRoundWords::kStateRoundStart;
        return 3;
    }
    RemoveDefeatedUnits();
    if (IsDecisiveLoss())
        return EndCheck();
    ReseedRoundDraws();
    // The first round plays its opening and gets its upkeep afterwards; later rounds go straight
    // to the upkeep below. Either way it runs once a round.
    if (m_openingPending == 1) {
        m_roundWords.slots[static_cast<std::size_t>(ERoundAction::Opening)] =
            battleRoundParts()->CreateAction(ERoundAction::Opening, this, {});
        m_roundWords.state = kStateOpening;
        return UpdateBattleRound(0);
    }
    RoundUpkeep();
    return UpdateBattleRound(0);
}

// Readies all units for the round: the monthly morale drain, escapes, full-morale troops,
// equipment growth and the acted marks. It ends in the banner state, from which the machine goes
// on.
void CMapLayer::RoundUpkeep()
{
    IBattleRoundParts& parts = *battleRoundParts();
    const int dayOfMonth = battleRoundWorld()->DayOfMonth();
    // Holds on every thirtieth round while a banner side is found. The drain grows each time:
    // round index 29 gives n = 1 and 20 morale, index 59 gives n = 2 and 40.
    if ((m_round + 1) % 30 == 0 && FindBannerSide()) {
        const int n = (m_round + 1) / 30;
        for (CMapSprite* unit : m_unitSprites) {
            // The banner's own side and neutral units are spared, as are units with a category
            // outside 1 to 3.
            if (unit->m_side == m_bannerSide || unit->m_side == kSideNeutral || unit->m_category < 1 ||
                unit->m_category > 3)
                continue;
            CBattleFieldMessageManager::getInstance()->LogMoraleDrain(unit, 20 * n);
            parts.ChangeMorale(*unit, -20 * n);
        }
    }
    UpdateBattleMusic();
    ReseedRoundDraws();
    disableEndPhaseButton(m_endPhaseButton);
    // The request of the last round is forgotten here, before a month's last day asks for it again below.
    m_phaseEndRequested = 0;
    for (CMapSprite* unit : m_unitSprites) {
        const bool fighting = IsCombatCategory(unit->m_category);
        // A fighting unit without morale loses its appointment and is set to escape. This comes
        // after the drain, so the drain can bring it about in the same round.
        if (fighting && parts.Morale(*unit) == 0) {
            unit->RemoveBuff(kBuffAppoint);
            parts.AddEscapeBuff(*unit);
        }
        if (fighting && fullMoraleType(unit->m_armyType) && parts.Morale(*unit) < 100) {
            parts.SetMorale(*unit, 100);
            parts.ShowSkillText(*unit, kSkillTextFullMorale);
        }
        applyEquipmentRound(*unit, parts);
        // A unit that helped a volley last round may help again.
        unit->m_canSupport = 1;
        m_roundWords.firstAttackOfRound = 1;
        // On day 30 nobody takes orders: all units are marked as having acted, and the phase is
        // asked to end after the loop.
        if (dayOfMonth == 30) {
            parts.MarkActed(*unit);
            unit->StopMoveSound();
        } else
            parts.ResetTint(*unit);
        // The city gate and the banner's kind never take orders.
        if (unit->m_armyType == 42 || unit->m_armyType == kArmyTypeCityGate)
            parts.MarkActed(*unit);
    }
    if (dayOfMonth == 30) {
        RequestPhaseEnd();
        disableEndPhaseButton(m_endPhaseButton);
    }
    ShowRoundBanner();
    m_roundWords.state = kStateBanner;
}

void CMapLayer::ShowRoundBanner()
{
    Node* banner = roundBanner();
    if (banner == nullptr)
        return;
    // Hidden at once when nobody watches, so a fade left from an earlier round does not linger.
    if (!BattleWatched()) {
        banner->stopAllActions();
        banner->setVisible(false);
        return;
    }
    banner->setOpacity(255);
    banner->setVisible(true);
    // Stops a fade still running from the round before; its closing action would otherwise hide
    // the new banner too early.
    banner->stopAllActions();
    banner->runAction(Sequence::create(Spawn::create(FadeOut::create(2.0f), nullptr),
                                       CallFunc::create([banner] { banner->setVisible(false); }), nullptr));
}

int CMapLayer::WaterPhaseDone()
{
    BuffsRoundBegin();
    // The ambient sounds pause while the campaign plays its part of a month's first day and come back on the
    // second, as the affairs query screen was answered.
    IBattleRoundWorld& world = *battleRoundWorld();
    // Day 30 becomes 0, so neither of the two tests below holds on it.
    const int d = world.DayOfMonth() % 30;
    const bool stop = d == 1 && !world.AffairsAnswer(0);
    const bool start = d == 2 && (world.AffairsAnswer(0) || world.AffairsAnswer(1));
    // The two cannot both hold, since they need different days. That is why start alone tells the
    // sound calls which way to go.
    if (stop || start) {
        const int fires = static_cast<int>(std::count_if(m_tileBuffs.begin(), m_tileBuffs.end(),
                                                         [](const CBuffer* b) { return b->m_type == kBuffFire; }));
        // One call for each burning tile buff, so as many fire sounds are stopped or started as
        // there are fires.
        for (int i = 0; i < fires; ++i)
            world.PlaySound(33, start);
        if (m_todayWeather == 3)
            world.PlaySound(61, start);
        if (m_todayWeather == 4)
            world.PlaySound(62, start);
    }
    RemoveDefeatedUnits();
    if (IsDecisiveLoss())
        return EndCheck();
    // The panel is refreshed on the next call, not in this one, because 1 is returned without
    // stepping on.
    m_roundWords.state = kStatePanel;
    return 1;
}

// Reached from the round's panel step directly, or after the morale wave when troops were
// deployed. The player side's appointment runs as an action from the same factory as the enemy's.
int CMapLayer::EnterPlayerSide()
{
    ShowBattleStateText(1);
    TRoundActionArgs args;
    args.side = kSideFirst;
    m_roundWords.slots[static_cast<std::size_t>(ERoundAction::Appoint)] =
        CreateUnitAiAction(ERoundAction::Appoint, this, args);
    m_roundWords.state = kStatePlayerAppoint;
    return UpdateBattleRound(0);
}

// Does the work between the appointment and the events in a fixed order: accident deaths first,
// then reinforcements, then the chain. The battle is tested before and after the deaths, so a
// decided battle gets no reinforcements.
int CMapLayer::PlayerSideAppointed()
{
    if (IsDecisiveLoss())
        return EndCheck();
    if (battleRoundWorld()->DayOfMonth() != 1)
        m_endPromptArmed = 1;
    AccidentDeaths();
    if (IsDecisiveLoss())
        return EndCheck();
    for (int kind = 0; kind < kReinforceKinds; ++kind) {
        if (!m_roundWords.reinforce[static_cast<std::size_t>(kind)])
            continue;
        SpawnReinforcements(kind);
        // The request is used up by the spawn, even if some of the units found no tile.
        m_roundWords.reinforce[static_cast<std::size_t>(kind)] = 0;
        if (kind == kReinforceQiangzu) {
            m_roundWords.reinforceValue[kReinforceQiangzu] = 0;
            m_roundWords.reinforceCount = 0;
        }
        // From this kind on, the spawn uses an anchor stored earlier. It is dropped here so that a
        // later call cannot start from an old tile; the kinds before it work out their anchor
        // while spawning.
        if (kind >= kReinforceQiangzu) {
            m_roundWords.reinforceAnchor[static_cast<std::size_t>(kind)] = nullptr;
            m_roundWords.reinforceValue[static_cast<std::size_t>(kind)] = 0;
        }
    }
    return StartEvents(0);
}

int CMapLayer::BeginPlayerPhase()
{
    m_roundWords.state = kStatePlayer;
    // Cleared so that the step below opens the phase with Begin before its first step.
    m_roundWords.playerPhaseBegun = 0;
    return StepPlayerPhase(0);
}

// The phase's result steers the machine: 0 keeps waiting for the player, 2 goes to the end check,
// and anything else hands over to the enemy.
int CMapLayer::StepPlayerPhase(float dt)
{
    IBattlePlayerPhase& phase = *battlePlayerPhase();
    if (!m_roundWords.playerPhaseBegun) {
        // Set before Begin is called, so a step made from inside Begin does not open the phase a
        // second time.
        m_roundWords.playerPhaseBegun = 1;
        phase.Begin(this);
    }
    const int result = phase.Step(this, dt);
    if (result == 0)
        return 0;
    // Cleared on both ways out, so the next player phase begins afresh.
    m_roundWords.playerPhaseBegun = 0;
    // The battle was decided or is being left during the phase.
    if (result == 2)
        return EndCheck();
    GetInputController()->SetMode(CBattleInputController::kIdle);
    m_roundWords.state = kStateEnemyCaption;
    return 1;
}

void CMapLayer::InstallIllustrationWriter()
{
    // A page's caption names the general the battle last spoke of (the one who fell, for illustration 54).
    using Writer = galehold::CFunctionDelegate<const TIllustrationInfo*, char*, int>;
    // The writer captures the layer and reads the title when a page is shown, not when it is
    // installed, so a later change of the title still appears.
    CIllustrationManager::getInstance()->setTextCallback(
        new Writer([this](const TIllustrationInfo* page, char* buffer, int size) {
            if (page == nullptr || buffer == nullptr || size <= 0)
                return;
            // The language text is the format and the title its one argument, so a page's text may
            // ask for one string at most.
            formatText(buffer, static_cast<std::size_t>(size),
                       CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(page->TextID)),
                       m_titleText.c_str());
        }));
}

void CMapLayer::RemoveDefeatedUnits()
{
    IBattleRoundParts& parts = *battleRoundParts();
    // The search starts over after each removal, because taking a unit out changes the list and
    // the old iterator can no longer be used. The loop ends only because RemoveUnit takes the unit
    // off this list.
    for (;;) {
        auto it = std::find_if(m_unitSprites.begin(), m_unitSprites.end(),
                               [&parts](const CMapSprite* unit) { return parts.IsDefeated(*unit); });
        if (it == m_unitSprites.end())
            return;
        RemoveUnit(*it);
    }
}

void CMapLayer::RefreshAppointIndicator()
{
    // Hidden first, so the indicator goes away when no unit qualifies any more. A unit of the
    // player's side needs both the appoint buff and an eligible army type.
    ShowAppointIndicator(false);
    const bool any = std::any_of(m_unitSprites.begin(), m_unitSprites.end(), [](const CMapSprite* unit) {
        return unit->m_side == kSideFirst && unit->CarriesBuff(kBuffAppoint) && IsAppointEligible(unit->m_armyType);
    });
    if (any)
        ShowAppointIndicator(true);
}
