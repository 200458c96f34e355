#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"
#include "ui/UIWidget.h"

#include <functional>
#include <string>
#include <vector>

namespace cocos2d {
class Animation;
class Sprite;
namespace ui {
class ImageView;
class LoadingBar;
class Text;
class TextBMFont;
class Widget;
} // namespace ui
} // namespace cocos2d

class CGeneral;
class CHorseRacePlayer;
class CRaceGround;
class MyRichScrollView2;

// One race of the horse-race tournament: the start gauge and its countdown, the player's skill and sprint
// buttons, the standings and the result panel around the race ground it owns. Every race uses a fresh screen:
// the close deletes it and hands the first two generals to the result callback once.
class HorseRaceUI : public cocos2d::Layer, public CMouseProtocol {
public:
    using ResultCallback = std::function<void(CGeneral* first, CGeneral* second)>;

    // The gauge's pointer runs from x 0 to 626; a stop inside the good band gives a start bonus of 1, inside
    // its middle a perfect start of 2.
    static constexpr float kGoodLow = 155.0f, kGoodHigh = 523.0f;
    static constexpr float kPerfectLow = 274.0f, kPerfectHigh = 407.0f;
    static constexpr int kStartBuffPerBonus = 10000;
    static constexpr float kStartBuffSeconds = 2.5f;
    static constexpr int kStaminaUnit = 20000;
    static constexpr float kTrackLength = 20000.0f;
    static constexpr float kMarkerRun = 963.0f;

    // 0 none, 1 good, 2 perfect, for a stop of the pointer at x.
    static int startBonusAt(float x);

    static HorseRaceUI* getInstance();
    // The screen that exists, or null; it never makes one.
    static HorseRaceUI* peekInstance();

    void preloadRace(const std::vector<CGeneral*>& generals);
    void startRace(const std::vector<CGeneral*>& generals);
    void setResultCallback(ResultCallback callback) { m_result = std::move(callback); }

    void update(float dt) override;
    void onGaugeClicked();
    void onSkillTouch(cocos2d::ui::Widget::TouchEventType type);
    void onSprintTouch(cocos2d::ui::Widget::TouchEventType type);
    void onCloseClicked();
    void showNextLogLine();
    void showResult();
    void beginRun();
    // Nothing calls it: the tournament always waits for the result.
    void closeWithoutResult();

    CRaceGround* raceGround() const { return m_ground; }
    int startBonus() const { return m_startBonus; }
    bool sprinting() const { return m_sprinting != 0; }
    const std::vector<std::string>& loadedSheets() const { return m_sheets; }
    cocos2d::Node* overlay() const { return m_overlay; }
    cocos2d::Node* startPanel() const { return m_startPanel; }
    cocos2d::Node* pointer() const { return m_pointer; }
    cocos2d::Node* countdownDigit() const { return m_countdown; }
    cocos2d::Node* perfectLabel() const { return m_perfectLabel; }
    cocos2d::Node* goodLabel() const { return m_goodLabel; }
    cocos2d::Node* labelHolder() const { return m_labelHolder; }
    cocos2d::Node* skillPanel() const { return m_skillPanel; }
    cocos2d::ui::Widget* skillButton() const { return m_skillButton; }
    cocos2d::ui::Widget* sprintButton() const { return m_sprintButton; }
    cocos2d::Node* resultPanel() const { return m_resultPanel; }
    cocos2d::Node* logHost() const;

private:
    HorseRaceUI() = default;
    ~HorseRaceUI() override;
    bool initScreen();
    void startGauge();
    void setCountdownDigit(int n);
    void showMarkerName(int lane, const CGeneral* general);
    void stopSprintEffect();
    void stopSounds();
    cocos2d::Animation* createEffectAnimation(const char* name);
    cocos2d::Sprite* effectSprite(cocos2d::Node* host, const cocos2d::Vec2& at, const char* name, bool loop);
    CHorseRacePlayer* playerRider() const;

    ResultCallback m_result;
    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_overlay = nullptr;
    CRaceGround* m_ground = nullptr;
    std::vector<std::string> m_sheets;
    float m_logTimer = 0.0f;
    int m_sprintSound = 0;
    int m_cheerSound = 0;
    int m_startBonus = 0;
    float m_skillHoldTimer = 0.0f;
    int m_skillHeld = 0;
    int m_skillDescribed = 0;
    int m_skillReadyShown = 0;
    cocos2d::Sprite* m_skillReadyEffect = nullptr;
    float m_sprintTimer = 0.0f;
    int m_sprinting = 0;
    cocos2d::Sprite* m_sprintEffect = nullptr;

    cocos2d::Node* m_track = nullptr;
    cocos2d::Node* m_gates[4] = {};
    cocos2d::Node* m_startPanel = nullptr;
    cocos2d::Node* m_countdown = nullptr;
    cocos2d::Node* m_pointer = nullptr;
    cocos2d::Node* m_pointerRight = nullptr;
    cocos2d::Node* m_pointerLeft = nullptr;
    cocos2d::Node* m_stopMarker = nullptr;
    cocos2d::Node* m_labelHolder = nullptr;
    cocos2d::Node* m_perfectLabel = nullptr;
    cocos2d::Node* m_goodLabel = nullptr;
    cocos2d::Node* m_rank = nullptr;
    cocos2d::ui::Text* m_riderCount = nullptr;
    cocos2d::ui::ImageView* m_markers[5] = {};
    cocos2d::ui::Text* m_markerTexts[5] = {};
    cocos2d::ui::Text* m_time = nullptr;
    cocos2d::Node* m_skillPanel = nullptr;
    MyRichScrollView2* m_skillText = nullptr;
    cocos2d::ui::LoadingBar* m_manaBar = nullptr;
    cocos2d::ui::Text* m_manaText = nullptr;
    cocos2d::ui::Widget* m_skillButton = nullptr;
    cocos2d::ui::Text* m_skillName = nullptr;
    cocos2d::Node* m_speed = nullptr;
    cocos2d::ui::LoadingBar* m_staminaBar = nullptr;
    cocos2d::ui::Text* m_staminaText = nullptr;
    cocos2d::ui::Widget* m_sprintButton = nullptr;
    struct Opponent {
        cocos2d::Node* panel = nullptr;
        cocos2d::ui::Text* name = nullptr;
        cocos2d::ui::ImageView* portrait = nullptr;
        cocos2d::ui::ImageView* horse = nullptr;
        cocos2d::ui::LoadingBar* mana = nullptr;
        cocos2d::ui::LoadingBar* stamina = nullptr;
        cocos2d::Node* flag = nullptr;
    };
    Opponent m_opponents[5];
    cocos2d::Node* m_resultPanel = nullptr;
    cocos2d::ui::ImageView* m_resultPortrait = nullptr;
    cocos2d::Node* m_resultFlag = nullptr;
    cocos2d::ui::Text* m_resultName = nullptr;
    cocos2d::ui::ImageView* m_resultHorse = nullptr;
    cocos2d::ui::Text* m_resultHorseName = nullptr;
    cocos2d::Node* m_resultRank = nullptr;
    cocos2d::ui::Text* m_resultTime = nullptr;
};
