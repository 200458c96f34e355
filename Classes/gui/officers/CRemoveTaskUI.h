#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <string>
#include <vector>

class CCity;
class CGeneral;
class CTaskSelectList;

namespace cocos2d::ui {
class CheckBox;
class Text;
} // namespace cocos2d::ui

// The works the officers of one city carry out, their costs summed against the city's money and food, and
// the calling off of a work: one not yet set out is refunded at once, one under way comes back.
class CRemoveTaskUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "special_removetask.csb";
    static constexpr int kTabs = 7;

    static CRemoveTaskUI* getInstance();
    static void destroyInstance();

    void showForCity(CCity* city);
    void selectTab(int tab);
    void sortBy(int column);
    void removeTask(CGeneral* general);
    void close();
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    CCity* city() const { return m_city; }
    CTaskSelectList* taskList() const { return m_list; }
    int currentTab() const { return m_tab; }
    int sortColumn() const { return m_sortColumn; }
    bool sortDescending() const { return m_descending; }
    // Summary text n (0 count, 1 money, 2 the city's money, 3 food, 4 the city's food).
    std::string summaryText(int n) const;

private:
    CRemoveTaskUI() = default;
    bool initScreen();
    void collectTasks();
    void sortShown();
    void showTabs();

    CCity* m_city = nullptr;
    CTaskSelectList* m_list = nullptr;
    std::array<cocos2d::ui::CheckBox*, kTabs> m_tabBoxes{};
    std::array<cocos2d::ui::Text*, 5> m_summary{};
    int m_tab = 0;
    int m_sortColumn = 0;
    bool m_descending = true;
    bool m_sorted = false;
};
