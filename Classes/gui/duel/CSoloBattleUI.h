#pragma once

#include "2d/CCLayer.h"
#include "gui/duel/CSoloFrameTigger.h"

#include <vector>

namespace cocos2d {
class Sprite;
namespace ui {
class Button;
class ImageView;
class Layout;
class LoadingBar;
class Text;
} // namespace ui
} // namespace cocos2d

class CGeneral;
class CSoloAnimation;
class CSoloDuel;

// The duel screen: the duel is decided in full by the rules, then played back from their two timelines behind a
// loading overlay, each timeline event coming back as a frame trigger that the screen renders (effects, damage
// numbers, bars, pips, round banner, sounds) until the result panel. Every duel gets a fresh instance: close
// destroys the screen.
class CSoloBattleUI : public cocos2d::Layer, public ISoloFrameEventSink {
public:
    static constexpr int kFightSounds = 11;
    // The damage numbers rising on the effect layer.
    static constexpr int kDamageNumberTag = 3003;

    // A fired trigger as the screen received it, for replays.
    struct FiredTrigger {
        int side;
        int frame;
        int kind;
        int value;
    };

    static CSoloBattleUI* getInstance();
    // The screen of the duel under way, or null: never builds one.
    static CSoloBattleUI* existing();

    void startDuel(int mode, int side, CGeneral* first, CGeneral* second, const int firstMoves[5],
                   const int secondMoves[5], int secondMayCaptureFirst, int firstMayCaptureSecond, int heavyInjury,
                   int decisive);
    void close();

    void onLoadProgress(int index, int total);
    void onLoaded();
    void startPlay(float dt);
    void onPlayEnd(float dt);
    void onFrameEvent(CSoloFrameTigger* trigger) override;
    void showResult(const CSoloFrameTigger* trigger);
    void onConfirm();
    void onCloseButton();
    void hideRound(float dt);

    // The playback handlers, by trigger kind.
    void playGeneralEffect(CSoloFrameTigger* trigger);
    void attachGeneralEffect(CSoloFrameTigger* trigger);
    void attachPanelEffect(CSoloFrameTigger* trigger);
    void playPanelEffect(CSoloFrameTigger* trigger);
    void showDamage(CSoloFrameTigger* trigger);
    void addAnger(CSoloFrameTigger* trigger);
    void showRound(CSoloFrameTigger* trigger);

    // The bar picture for a health.
    static const char* healthBarFrame(int health);
    // The sound of a sound trigger's value, or null.
    static const char* fightSound(int index);

    int mode() const { return m_mode; }
    int result() const { return m_result; }
    int leftHealth() const { return m_health[0]; }
    int rightHealth() const { return m_health[1]; }
    int leftAnger() const { return m_anger[0]; }
    int rightAnger() const { return m_anger[1]; }
    int resultShown() const { return m_resultShown; }
    int drumSound() const { return m_drumSound; }
    int resultPanelFills() const { return m_resultFills; }
    const std::string& resultPicture() const { return m_resultPicture; }
    bool loadingShown() const { return m_loading != nullptr; }
    CSoloAnimation* animation() const { return m_animation; }
    CSoloDuel* rules() const { return m_rules; }
    const std::vector<FiredTrigger>& firedTriggers() const { return m_fired; }
    cocos2d::ui::Button* closeButton() const { return m_closeButton; }
    cocos2d::ui::Button* confirmButton() const { return m_confirmButton; }
    cocos2d::ui::Layout* resultPanel() const { return m_resultPanel; }
    cocos2d::ui::LoadingBar* healthBar(int index) const { return m_sides[index].bar; }
    cocos2d::ui::Text* healthNumber(int index) const { return m_healthNumbers[index]; }
    cocos2d::ui::ImageView* angerPip(int index, int pip) const { return m_sides[index].pips[pip - 1]; }
    cocos2d::Node* effectLayer() const { return m_effectLayer; }
    cocos2d::Node* roundGroup() const { return m_roundGroup; }
    const std::string& barPicture(int index) const { return m_sides[index].barPicture; }

private:
    struct SidePanel {
        cocos2d::Node* root = nullptr;
        cocos2d::ui::LoadingBar* bar = nullptr;
        cocos2d::ui::Text* attributes[6] = {};
        cocos2d::ui::ImageView* pips[10] = {};
        cocos2d::ui::ImageView* icons[3] = {};
        cocos2d::ui::ImageView* move = nullptr;
        cocos2d::ui::ImageView* frame = nullptr;
        cocos2d::Sprite* portrait = nullptr;
        cocos2d::ui::Text* name = nullptr;
        cocos2d::ui::ImageView* exchange = nullptr;
        cocos2d::ui::ImageView* badge = nullptr;
        std::string barPicture;
    };

    CSoloBattleUI() = default;
    ~CSoloBattleUI() override;
    bool init() override;
    bool bindSide(SidePanel& side, cocos2d::Node* root);
    void setupPanels();
    void setupSide(SidePanel& side, CGeneral* general);
    void setHealth(int index, int health);
    void showLoadingOverlay();
    void removeLoadingOverlay();
    void stopDrum();
    int sideIndex(const CSoloFrameTigger* trigger) const { return trigger->side == 1 ? 0 : 1; }
    cocos2d::Node* ownPanel(const CSoloFrameTigger* trigger) const { return m_sides[sideIndex(trigger)].root; }

    int m_mode = 0;
    int m_decisive = 0;
    int m_result = 0;
    CGeneral* m_first = nullptr;
    CGeneral* m_second = nullptr;
    int m_mayCapture[2] = {0, 0};
    int m_firstMoves[5] = {};
    int m_secondMoves[5] = {};
    CSoloDuel* m_rules = nullptr;
    CSoloAnimation* m_animation = nullptr;
    int m_health[2] = {100, 100};
    int m_anger[2] = {0, 0};
    int m_resultShown = 0;
    int m_drumSound = 0;
    int m_resultFills = 0;
    std::string m_resultPicture;
    std::vector<FiredTrigger> m_fired;

    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_mainPanel = nullptr;
    cocos2d::Node* m_stagePanel = nullptr;
    cocos2d::Node* m_sidePanels = nullptr;
    cocos2d::Node* m_stage = nullptr;
    cocos2d::ui::Button* m_closeButton = nullptr;
    cocos2d::Node* m_effectLayer = nullptr;
    cocos2d::ui::Text* m_healthNumbers[2] = {};
    SidePanel m_sides[2];
    cocos2d::Node* m_roundGroup = nullptr;
    cocos2d::ui::ImageView* m_roundBanner = nullptr;
    cocos2d::ui::ImageView* m_roundMoves[2] = {};
    cocos2d::Node* m_roundY = nullptr;
    cocos2d::ui::Layout* m_resultPanel = nullptr;
    cocos2d::ui::ImageView* m_resultImage = nullptr;
    cocos2d::ui::Button* m_confirmButton = nullptr;
    // The loading overlay, null while none is shown.
    cocos2d::Node* m_loading = nullptr;
    cocos2d::Node* m_loadingFrame = nullptr;
    cocos2d::Node* m_loadingBar = nullptr;
    cocos2d::Node* m_loadingHead = nullptr;
    cocos2d::ui::Text* m_loadingTip = nullptr;
};
