#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>
#include <vector>

namespace cocos2d::ui {
class Button;
class ImageView;
class Text;
} // namespace cocos2d::ui

class CGameItem;
class CGeneral;
class MyRichScrollView2;

// The horse show: the entrance to the horse race. It lists the entrants with their horses; the player joins
// with one of his generals (the selection, the tournament and the race follow) or watches a winner drawn from
// the entrants' ratings. The show deletes itself when closed; the next show is a new screen.
class HorseShowUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kRows = 10;
    // The heats need every entrant: a show with fewer refuses the join.
    static constexpr int kTournamentEntrants = 10;
    static constexpr int kSheets = 8;

    struct Row {
        cocos2d::ui::ImageView* portrait = nullptr;
        cocos2d::Node* flagHolder = nullptr;
        cocos2d::ui::Text* name = nullptr;
    };

    static HorseShowUI* getInstance();
    static HorseShowUI* peekInstance();
    // The language sheet of a platform language number.
    static const char* languageSheet(int language);

    void open();
    // Nothing when no show exists.
    static void closeScreen();
    // Rank 1 for a champion, 2 for a runner-up; null for a system unit or when nothing was granted.
    static CGameItem* grantRaceReward(CGeneral* general, int rank);

    void buildEntrants();
    void refreshEntrants();
    void onJoinClicked();
    void onWatchClicked();
    void onResultClicked();
    void onHelpClicked();
    void onHelpCloseClicked();

    const std::vector<CGeneral*>& entrants() const { return m_entrants; }
    // Tests and the draw's callers set the list a show works on.
    void setEntrants(std::vector<CGeneral*> entrants) { m_entrants = std::move(entrants); }
    const std::vector<std::string>& loadedSheets() const { return m_sheets; }
    const Row& row(int i) const { return m_rows[i]; }
    cocos2d::ui::Button* joinButton() const { return m_join; }
    cocos2d::Node* resultPanel() const { return m_result; }
    CGeneral* lastWinner() const { return m_winner; }
    CGameItem* lastReward() const { return m_reward; }

private:
    HorseShowUI() = default;
    ~HorseShowUI() override;
    bool initScreen();
    void closeAndDelete();

    cocos2d::Node* m_helpPanels[2] = {};
    cocos2d::Node* m_result = nullptr;
    cocos2d::ui::Button* m_join = nullptr;
    MyRichScrollView2* m_help = nullptr;
    Row m_rows[kRows];
    std::vector<CGeneral*> m_entrants;
    std::vector<std::string> m_sheets;
    CGeneral* m_winner = nullptr;
    CGameItem* m_reward = nullptr;
};
