#pragma once

#include <string>

#include "gui/lists/CGameListVertical4.h"

class CCity;

// The scrolling list of cities: the city's icon, its name, the owner's flag, the badge of its dimension and two
// owner-supplied rich texts.
class CCityListVertical : public CGameListVertical4 {
public:
    static constexpr int kIconCell = 0;
    static constexpr int kFlagCell = 5;
    static constexpr int kBadgeCell = 6;
    static constexpr int kNameCell = 1001;

    static CCityListVertical* create(int x, int y, int width, int height, CMouseProtocol* owner,
                                     cocos2d::Node* parent);

    bool initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, cocos2d::Node* parent) override;
    std::string getRowTemplateFile() override;
    CGameElementList* getElementTable() override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;

protected:
    CCityListVertical() = default;
};

// The sheet frame of a city's dimension badge with the language code filled in; empty for a dimension
// without a badge (4 and 9 upwards), which leaves the badge as it was.
std::string cityDimensionBadge(int dimension);
// The sheet frame of a city's icon.
std::string cityIconFrame(const CCity& city);
