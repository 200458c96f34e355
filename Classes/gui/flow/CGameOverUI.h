#pragma once

#include "2d/CCNode.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>
#include <vector>

class CGeneral;

namespace cocos2d::ui {
class Layout;
}

// One line of the closing roll: a text, or a picture (kind 1) by name.
struct GameOverLine {
    int kind = 0;
    std::string text;
    int style = 78;
    float anchorX = 0.5f;
    float xFactor = 0.5f;
};

// The closing roll after a unification: the date, the realm's recorded deeds, the generals who served and the
// credits rise through a window for 131.8 s, ending on a picture that holds 5 s at the centre and fades in 2 s.
// It lives inside the ending animation, which it starts, and goes with it.
class CGameOverUI : public cocos2d::Node, public CMouseProtocol {
public:
    static constexpr int kWindowTag = 200;
    static constexpr float kLineGap = 14.f;
    static constexpr float kRollSeconds = 131.8f;
    static constexpr float kHoldSeconds = 5.f;
    static constexpr float kFadeSeconds = 2.f;
    static constexpr int kMostGenerals = 30;
    static constexpr const char* kSeparator = "-------------------------------------------------";
    static constexpr const char* kClosingPicture = "new_end_03";

    static CGameOverUI* getInstance();
    ~CGameOverUI() override;

    void show();

    // The roll's lines for the world as it stands.
    static std::vector<GameOverLine> buildLines();
    // The player's generals: every officer of his cities, then the dead recorded in the history.
    static std::vector<CGeneral*> collectGenerals();
    static void addGeneralLines(const CGeneral* general, std::vector<GameOverLine>& lines);

    const std::vector<GameOverLine>& lines() const { return m_lines; }
    cocos2d::Node* container() const { return m_container; }
    cocos2d::Node* lastNode() const { return m_lastNode; }
    cocos2d::ui::Layout* window() const { return m_window; }
    float riseDistance() const { return m_distance; }

protected:
    CGameOverUI() = default;
    bool init() override;

private:
    void clearRoll();
    void layoutAndScroll();
    cocos2d::Node* createLineNode(const GameOverLine& line) const;
    void onRollFinished();

    cocos2d::ui::Layout* m_window = nullptr;
    cocos2d::Node* m_container = nullptr;
    std::vector<GameOverLine> m_lines;
    float m_cursor = 0.f;
    float m_distance = 0.f;
    cocos2d::Node* m_lastNode = nullptr;
};
