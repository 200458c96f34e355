#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <vector>

namespace cocos2d {
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
} // namespace ui
} // namespace cocos2d

class CCampFlagIcon;
class CGameElementList;
class CGeneral;
class CGeneralHead;
class MyRichScrollView2;

// The tournament's entrance: the sixteen entrants, the player's own first; the player takes part with one of his
// generals on the bracket, or has the tournament decided at once. Every opening ends in a tournament.
class CTournamentEntranceUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kRows = 16;

    struct Row {
        CGeneralHead* portrait = nullptr;
        CCampFlagIcon* flag = nullptr;
        cocos2d::ui::Text* name = nullptr;
        cocos2d::ui::ImageView* playerMarker = nullptr;
    };

    static CTournamentEntranceUI* getInstance();

    // False (nothing shown) unless there are exactly sixteen entrants.
    bool showEntrants(const std::vector<CGeneral*>& entrants);
    void fillRows(const std::vector<CGeneral*>& generals);
    void onTakePart();
    void decideWithoutPlayer();
    void showRules();
    void hideRules();
    void onEntrantPicked(CGameElementList* list, int answer, int* keepOpen);
    void onResultTalkClosed();
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    const std::vector<CGeneral*>& entrants() const { return m_entrants; }
    const Row& row(int i) const { return m_rows[i]; }
    int decided() const { return m_decided; }
    CGeneral* lastChampion() const { return m_champion; }
    cocos2d::ui::Button* takePartButton() const { return m_takePart; }
    cocos2d::ui::Button* decideButton() const { return m_decide; }
    cocos2d::ui::Layout* rulesPanel() const { return m_rulesPanel; }

private:
    CTournamentEntranceUI() = default;
    bool initScreen();
    void closeEntrance();
    void startBracket(CGeneral* playerGeneral);

    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_hiddenButton = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    CGeneralHead* m_announcer = nullptr;
    Row m_rows[kRows];
    cocos2d::ui::Button* m_takePart = nullptr;
    cocos2d::ui::Button* m_decide = nullptr;
    std::vector<CGeneral*> m_entrants;
    int m_decided = 0;
    cocos2d::ui::Layout* m_rulesPanel = nullptr;
    MyRichScrollView2* m_rules = nullptr;
    CGeneral* m_champion = nullptr;
};
