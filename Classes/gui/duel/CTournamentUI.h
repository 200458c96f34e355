#pragma once

#include "2d/CCLayer.h"
#include "common/ITask.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>
#include <vector>

namespace cocos2d {
namespace ui {
class ImageView;
class Layout;
class Text;
} // namespace ui
} // namespace cocos2d

class CCampFlagIcon;
class CCommonCellList;
class CGeneral;
class CGeneralHead;
class CItem;
class MyRichScrollView2;

// The tournament's bracket: sixteen entrants in the first round's slots, the winners moving up slot by slot to
// the champion's slot 30, the player general's path drawn red, a log line per match, three prize icons and the
// prize list, which pauses the matches while it is open.
class CTournamentUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kEntrants = 16;
    static constexpr int kSlots = 31;
    static constexpr int kChampionSlot = 30;
    static constexpr int kAnnouncer = 9052;

    struct Slot {
        CGeneral* general = nullptr;
        CGeneralHead* portrait = nullptr;
        CCampFlagIcon* flag = nullptr;
        cocos2d::ui::Text* name = nullptr;
        cocos2d::Node* arrival = nullptr;
        cocos2d::Node* departure = nullptr;
        cocos2d::Node* marker = nullptr;
        int parent = 0;
        cocos2d::ui::ImageView* playerMarker = nullptr;
    };

    static CTournamentUI* getInstance();

    // False (nothing started) unless there are exactly sixteen entrants.
    bool showTournament(const std::vector<CGeneral*>& entrants, CGeneral* playerGeneral);
    void resetBracket();
    void showPrizePreview();
    void onPrizeListClicked();
    void onPrizeListClosed();
    void createPrizeCell(cocos2d::Node* cell);
    void fillPrizeCell(void* element, cocos2d::Node* cell);

    // Fills a slot with a general (portrait, name, flag), or empties it.
    void setSlotGeneral(int slot, CGeneral* general);
    void appendLog(const char* markup);
    void closeTournament();

    Slot& slot(int index) { return m_slots[index]; }
    int running() const { return m_running; }
    void setRunning(int running) { m_running = running; }
    CGeneral* playerGeneral() const { return m_playerGeneral; }
    const std::vector<CGeneral*>& entrants() const { return m_entrants; }
    cocos2d::ui::Layout* prizePanel() const { return m_prizePanel; }
    cocos2d::Node* prizeListButton() const { return m_prizeButton; }
    cocos2d::ui::ImageView* prizeIcon(int i) const { return m_prizeIcons[i]; }
    CCommonCellList* prizeList() const { return m_prizeList; }
    MyRichScrollView2* matchLog() const { return m_log; }
    const std::vector<void*>& prizeItems() const { return m_prizeItems; }

    void onMouseRightUp(cocos2d::EventMouse*, int) override {}

private:
    CTournamentUI() = default;
    ~CTournamentUI() override;
    bool initScreen();
    bool initPrizeList();

    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    CGeneralHead* m_announcer = nullptr;
    std::vector<CGeneral*> m_entrants;
    cocos2d::ui::ImageView* m_prizeIcons[3] = {};
    CGeneral* m_playerGeneral = nullptr;
    Slot m_slots[kSlots];
    MyRichScrollView2* m_log = nullptr;
    cocos2d::ui::Layout* m_prizePanel = nullptr;
    cocos2d::Node* m_prizeButton = nullptr;
    cocos2d::Node* m_cellTemplate = nullptr;
    CCommonCellList* m_prizeList = nullptr;
    std::vector<void*> m_prizeItems;
    int m_running = 1;
};

// Plays the fifteen matches on the bracket one after another, the player general's own through the duel
// preparation screen, and hands out the prizes at the end.
class CTournamentTask : public ITask {
public:
    static constexpr int kMarkerOn = 575;
    static constexpr int kMarkerWait = 579;
    static constexpr int kMarkerOff = 580;
    static constexpr int kGapWait = 582;
    static constexpr int kFight = 583;
    static constexpr int kPlayerDuel = 589;
    static constexpr int kPause = 591;
    static constexpr int kPauseWait = 592;
    static constexpr int kNextMatch = 573;
    static constexpr int kAward = 604;

    CTournamentTask(CTournamentUI* screen, const std::vector<CGeneral*>& entrants, CGeneral* playerGeneral);

    int Update(float dt) override;
    void seedBracket();
    void playAutoMatch();
    void startPlayerMatch();
    void onPlayerMatchResult(int result);
    void awardPrizes();
    void onAwardTalkClosed();

    int currentMatch() const { return m_match; }
    int waitingForPlayer() const { return m_waiting; }
    CGeneral* lastWinner() const { return m_winner; }
    const std::vector<CGeneral*>& seeded() const { return m_entrants; }
    // The prize's name as the award named it ("---" for none).
    const std::string& awardedPrizeName() const { return m_prizeName; }

private:
    void advanceWinner();
    bool paused() const { return m_screen->running() == 0; }

    CTournamentUI* m_screen;
    std::vector<CGeneral*> m_entrants;
    int m_match = 0;
    int m_waiting = 0;
    CGeneral* m_playerGeneral;
    CGeneral* m_winner = nullptr;
    CGeneral* m_loser = nullptr;
    cocos2d::Node* m_marker = nullptr;
    int m_awardClosed = 0;
    std::string m_prizeName;
};
