#pragma once

#include "2d/CCNode.h"
#include "gui/framework/CMouseProtocol.h"
#include "world/CityUpgradeRules.h"

#include <array>
#include <string>

class CCity;
class MyRichText;

namespace cocos2d {
namespace ui {
class ImageView;
class Layout;
class Text;
} // namespace ui
} // namespace cocos2d

// How far the player's capital is from its next level: the level pictures, the building time, the cost and
// five of the level's limits, each with a tick when met. It only shows; starting an upgrade is the month's.
// The two level tables are the world's (`CityUpgradeRules`), read by the city records and the mission scripts.
class CUpgradeCityUI : public cocos2d::Node, public CMouseProtocol, public CityUpgradeRules {
public:
    static constexpr const char* kScreenFile = "upgradecityui.csb";
    // The requirement rows in the order the screen keeps them.
    enum Row { kMoney, kAgriculture, kBusiness, kIrrigation, kDefence, kPeople, kRows };
    // A city's highest level that has a picture of its own.
    static constexpr int kLevelNodes = 4;

    static CUpgradeCityUI* getInstance();
    static void destroyInstance();

    // Fills the screen from the player's capital and opens it on top.
    void show();
    // Fills it from the city (null: a camp without a capital).
    void refresh(CCity* capital);
    void close();

    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // What the screen shows, for checks: a row's words, its tick, the months and name labels, a level node.
    std::string rowText(int row) const;
    bool tickShown(int row) const;
    cocos2d::ui::Text* monthsLabel() const { return m_months; }
    cocos2d::ui::Text* nameLabel() const { return m_name; }
    cocos2d::Node* levelNode(int i) const { return m_levels[static_cast<std::size_t>(i)]; }
    bool levelLit(int i) const;

private:
    CUpgradeCityUI() = default;
    bool initScreen();
    void showRow(int row, int value, int required);
    void showEveryRow(const std::string& markup, bool ticks);

    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::ui::Text* m_name = nullptr;
    cocos2d::ui::Text* m_months = nullptr;
    std::array<MyRichText*, kRows> m_rows{};
    std::array<cocos2d::ui::ImageView*, kRows> m_ticks{};
    std::array<cocos2d::Node*, kLevelNodes> m_levels{};
    cocos2d::Node* m_tipPanel = nullptr;
};
