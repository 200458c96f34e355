#pragma once

#include <string>
#include <vector>

#include "gui/lists/CGameListVertical4.h"

class CArmyUnit;
class CCity;
class CGeneral;

namespace cocos2d::ui {
class ImageView;
}

// The garrison list of a city: the army type's class icon and name, two owner-supplied rich texts, the
// portraits of up to three officers training the unit, and a detail panel.
class CArmyListVertical : public CGameListVertical4 {
public:
    static constexpr int kClassIconCell = 0;
    static constexpr int kNameCell = 1001;
    static constexpr int kFirstTrainerCell = 5;
    static constexpr int kTrainerCells = 3;
    static constexpr int kTipTag = 99;

    static CArmyListVertical* create(int x, int y, int width, int height, CMouseProtocol* owner,
                                     cocos2d::Node* parent);

    // The officers of the list's city (in list order) whose work trains this unit.
    static std::vector<CGeneral*> trainersOf(CCity* city, const CArmyUnit* unit);
    // Appends the city's garrison slots 1..31 that hold soldiers: all for filter 0, those whose army type's class
    // equals the filter for 1..3, none for any other filter; then sorts them by the column and direction.
    static void collectCityArmies(CCity* city, std::vector<void*>& out, int classFilter, int sortKey,
                                  int sortDirection);

    void setCity(CCity* city) { _city = city; }
    CCity* getCity() const { return _city; }

    bool initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, cocos2d::Node* parent) override;
    std::string getRowTemplateFile() override;
    CGameElementList* getElementTable() override;
    cocos2d::Size getExtraSize() override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;

    // The trainer name tip: kind 8 (enter) over a node carrying a general shows it, anything else hides it.
    void onTrainerHover(cocos2d::Node* widget, cocos2d::Node* node, int kind);
    void showTip(bool shown, const char* text, const cocos2d::Vec2& position);
    cocos2d::ui::ImageView* getTip() const { return _tip; }

protected:
    CArmyListVertical() = default;

private:
    void createTip();

    CCity* _city = nullptr;
    cocos2d::ui::ImageView* _tip = nullptr;
};
