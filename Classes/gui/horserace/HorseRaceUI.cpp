/*
 * Runs the horse race screen from the start gauge to the result panel. startRace fills the
 * widgets, builds a new race ground and starts the gauge; a click or the end of the countdown
 * leads to beginRun, which opens the gates and sets the ground running. From then on update
 * advances the ground each frame and copies the riders' places, mana and stamina into the widgets,
 * while the skill and sprint buttons act on the player's rider. When the ground reports the end,
 * showResult fills the result panel, and closing hands the first two generals to the callback.
 * preloadRace loads the sprite sheets, which the destructor takes out of the cache again.
 */
#include "gui/horserace/HorseRaceUI.h"

#include "common/BgMusicConfigManager.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/horserace/HorseRaceTree.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHRLogMgr.h"
#include "horserace/CHRSkillMgr.h"
#include "horserace/CHorseRacePlayer.h"
#include "horserace/CRaceGround.h"
#include "horserace/HRAnchorFile.h"
#include "horserace/HRFrameFiles.h"
#include "horserace/HRSkillSupport.h"

#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "2d/CCAnimation.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/CSLoader.h"
#include "platform/CCFileUtils.h"
#include "ui/UIImageView.h"
#include "ui/UILoadingBar.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "ui/UITextBMFont.h"

#include <algorithm>
#include <cstdio>

using namespace cocos2d;
using horserace::nodeAt;
using horserace::widgetAt;

namespace {

constexpr const char* kRaceScreenFile = "horserace.csb";
constexpr const char* kViewerSheet = "res/horserace/plist/Plist_hr_viewer_1.plist";
constexpr int kRaceSkillNameText = 72251;
// Lane 0 is the player's and lanes 1 to 4 are the opponents'.
constexpr int kMaxLanes = 5;
// At most solo_00 to solo_19 are looked for per model.
constexpr int kMaxSolo = 20;
constexpr float kLogInterval = 0.5f;
constexpr float kHoldToDescribe = 1.0f;
// Shared by both sides of the centred surname, 8 on each.
constexpr float kMarkerPadding = 16.0f;

// Matched as parts of a frame key, so a path or number around the action name does not matter.
const char* const kHorsebackFrames[] = {"b_stand", "b_run", "b_attack1", "b_arrow", "b_darts",
                                        "b_turnroundarrow", "b_turnrounddarts", "b_burst"};
// Endings of the Plist_hr_effect_ file names; the effects this screen plays itself, start_ptr,
// left and right, are among them.
const char* const kRaceSheets[] = {"start_line", "start_ptr", "fly_dust", "left", "right", "headarrow",
                                   "addspeed", "subspeed", "addmp", "submp", "addsp", "addsp_persist",
                                   "subsp", "charge", "defence", "calm", "sparkfire", "thunder",
                                   "fallstone", "fog", "arrow_to_front", "arrow_to_back"};
const char* const kAvatarSheets[] = {"soldier", "nail", "rope"};

// The current screen, not an owning reference; closing clears it before the object itself is gone.
HorseRaceUI* s_race = nullptr;

// A format with a single %d may be used too: snprintf ignores the surplus argument, so callers
// pass 0 for b.
std::string formatted(const char* format, int a, int b)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// Drops the fraction and treats negative time as zero: 75.9 seconds gives "01:15".
std::string clock(float seconds)
{
    const int whole = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    return formatted("%02d:%02d", whole / 60, whole % 60);
}

// Speeds are integers in ten-thousandths: 75000 is shown as "7.50".
std::string speedText(int speed)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(speed) / 10000.0);
    return buffer;
}

void setLabel(Node* label, const std::string& value)
{
    horserace::setAnyText(label, value);
}

// Whether a rider sheet holds a frame of the horseback actions, among the keys of its frames dictionary.
bool holdsHorsebackFrame(const std::string& text)
{
    // Walks the text from key to key without parsing the XML. The search goes on from each closing
    // tag, and a key that is never closed ends it with false.
    std::size_t at = 0;
    while ((at = text.find("<key>", at)) != std::string::npos) {
        // The length of "<key>", so the key starts right behind the tag.
        at += 5;
        const std::size_t end = text.find("</key>", at);
        if (end == std::string::npos)
            return false;
        const std::string key = text.substr(at, end - at);
        for (const char* action : kHorsebackFrames)
            if (key.find(action) != std::string::npos)
                return true;
        at = end;
    }
    return false;
}

// Takes the pointer by reference and nulls it, because the parent's reference may be the last one
// and the sprite may be gone after the removal. A second call then does nothing.
void removeEffect(Sprite*& sprite)
{
    if (sprite == nullptr)
        return;
    sprite->stopAllActions();
    sprite->removeAllChildren();
    sprite->removeFromParent();
    sprite = nullptr;
}

// Both values lose their ten-thousandths first: 455000 of 1000000 becomes 45 of 100 and gives 45.
// A maximum below 10000 gives 0, which also avoids a division by zero.
int percentOf(int value, int maximum)
{
    const int top = maximum / 10000;
    return top > 0 ? (value / 10000) * 100 / top : 0;
}

} // namespace

// Grades where the pointer stopped: 0 for a miss, 1 for good, 2 for perfect. The bounds themselves
// count as hits, and the good range is tested first, so a perfect hit must lie inside it too.
int HorseRaceUI::startBonusAt(float x)
{
    if (x < kGoodLow || x > kGoodHigh)
        return 0;
    return x >= kPerfectLow && x <= kPerfectHigh ? 2 : 1;
}

// The marker carries the whole surname, one character in the languages that write it so and a word in the
// others: cut to its first bytes, a word leaves a stub that two riders may share (and may split a letter).
void HorseRaceUI::showMarkerName(int lane, const CGeneral* general)
{
    ui::Text* text = m_markerTexts[lane];
    const char* surname =
        general != nullptr ? CLanguageManager::getInstance()->getTextForKey(general->strsurname.c_str()) : "";
    // The text is set before the width is measured below, since its content size depends on the
    // string.
    setLabel(text, surname != nullptr ? surname : "");
    ui::ImageView* marker = m_markers[lane];
    if (marker == nullptr || text == nullptr)
        return;
    const Size size = marker->getContentSize();
    // The marker's present width is the minimum: a marker 50 wide with a text 40 wide becomes 56,
    // with a text 20 wide it stays 50.
    const float width = std::max(size.width, text->getContentSize().width + kMarkerPadding);
    marker->setContentSize(Size(width, size.height));
    text->setPosition(Vec2(width / 2, size.height / 2));
}

HorseRaceUI* HorseRaceUI::getInstance()
{
    return screenSingleton(
        s_race, [] { return new (std::nothrow) HorseRaceUI(); },
        [](HorseRaceUI* screen) { return screen->initScreen(); });
}

// Unlike getInstance, creates nothing, so the result may be null.
HorseRaceUI* HorseRaceUI::peekInstance()
{
    return s_race;
}

HorseRaceUI::~HorseRaceUI()
{
    delete m_ground;
    m_ground = nullptr;
    delete CHRLogMgr::getInstance();
    auto* cache = SpriteFrameCache::getInstance();
    for (const std::string& sheet : m_sheets)
        cache->removeSpriteFramesFromFile(sheet);
    // By now the getter may already hold a newer screen, because closing clears the pointer before
    // this object dies; only an entry for this very object is reset.
    if (s_race == this)
        s_race = nullptr;
}

bool HorseRaceUI::initScreen()
{
    if (!Layer::init())
        return false;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kViewerSheet);
    // Each sheet loaded by this screen is noted here, and the destructor removes them by this
    // list.
    m_sheets.push_back(kViewerSheet);
    m_root = loadScreenLayout(this, kRaceScreenFile);
    if (m_root == nullptr)
        return false;
    m_overlay = m_root->getChildByTag(2);
    m_startPanel = m_root->getChildByTag(4);
    m_resultPanel = m_root->getChildByTag(3);
    Node* trackView = m_root->getChildByTag(1);
    // Panels that later code uses without a null test must exist, or the screen is not created.
    // Widgets looked up further down are mostly optional and tested where they are used.
    if (m_overlay == nullptr || m_startPanel == nullptr || m_resultPanel == nullptr ||
        dynamic_cast<ui::ScrollView*>(trackView) == nullptr)
        return false;
    for (int tag : {1, 3, 4})
        if (Node* node = m_root->getChildByTag(tag))
            centerOnScreen(node, false);
    fitChildrenToWindow(m_overlay);
    // Must follow the centring loop, which also moves child 1: the track view has to end at the
    // origin.
    trackView->setPosition(Vec2::ZERO);
    m_track = nodeAt(trackView, {2});
    if (m_track == nullptr)
        return false;
    char path[128];
    // Plays the layout's timeline in an endless loop on child 3 of the track view; without the
    // timeline or that child the race still works.
    if (auto* timeline = CSLoader::createTimeline(layerFilePath(kRaceScreenFile, path, sizeof path)))
        if (Node* looping = trackView->getChildByTag(3)) {
            looping->runAction(timeline);
            timeline->gotoFrameAndPlay(0, timeline->getDuration(), true);
        }
    for (int i = 0; i < 4; ++i)
        m_gates[i] = nodeAt(trackView, {4, i + 1});

    // Hidden, with a handler that does nothing.
    if (auto* silent = widgetAt<ui::Widget>(m_overlay, {1001})) {
        silent->setVisible(false);
        silent->addClickEventListener([](Ref*) {});
    }
    if (auto* close = widgetAt<ui::Widget>(m_overlay, {1000})) {
        close->setVisible(false);
        close->addClickEventListener([this](Ref*) { onCloseClicked(); });
    }
    m_skillButton = widgetAt<ui::Widget>(m_overlay, {4, 2, 2});
    m_sprintButton = widgetAt<ui::Widget>(m_overlay, {6, 5, 2});
    auto* resultClose = widgetAt<ui::Widget>(m_resultPanel, {7});
    auto* gauge = dynamic_cast<ui::Widget*>(m_startPanel);
    // The screen needs the two action buttons, the gauge and the button that closes the result, so
    // a layout without one of them is refused.
    if (m_skillButton == nullptr || m_sprintButton == nullptr || resultClose == nullptr || gauge == nullptr)
        return false;
    m_skillButton->setTouchEnabled(true);
    m_skillButton->addTouchEventListener([this](Ref*, ui::Widget::TouchEventType t) { onSkillTouch(t); });
    m_sprintButton->setTouchEnabled(true);
    m_sprintButton->addTouchEventListener([this](Ref*, ui::Widget::TouchEventType t) { onSprintTouch(t); });
    resultClose->addClickEventListener([this](Ref*) { onCloseClicked(); });
    gauge->setTouchEnabled(true);
    gauge->addClickEventListener([this](Ref*) { onGaugeClicked(); });

    m_rank = nodeAt(m_overlay, {1, 1, 1});
    m_riderCount = widgetAt<ui::Text>(m_overlay, {1, 1, 2});
    // The marker tags start at 0 like the lanes, so lane and tag are the same number.
    for (int lane = 0; lane < kMaxLanes; ++lane) {
        m_markers[lane] = widgetAt<ui::ImageView>(m_overlay, {2, 1, lane});
        m_markerTexts[lane] = widgetAt<ui::Text>(m_markers[lane], {1});
    }
    m_time = widgetAt<ui::Text>(m_overlay, {3, 1, 1});
    m_skillPanel = nodeAt(m_overlay, {4, 1});
    m_manaBar = widgetAt<ui::LoadingBar>(m_overlay, {4, 2, 1});
    m_manaText = widgetAt<ui::Text>(m_overlay, {4, 2, 3});
    m_skillName = widgetAt<ui::Text>(m_overlay, {4, 2, 4});
    m_speed = nodeAt(m_overlay, {5, 1, 1});
    m_staminaBar = widgetAt<ui::LoadingBar>(m_overlay, {6, 5, 1});
    m_staminaText = widgetAt<ui::Text>(m_overlay, {6, 5, 3});
    // Starts at 1: the player has the large bars instead of an opponent panel, and entry 0 is not
    // filled here.
    for (int lane = 1; lane < kMaxLanes; ++lane) {
        Opponent& o = m_opponents[lane];
        o.panel = nodeAt(m_overlay, {7, lane});
        o.name = widgetAt<ui::Text>(o.panel, {1});
        o.portrait = widgetAt<ui::ImageView>(o.panel, {0, 1});
        o.horse = widgetAt<ui::ImageView>(o.panel, {2});
        o.mana = widgetAt<ui::LoadingBar>(o.panel, {3, 1});
        o.stamina = widgetAt<ui::LoadingBar>(o.panel, {4, 1});
        o.flag = nodeAt(o.panel, {5});
    }
    m_resultPortrait = widgetAt<ui::ImageView>(m_resultPanel, {1, 1});
    m_resultFlag = nodeAt(m_resultPanel, {1, 2});
    m_resultName = widgetAt<ui::Text>(m_resultPanel, {2});
    m_resultHorse = widgetAt<ui::ImageView>(m_resultPanel, {3, 1});
    m_resultHorseName = widgetAt<ui::Text>(m_resultPanel, {4});
    m_resultRank = nodeAt(m_resultPanel, {5});
    m_resultTime = widgetAt<ui::Text>(m_resultPanel, {6});
    m_countdown = nodeAt(m_startPanel, {1});
    m_pointer = nodeAt(m_startPanel, {2, 2});
    m_pointerRight = nodeAt(m_pointer, {1});
    m_pointerLeft = nodeAt(m_pointer, {2});
    m_stopMarker = nodeAt(m_startPanel, {2, 3});
    m_labelHolder = nodeAt(m_startPanel, {3});
    m_perfectLabel = nodeAt(m_labelHolder, {1});
    m_goodLabel = nodeAt(m_labelHolder, {2});
    // startGauge and its callbacks use both nodes without testing them.
    if (m_pointer == nullptr || m_countdown == nullptr)
        return false;

    CPublicLayer::getInstance()->addChild(this);
    // Stays hidden until startRace has filled it and calls showScreen.
    setVisible(false);
    return true;
}

Node* HorseRaceUI::logHost() const
{
    return nodeAt(m_overlay, {10});
}

// Null until startRace has built a ground; the touch handlers use a non-null result as proof that
// m_ground exists.
CHorseRacePlayer* HorseRaceUI::playerRider() const
{
    return m_ground != nullptr ? m_ground->GetPlayerRider() : nullptr;
}

// Collects all paths first and loads them in one pass at the end. Two riders with the same model
// put the same sheet in the list twice; the frame cache skips a file it has already loaded.
void HorseRaceUI::preloadRace(const std::vector<CGeneral*>& generals)
{
    std::vector<std::string> sheets;
    FileUtils* files = FileUtils::getInstance();
    for (const CGeneral* general : generals) {
        // The model name comes from stage data and saves and is joined into a path: only checked names.
        const std::string model = raceModelOf(general);
        if (general == nullptr || !isRaceModelName(model))
            continue;
        // The sheets are numbered without gaps: if solo_00 to solo_03 exist and solo_04 does not,
        // the search for this model ends there.
        for (int i = 0; i < kMaxSolo; ++i) {
            char path[160];
            std::snprintf(path, sizeof path, "res/generalactionimage/%s/solo_%02d.plist", model.c_str(), i);
            if (!files->isFileExist(path))
                break;
            // Only sheets with a riding action are loaded; the model's other sheets would take
            // memory without being shown in the race.
            if (holdsHorsebackFrame(files->getStringFromFile(path)))
                sheets.emplace_back(path);
        }
    }
    for (const char* name : kRaceSheets)
        sheets.push_back(std::string("res/horserace/plist/Plist_hr_effect_") + name + ".plist");
    for (const char* name : kAvatarSheets)
        sheets.push_back(std::string("res/horserace/plist/Plist_hr_avatar_") + name + ".plist");
    auto* cache = SpriteFrameCache::getInstance();
    for (const std::string& sheet : sheets) {
        cache->addSpriteFramesWithFile(sheet);
        m_sheets.push_back(sheet);
    }
}

// The first general is the player and the rest are the opponents in lane order. The screen object
// may be used for several races, so what the last one left in the widgets is reset before the new
// ground is built.
void HorseRaceUI::startRace(const std::vector<CGeneral*>& generals)
{
    // A race needs the player and at least one other entry; otherwise nothing is touched and the
    // screen is not shown.
    if (generals.size() < 2 || generals.front() == nullptr)
        return;
    // No update may run against the old ground while the widgets are being refilled.
    unscheduleUpdate();
    m_logTimer = 0.0f;
    if (m_skillPanel != nullptr)
        m_skillPanel->setVisible(false);
    setLabel(m_time, clock(0.0f));
    m_skillReadyEffect = nullptr;
    m_sprintEffect = nullptr;
    m_skillReadyShown = 0;
    m_cheerSound = 0;
    m_resultPanel->setVisible(false);
    for (Node* gate : m_gates)
        if (gate != nullptr)
            gate->setVisible(true);

    CGeneral* player = generals.front();
    setLabel(m_resultName, horserace::fullName(player));
    horserace::showPortrait(m_resultPortrait, player);
    setLabel(m_resultHorseName, horserace::horseName(player->raceHorse));
    horserace::showItemIcon(m_resultHorse, player->raceHorse);
    horserace::showCampFlag(m_resultFlag, player->getCamp());

    // The description is built anew for each race, since it depends on the player's skill and
    // ability 10; the old view is removed first.
    if (Node* host = nodeAt(m_skillPanel, {1})) {
        host->removeAllChildren();
        m_skillText = MyRichScrollView2::create(host->getContentSize());
        if (m_skillText != nullptr) {
            m_skillText->setAnchorPoint(Vec2(0.5f, 0.5f));
            m_skillText->setPositionType(ui::Widget::PositionType::PERCENT);
            m_skillText->setPositionPercent(Vec2(0.5f, 0.5f));
            m_skillText->defaults().colour = Color4B(255, 245, 198, 255);
            m_skillText->setFontSize(24);
            char description[CHRSkillMgr::kDescriptionSize] = "";
            CHRSkillMgr::DescribeSkill(description, player->raceSkill, player->getAbility(10));
            m_skillText->appendText(description);
            host->addChild(m_skillText);
        }
    }
    // The skill names are consecutive texts: skill 3 is text 72254.
    setLabel(m_skillName, CLanguageManager::getInstance()->getText(kRaceSkillNameText + player->raceSkill));
    setLabel(m_speed, speedText(0));
    if (m_manaBar != nullptr)
        m_manaBar->setPercent(0);
    if (m_staminaBar != nullptr)
        m_staminaBar->setPercent(0);
    setLabel(m_manaText, formatted("%d/%d", 0, 0));
    setLabel(m_staminaText, formatted("%d/%d", 0, 0));

    // Entries beyond the fifth are left out of the race: seven generals give n = 5, and the ground
    // below receives the same five.
    const int n = static_cast<int>(std::min<std::size_t>(generals.size(), kMaxLanes));
    setLabel(m_riderCount, formatted("%d", n, 0));
    // Hides what belongs to lanes without a rider: with three entries, the markers and panels of
    // lanes 3 and 4.
    for (int lane = n; lane < kMaxLanes; ++lane) {
        if (m_markers[lane] != nullptr)
            m_markers[lane]->setVisible(false);
        if (lane > 0 && m_opponents[lane].panel != nullptr)
            m_opponents[lane].panel->setVisible(false);
    }
    for (int lane = 0; lane < n; ++lane) {
        CGeneral* general = generals[static_cast<std::size_t>(lane)];
        showMarkerName(lane, general);
        // Each lane gets a marker, but only an opponent has a panel to fill; a null general leaves
        // its panel as it was.
        if (lane == 0 || general == nullptr)
            continue;
        Opponent& o = m_opponents[lane];
        setLabel(o.name, horserace::fullName(general));
        horserace::showPortrait(o.portrait, general);
        horserace::showItemIcon(o.horse, general->raceHorse);
        horserace::showCampFlag(o.flag, general->getCamp());
    }

    // The screen owns its ground, so the one from the last race is deleted before the pointer is
    // overwritten.
    delete m_ground;
    m_ground = new CRaceGround(m_root->getChildByTag(1), m_track);
    m_ground->InitRace(std::vector<CGeneral*>(generals.begin(), generals.begin() + n));
    // Comes after the ground is ready, because the end of the countdown calls beginRun on it.
    startGauge();

    std::string music;
    CBgMusicConfigManager::getInstance()->getRandomMusic("leafcardBg", music);
    // Without a configured track the current music plays on.
    if (!music.empty())
        SoundManager::getInstance()->playMusic(music, true);
    showScreen(this, this);
    // Updates run during the countdown as well; the ground is told to run only in beginRun.
    scheduleUpdate();
}

void HorseRaceUI::setCountdownDigit(int n)
{
    setLabel(m_countdown, formatted("%d", n, 0));
}

// Starts the swinging pointer and the countdown together. Either the countdown runs out and the
// race begins without a bonus, or a click stops both and takes over the start.
void HorseRaceUI::startGauge()
{
    m_startBonus = 0;
    m_pointer->stopAllActions();
    m_pointer->setPosition(Vec2(0, 22));
    m_pointer->setVisible(true);
    for (Node* node : {m_pointerLeft, m_pointerRight, m_stopMarker, m_labelHolder, m_perfectLabel, m_goodLabel})
        if (node != nullptr)
            node->setVisible(false);
    // A click in an earlier race faded the panel to 0 and switched its touch off; both are
    // restored here.
    m_startPanel->setOpacity(255);
    m_startPanel->setVisible(true);
    if (auto* gauge = dynamic_cast<ui::Widget*>(m_startPanel))
        gauge->setTouchEnabled(true);

    // Makes an instant action for the sequence; the node is tested when the action runs, as the
    // arrows are optional.
    auto show = [](Node* node, bool shown) {
        return CallFunc::create([node, shown] {
            if (node != nullptr)
                node->setVisible(shown);
        });
    };
    // One round takes 2 seconds, one each way: 0.14 + 0.86 to the right and 0.15 + 0.85 back, so
    // the speed stays near 625 units a second. The right arrow shows only from x = 90 to 626 and
    // the left one from 532 to 0, which hides both just after each turn.
    m_pointer->runAction(RepeatForever::create(Sequence::create(
        show(m_pointerLeft, false), MoveTo::create(0.14f, Vec2(90, 22)), show(m_pointerRight, true),
        MoveTo::create(0.86f, Vec2(626, 22)), show(m_pointerRight, false), MoveTo::create(0.15f, Vec2(532, 22)),
        show(m_pointerLeft, true), MoveTo::create(0.85f, Vec2(0, 22)), nullptr)));

    m_countdown->stopAllActions();
    setCountdownDigit(3);
    m_countdown->runAction(Sequence::create(
        DelayTime::create(1.0f), CallFunc::create([this] { setCountdownDigit(2); }), DelayTime::create(1.0f),
        CallFunc::create([this] { setCountdownDigit(1); }), DelayTime::create(1.0f), CallFunc::create([this] {
            // Reached only when nobody clicked in the 3 seconds, as a click stops this sequence;
            // beginRun therefore runs once per race.
            beginRun();
            m_startPanel->setVisible(false);
        }),
        nullptr));
}

// Freezes the gauge, grades the pointer's position and starts the race after the panel has faded
// out.
void HorseRaceUI::onGaugeClicked()
{
    if (!m_startPanel->isVisible())
        return;
    if (auto* gauge = dynamic_cast<ui::Widget*>(m_startPanel)) {
        // The panel stays visible for the second of its fade, so the touch flag is what keeps a
        // second click from starting the race twice.
        if (!gauge->isTouchEnabled())
            return;
        gauge->setTouchEnabled(false);
    }
    SoundManager::getInstance()->playEffect("sound/newbattlemusic/steaddefendend.ogg");
    m_pointer->stopAllActions();
    // Stops the other way to the start, otherwise the countdown would call beginRun as well.
    m_countdown->stopAllActions();
    const float x = m_pointer->getPositionX();
    m_pointer->setVisible(false);
    if (m_stopMarker != nullptr) {
        // The marker stands 10 left of the pointer's x: a stop at 300 puts it at 290. The grade
        // below uses the pointer's own x.
        m_stopMarker->setPositionX(x - 10.0f);
        m_stopMarker->setVisible(true);
    }
    m_startBonus = startBonusAt(x);
    if (m_startBonus > 0 && m_labelHolder != nullptr) {
        m_labelHolder->setVisible(true);
        if (Node* label = m_startBonus == 2 ? m_perfectLabel : m_goodLabel)
            label->setVisible(true);
    }
    if (m_stopMarker != nullptr)
        effectSprite(m_stopMarker, Vec2(-60, -60), "start_ptr", false);
    // The race begins when the fade ends, one second after the click. The rider is set running
    // first and then gets the buff, whose strength grows with the grade: a perfect stop gives
    // twice the value of a good one, and a miss passes 0.
    m_startPanel->runAction(Sequence::create(FadeOut::create(1.0f), CallFunc::create([this] {
                                                 beginRun();
                                                 if (CHorseRacePlayer* rider = playerRider())
                                                     CHRBuffManager::getInstance()->AddBuff(
                                                         rider, 0, nullptr, 0, m_startBonus * kStartBuffPerBonus,
                                                         kStartBuffSeconds);
                                                 m_startPanel->setVisible(false);
                                             }),
                                             nullptr));
}

// The common start for both ways out of the gauge.
void HorseRaceUI::beginRun()
{
    for (Node* gate : m_gates)
        if (gate != nullptr)
            gate->setVisible(false);
    if (m_ground != nullptr)
        m_ground->setRunning(1);
    SoundManager::getInstance()->playEffect("sound/newbattlemusic/holdhigh.ogg");
}

// One frame of the race: advances the ground, then copies its state into the widgets, then lets a
// log line out when it is time.
void HorseRaceUI::update(float dt)
{
    if (m_ground == nullptr)
        return;
    // State 3 ends the race. No further update is scheduled, but the rest of this pass still runs,
    // so markers and bars get their last values.
    if (m_ground->Update(dt) == 3) {
        setLabel(m_speed, speedText(0));
        unscheduleUpdate();
        showResult();
    }
    std::vector<CHorseRacePlayer*> ranking;
    m_ground->GetRanking(ranking);
    // The place of the rider in hand: the ranking is ordered from the first, so p is 1 for the
    // leader.
    int p = 0;
    for (CHorseRacePlayer* rider : ranking) {
        ++p;
        const int lane = rider->getLane();
        // Scales the covered distance to the marker strip: a rider with a quarter of the track
        // left stands at three quarters of kMarkerRun.
        if (lane >= 0 && lane < kMaxLanes && m_markers[lane] != nullptr)
            m_markers[lane]->setPositionX((kTrackLength - rider->getRemainingDistance()) / kTrackLength * kMarkerRun);
        const int mana = percentOf(rider->getMana(), rider->getMaxMana());
        const int stamina = percentOf(rider->getStamina(), rider->getMaxStamina());
        // The first rider to finish starts the looped sound; its id is then not 0, which keeps
        // later finishers from starting it again. showResult stops it.
        if (m_cheerSound == 0 && rider->HasState(kRiderFinished))
            m_cheerSound = SoundManager::getInstance()->playEffect("sound/newbattlemusic/holdhigh.ogg", true);
        // Opponents have only their two small bars; everything below the continue is for the
        // player.
        if (rider != playerRider()) {
            if (lane > 0 && lane < kMaxLanes) {
                if (m_opponents[lane].mana != nullptr)
                    m_opponents[lane].mana->setPercent(static_cast<float>(mana));
                if (m_opponents[lane].stamina != nullptr)
                    m_opponents[lane].stamina->setPercent(static_cast<float>(stamina));
            }
            continue;
        }
        if (m_manaBar != nullptr)
            m_manaBar->setPercent(static_cast<float>(mana));
        setLabel(m_manaText, formatted("%d/%d", rider->getMana() / 10000, rider->getMaxMana() / 10000));
        if (m_staminaBar != nullptr)
            m_staminaBar->setPercent(static_cast<float>(stamina));
        setLabel(m_staminaText, formatted("%d/%d", rider->getStamina() / 10000, rider->getMaxStamina() / 10000));
        // Compared in whole points: mana 295000 counts as 29 and does not reach a cost of 30.
        if (rider->getMana() / 10000 < raceSkillCost(rider->getSkillKind())) {
            m_skillReadyShown = 0;
            removeEffect(m_skillReadyEffect);
        } else if (m_skillReadyShown == 0) {
            // The flag makes the glow appear once when the mana suffices, not anew on each frame;
            // it is cleared when the mana falls below the cost.
            m_skillReadyShown = 1;
            m_skillReadyEffect = effectSprite(m_skillButton, Vec2(-20, 0), "left", true);
        }
        setLabel(m_rank, formatted("%d", p, 0));
        setLabel(m_time, clock(rider->getRaceTime()));
        setLabel(m_speed, speedText(rider->GetSpeed()));
        m_skillHoldTimer += dt;
        m_sprintTimer += dt;
        if (m_skillHeld != 0 && m_skillHoldTimer >= kHoldToDescribe) {
            // Keeps the fraction only: 1.02 becomes 0.02. While the button stays down this comes
            // round each second and merely shows the panel again; m_skillDescribed remembers that
            // it was shown.
            m_skillHoldTimer -= static_cast<float>(static_cast<int>(m_skillHoldTimer));
            m_skillDescribed = 1;
            if (m_skillPanel != nullptr)
                m_skillPanel->setVisible(true);
        }
        if (m_sprinting != 0) {
            // The second addition in the same frame, which makes the timer run double;
            // onSprintTouch counts on that when it measures a short press.
            m_sprintTimer += dt;
            // Ends only the glow and the sound. m_sprinting stays set until the finger lifts, so
            // the release still reaches StopCharge.
            if (rider->getStamina() < kStaminaUnit || rider->HasState(kRiderFinished))
                stopSprintEffect();
        }
    }
    // Lets at most one line out per half second, so a burst of events leaves the log as a readable
    // row.
    if (m_logTimer < kLogInterval) {
        m_logTimer += dt;
    } else {
        m_logTimer = 0.0f;
        showNextLogLine();
    }
}

// A sound id of 0 means that nothing plays, so repeated calls are harmless.
void HorseRaceUI::stopSprintEffect()
{
    removeEffect(m_sprintEffect);
    if (m_sprintSound != 0)
        SoundManager::getInstance()->stopSound(m_sprintSound);
    m_sprintSound = 0;
}

// A short press casts the skill, a hold of a second shows its description instead; update counts
// the time.
void HorseRaceUI::onSkillTouch(ui::Widget::TouchEventType type)
{
    CHorseRacePlayer* rider = playerRider();
    // Touches count only during the run. With a rider at hand the ground exists too, so it is used
    // below without a test.
    if (rider == nullptr || rider->HasState(kRiderWaiting) || rider->HasState(kRiderFinished))
        return;
    switch (type) {
    case ui::Widget::TouchEventType::BEGAN:
        m_skillHoldTimer = 0.0f;
        m_skillHeld = 1;
        m_skillDescribed = 0;
        break;
    case ui::Widget::TouchEventType::ENDED:
    // A finger that slid off the button ends the press like a normal release, and a short one
    // casts as well.
    case ui::Widget::TouchEventType::CANCELED:
        // The timer keeps only its fraction once the description shows: a hold that showed it never casts.
        if (m_skillDescribed == 0 && m_skillHoldTimer < kHoldToDescribe && m_ground->CastSkill(rider) == 1)
            SoundManager::getInstance()->playEffect("sound/solo/ds.ogg");
        if (m_skillPanel != nullptr)
            m_skillPanel->setVisible(false);
        m_skillHeld = 0;
        m_skillDescribed = 0;
        break;
    default:
        break;
    }
}

// Pressing starts the charge and the looped sound, releasing ends both; the glow may already be
// gone if update found the stamina used up.
void HorseRaceUI::onSprintTouch(ui::Widget::TouchEventType type)
{
    CHorseRacePlayer* rider = playerRider();
    if (rider == nullptr || rider->HasState(kRiderWaiting) || rider->HasState(kRiderFinished)) {
        removeEffect(m_sprintEffect);
        return;
    }
    switch (type) {
    case ui::Widget::TouchEventType::BEGAN:
        // Less than one unit of stamina starts nothing, and m_sprinting stays as it was.
        if (rider->getStamina() < kStaminaUnit)
            return;
        removeEffect(m_sprintEffect);
        m_sprintEffect = effectSprite(m_sprintButton, Vec2(10, 10), "right", true);
        m_sprinting = 1;
        m_sprintTimer = 0.0f;
        // Whole units only: stamina for three and a half units passes 3.
        m_ground->StartCharge(rider, rider->getStamina() / kStaminaUnit);
        m_skillHoldTimer = 0.0f;
        // A loop still playing is stopped before its id is overwritten, since it could not be
        // stopped afterwards.
        if (m_sprintSound != 0)
            SoundManager::getInstance()->stopSound(m_sprintSound);
        m_sprintSound = SoundManager::getInstance()->playEffect("sound/newbattlemusic/grounded.ogg", true);
        break;
    case ui::Widget::TouchEventType::ENDED:
    case ui::Widget::TouchEventType::CANCELED:
        // A release whose press did not start a sprint must not stop a charge or cost stamina.
        if (m_sprinting == 0)
            return;
        m_ground->StopCharge();
        // The timer runs double while sprinting: below 1 is a press of less than half a second.
        if (m_sprintTimer < 1.0f)
            rider->SubStamina(kStaminaUnit);
        stopSprintEffect();
        m_sprinting = 0;
        break;
    default:
        break;
    }
}

// Takes one line from the log and lets it float up and fade. The log is only peeked at, so asking
// for a line does not create one.
void HorseRaceUI::showNextLogLine()
{
    CHRLogMgr* log = CHRLogMgr::peekInstance();
    Node* host = logHost();
    std::string line;
    if (log == nullptr || host == nullptr || log->PopLogText(line) == 0 || line.empty())
        return;
    Node* holder = Node::create();
    MyRichScrollView2* view = MyRichScrollView2::create(Size(1200, 45));
    if (holder == nullptr || view == nullptr)
        return;
    view->setAnchorPoint(Vec2(0.0f, 0.5f));
    view->setPositionType(ui::Widget::PositionType::PERCENT);
    view->setPositionPercent(Vec2(0.5f, 0.5f));
    view->setFontSize(32);
    view->appendMarkup(line.c_str());
    // The holder carries the movement and the removal, while the view keeps its own percent
    // position inside it.
    holder->addChild(view);
    holder->setPosition(Vec2(10, 400));
    host->addChild(holder);
    // Rises 450 in 4 seconds, from y = 400 to 850. At 112.5 a second, lines half a second apart
    // are about 56 apart, more than the view's height of 45. RemoveSelf then takes the holder out
    // together with its view.
    holder->runAction(Sequence::create(
        Spawn::create(MoveBy::create(4.0f, Vec2(0, 450)), FadeOut::create(4.0f), nullptr), RemoveSelf::create(),
        nullptr));
}

// Looks for the player in the final ranking to get the place and the time; the names and pictures
// on the panel were already set by startRace.
void HorseRaceUI::showResult()
{
    if (m_ground == nullptr)
        return;
    std::vector<CHorseRacePlayer*> ranking;
    m_ground->GetRanking(ranking);
    int p = 0;
    for (CHorseRacePlayer* rider : ranking) {
        ++p;
        if (rider != playerRider())
            continue;
        // The first two places get one sound, the third and lower the other.
        SoundManager::getInstance()->playEffect(p <= 2 ? "sound/environment/cg.ogg" : "sound/solo/dtsb.ogg");
        setLabel(m_resultTime, clock(rider->getRaceTime()));
        setLabel(m_resultRank, formatted("%d", p, 0));
    }
    if (m_cheerSound != 0)
        SoundManager::getInstance()->stopSound(m_cheerSound);
    m_cheerSound = 0;
    m_resultPanel->setVisible(true);
}

// Ends the two looped sounds, which would otherwise play on after the screen is gone.
void HorseRaceUI::stopSounds()
{
    SoundManager* sound = SoundManager::getInstance();
    if (m_sprintSound != 0)
        sound->stopSound(m_sprintSound);
    if (m_cheerSound != 0)
        sound->stopSound(m_cheerSound);
    m_sprintSound = 0;
    m_cheerSound = 0;
}

// Leaves the screen and reports the first two of the ranking.
void HorseRaceUI::onCloseClicked()
{
    unscheduleUpdate();
    closeScreen(this);
    SoundManager::getInstance()->playPreviousMusic();
    // The handler is still running inside this screen's widgets: the getter forgets it at once and the last
    // reference goes with the frame's pool, after the handler has returned.
    if (s_race == this)
        s_race = nullptr;
    retain();
    autorelease();
    removeFromParent();
    // Taken out of the member before the call, so it runs at most once even if it leads back here.
    // The getter is already cleared as well, so a callback that opens a race gets a new screen.
    ResultCallback callback = std::move(m_result);
    m_result = nullptr;
    if (callback && m_ground != nullptr) {
        // The ground lives until the destructor, so the ranking can still be read after the screen
        // has left its parent. A missing first or second place is passed as null.
        std::vector<CHorseRacePlayer*> ranking;
        m_ground->GetRanking(ranking);
        CGeneral* first = ranking.size() > 0 ? ranking[0]->getGeneral() : nullptr;
        CGeneral* second = ranking.size() > 1 ? ranking[1]->getGeneral() : nullptr;
        callback(first, second);
    }
    stopSounds();
    release();
}

// For leaving without a winner: the callback is not called.
void HorseRaceUI::closeWithoutResult()
{
    unscheduleUpdate();
    closeScreen(this);
    SoundManager::getInstance()->playPreviousMusic();
    removeFromParent();
}

// The name serves both as the ending of the sheet's file name and as the folder of its frames:
// "fog" counts the frames in Plist_hr_effect_fog.plist and takes them from horserace/effect/fog/.
Animation* HorseRaceUI::createEffectAnimation(const char* name)
{
    char plist[160];
    std::snprintf(plist, sizeof plist, "res/horserace/plist/Plist_hr_effect_%s.plist", name);
    return makeAnchoredAnimation(
        numberedFrames("horserace/effect/%s/%02d.png", name, countPlistFrames(plist), Vec2(0.25f, 0.25f)),
        kRaceFrameDelay);
}

// The position is in the host's coordinates. The host owns the sprite; a caller that keeps the
// pointer, as for the skill and sprint glow, must let removeEffect take it away and null it.
Sprite* HorseRaceUI::effectSprite(Node* host, const Vec2& at, const char* name, bool loop)
{
    if (host == nullptr)
        return nullptr;
    Sprite* sprite = Sprite::create();
    if (sprite == nullptr)
        return nullptr;
    // Blends by the picture's own alpha, for colours that were not multiplied by it beforehand.
    sprite->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    sprite->setPosition(at);
    host->addChild(sprite);
    runRaceAnimation(sprite, createEffectAnimation(name), loop, nullptr);
    return sprite;
}
