#pragma once

#include <string>

#include "gui/lists/CNineSliceRowList.h"

class CCamp;
class CCity;
struct TCitySpecialAttribute;

// A city's special attributes, one row each (element: pointer to one of its ten attribute ids), shown only once
// the player knows the city well (information level 2): picture, name, class, effect, condition and
// description, up to five specialty items, the technologies it asks for, and a mark while it is not switched on.
class CCityFeatureList : public CNineSliceRowList {
public:
    static constexpr int kPictureCell = 2;
    static constexpr int kNameCell = 4;
    static constexpr int kClassCell = 5;
    static constexpr int kEffectCell = 6;
    static constexpr int kSpecialtyCell = 7;
    static constexpr int kConditionCell = 8;
    static constexpr int kDescriptionCell = 9;
    static constexpr int kTechCell = 10;
    static constexpr int kInactiveMark = 11;
    static constexpr int kFirstSpecialtyIcon = 10;
    static constexpr int kFirstSpecialtyFrame = 20;
    static constexpr int kSpecialtyShown = 5;
    static constexpr int kKnownIntelLevel = 2;

    // Null when the list cannot be made.
    static CCityFeatureList* create(int x, int y, int width, int height, CMouseProtocol* owner);

    // Lists the city's attribute ids in order up to the first empty one, or nothing while the player knows
    // too little of the city; true when the attributes are shown.
    bool setCity(CCity* city);
    CCity* getCity() const { return _city; }

    std::string getRowTemplateFile() override;
    void buildRowContent(cocos2d::Node* row) override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;

protected:
    CCityFeatureList() = default;

private:
    void fillTexts(const TCitySpecialAttribute& record, cocos2d::Node* cell);
    static void fillSpecialties(const TCitySpecialAttribute& record, cocos2d::Node* panel);
    static void fillTechLabels(const TCitySpecialAttribute& record, const CCamp* owner, cocos2d::Node* cell);

    CCity* _city = nullptr;
};
