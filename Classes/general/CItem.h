#pragma once

#include <string>

class CConfigRow;
class CXMLNode;

// One kind of item: the static values every instance of it starts from (Classes/general/CGameItem.h).
class CItem {
public:
    static constexpr int kRows = 4;
    static constexpr int kHorseValues = 3;

    CItem() = default;
    virtual ~CItem() = default;

    // One row of "config/world/items.txt"; a missing column reads as 0.
    void readRow(const CConfigRow& row);
    // A stage "Item" element (its a0 has chosen the id): texts are the item's own, so the text ids are 0.
    void readStageItem(const CXMLNode& element);
    // The level, effect values, ability amounts, cost and price within the ranges an item instance keeps
    // (CGameItem::kMaxValue and the rest), each change logged with the source ("item table", "stage").
    void boundReadNumbers(const char* source);

    int id = -1;
    int nameId = 0; // 0: the item's own name is used
    int sort = 0;
    std::string name;
    int itemClass = 0;
    int type = 0;
    int icon = 0; // 5,000 and above: a picture of the stage folder
    int level = -1;
    int effectKind[kRows] = {};
    int effectValue[kRows] = {-1, -1, -1, -1};
    int abilityId[kRows] = {-1, -1, -1, -1};
    int abilityValue[kRows] = {-1, -1, -1, -1};
    int skillId[kRows] = {-1, -1, -1, -1};
    int cost = -1;
    int price = -1;
    int unique = 0;
    int descId = -1;
    std::string desc;
    int setId = 0;
    int horseType = 0;
    int horseValue[kHorseValues] = {-1, -1, -1}; // a first value above 0: the horse's values are fixed
};
