#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <functional>
#include <string>
#include <vector>

namespace cocos2d::ui {
class ImageView;
class LoadingBar;
class Text;
} // namespace cocos2d::ui

class CGeneral;
class CGeneralHead;
class MyRichScrollView2;

// What the quick duel plays back of a resolved duel: each side's last round, the damage it took per round,
// the moves as the resolver left them and the result code (1, 4 the first loses; 2 draw; 3, 5 the second loses).
struct DuelPlayback {
    int lastRound[2] = {0, 0};
    // damage[side][round]: the damage that side took in the round.
    std::vector<int> damage[2];
    int moves[2][5] = {};
    int result = 0;

    int damageIn(int side, int round) const;
};

// A duel resolved at once and played back round by round without the animated scene: both generals with
// portraits, abilities and health bars, a log line per general and round, and the result picture; a click on
// the end box hands the result back. Driven by its own clock (advance), off the open-screen stack.
class CAutoSoloBattleUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "autosolobattleui.csb";
    static constexpr int kRoundRows = 5;
    static constexpr float kFirstDelay = 1.f;
    static constexpr float kRoundInterval = 1.1f;

    static CAutoSoloBattleUI* getInstance();
    static CAutoSoloBattleUI* existing();
    static void destroyInstance();

    // Resolves the duel (the moves may be rewritten) and starts the playback; onResult gets the result code
    // when the player clicks the end box.
    void startDuel(int mode, CGeneral* first, CGeneral* second, int firstMoves[5], int secondMoves[5], int settingA,
                   int settingB, int context, int resolverFlag, std::function<void(int)> onResult);
    // Plays back a record already resolved.
    void play(CGeneral* first, CGeneral* second, const DuelPlayback& record, std::function<void(int)> onResult);
    void closeDuel();
    void onFinish();
    // The screen's clock: the round steps fall due as time passes.
    void advance(float seconds);
    void update(float dt) override;

    // The frame of a health bar at a health value.
    static const char* healthBarFrame(int health);
    // The end picture of a result code, formatted with the language; empty for another code.
    static std::string resultPicture(int result);

    int health(int side) const { return m_health[side]; }
    int roundIndex() const { return m_round; }
    bool finished() const { return m_over; }
    bool roundRowShown(int row) const;
    std::vector<std::string> roundLines(int row) const;
    const std::string& barFrame(int side) const { return m_barFrame[side]; }
    const std::string& endPicture() const { return m_endPicture; }
    cocos2d::Node* panel() const { return m_panel; }
    cocos2d::Node* endBox() const;
    cocos2d::Node* finishButton() const;

private:
    CAutoSoloBattleUI() = default;
    bool initScreen();
    void showGenerals();
    void roundStep();
    void showRoundLog(int move1, int move2, int damage1, int damage2, int r);
    std::string moveLine(int side, int move, int damageDealt, int r) const;
    void setBar(int side);

    CGeneral* m_generals[2] = {};
    DuelPlayback m_record;
    std::function<void(int)> m_onResult;
    int m_health[2] = {100, 100};
    int m_round = 0;
    bool m_running = false;
    bool m_over = false;
    float m_untilStep = 0;
    std::string m_barFrame[2];
    std::string m_endPicture;
    std::vector<std::string> m_lines[kRoundRows];
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    CGeneralHead* m_heads[2] = {};
    MyRichScrollView2* m_logs[kRoundRows] = {};
};
