#pragma once

#include <string>

#include "gui/lists/CNineSliceRowList.h"

class CGeneral;

// A general's special attributes, one row each (element: pointer to one of his ten attribute ids): the
// attribute's picture, name, class, effect, condition and description, the row dimmed and marked while the
// attribute does not count.
class CGenaralFeatureList : public CNineSliceRowList {
public:
    static constexpr int kPictureCell = 2;
    static constexpr int kNameCell = 3;
    static constexpr int kClassCell = 4;
    static constexpr int kEffectCell = 5;
    static constexpr int kConditionCell = 803;
    static constexpr int kDescriptionCell = 828;
    static constexpr int kInactiveMark = 8;

    // Null when the list cannot be made.
    static CGenaralFeatureList* create(int x, int y, int width, int height, CMouseProtocol* owner);

    // Lists his attribute ids in order up to the first empty one.
    void setGeneral(CGeneral* general);
    CGeneral* getGeneral() const { return _general; }

    std::string getRowTemplateFile() override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;

protected:
    CGenaralFeatureList() = default;

private:
    CGeneral* _general = nullptr;
};
