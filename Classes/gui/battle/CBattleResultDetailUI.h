#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>
#include <vector>

namespace cocos2d::ui {
class ScrollView;
} // namespace cocos2d::ui

class CCamp;
class CWork;

// One section of the details: its kind (0 generals, 1 army units, 2 the city) and its rows of column texts.
struct DetailSection {
    int kind = 0;
    std::vector<std::vector<std::string>> rows;
};
// One side's block (or the besieged city's): the camp shown by its flag, the title and the sections.
struct DetailGroup {
    const CCamp* camp = nullptr;
    std::string title;
    std::vector<DetailSection> sections;
};

// The figures of the fight last resolved, side by side: what every general gained, what every unit lost, killed
// and captured, and what a besieged city lost. Opened over the statement; on the open-screen stack while shown,
// so the wheel scrolls it.
class CBattleResultDetailUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "battleresultdetail.csb";
    static constexpr int kScrollTag = 31;
    static constexpr int kContentTag = 0;
    static constexpr int kCloseTag = 1;
    static constexpr int kDividerTag = 99999;
    static constexpr const char* kDividerFrame = "elements/al/public_4_14_1.png";
    static constexpr float kWheelStep = 12.f;

    static CBattleResultDetailUI* getInstance();
    static CBattleResultDetailUI* existing();
    static void destroyInstance();

    // The groups of a fight: each side's generals and units, and the city of a siege its garrison held.
    static std::vector<DetailGroup> buildGroups(CWork* attacker, CWork* defender, int isSiege);
    // The header text ids of a section kind.
    static std::vector<int> sectionHeaders(int kind);

    void showDetails(CWork* attacker, CWork* defender, int isSiege);
    void closeDetails();
    void onMouseScroll(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    // One wheel step: up for a positive value.
    void scrollBy(float wheel);

    const std::vector<DetailGroup>& groups() const { return m_groups; }
    cocos2d::ui::ScrollView* scrollView() const { return m_scroll; }
    cocos2d::Node* content() const { return m_content; }
    cocos2d::Node* panel() const { return m_panel; }
    float contentHeight() const { return m_contentHeight; }

private:
    CBattleResultDetailUI() = default;
    bool initScreen();
    void layoutTable();
    void addDivider(cocos2d::Node* parent, const cocos2d::Vec2& at, const cocos2d::Size& size, int tag = -1);

    std::vector<DetailGroup> m_groups;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::ui::ScrollView* m_scroll = nullptr;
    cocos2d::Node* m_content = nullptr;
    float m_contentHeight = 0;
};
