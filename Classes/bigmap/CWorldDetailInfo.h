#pragma once

namespace cocos2d {
class Node;
namespace ui {
class Text;
}
} // namespace cocos2d

class CCity;

// The world screen's city detail panel ("CityDetailInfo"): the picked city's name, satrap, people, generals,
// soldiers, money, food and policy.
class CWorldDetailInfo {
public:
    static constexpr int kTextCount = 8;

    virtual ~CWorldDetailInfo() = default;
    // Finds the panel and its texts by name under the parent and empties every text found.
    void findDetailTexts(cocos2d::Node* parent);
    // Null, and a city of the extra list (id above 107), leave every text empty.
    void showCity(CCity* city);

    cocos2d::Node* panel() const { return m_panel; }
    // 0 city, 1 satrap, 2 people, 3 generals, 4 soldiers, 5 money, 6 food, 7 policy (may be null).
    cocos2d::ui::Text* text(int index) const { return index >= 0 && index < kTextCount ? m_texts[index] : nullptr; }

private:
    cocos2d::Node* m_panel = nullptr;
    cocos2d::ui::Text* m_texts[kTextCount] = {};
};
