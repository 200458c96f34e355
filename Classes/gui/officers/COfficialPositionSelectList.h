#pragma once

#include <string>

#include "gui/lists/CGameListVertical4.h"

class CCamp;
class COfficial;

// The official positions of the appointment page: one row an office, from its row template, with its name,
// conditions, level, bonuses and wages, who of the camp holds it and the player's lock on it. Marked rows (the
// ruler's own, the ruler offices and the locked ones) cannot be chosen.
class COfficialPositionSelectList : public CGameListVertical4 {
public:
    static constexpr const char* kRowTemplate = "officialposition_select.csb";
    static constexpr int kNameTag = 0;
    static constexpr int kConditionsTag = 1;
    static constexpr int kLevelTag = 2;
    static constexpr int kBonusesTag = 3;
    static constexpr int kWagesTag = 4;
    static constexpr int kHolderTag = 5;
    static constexpr int kLockTag = 6;

    static COfficialPositionSelectList* create(int x, int y, int width, int height, CMouseProtocol* owner);

    // The camp whose officers the holder cell names.
    void setCamp(const CCamp* camp) { m_camp = camp; }

    // Whether the owner's fill marks the office: the leader's own, a ruler office or a locked one.
    static bool isOfficeMarked(const COfficial* office, const CCamp* camp);
    // The row's lock box was clicked: the office's lock turns over and its mark follows the owner's rule.
    void onLockToggled(COfficial* office);

    bool initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, cocos2d::Node* parent) override;
    std::string getRowTemplateFile() override;
    cocos2d::Size getCellSize() override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;
    void setRowLook(cocos2d::Node* row, int look) override;
    void onRowStateChanged(bool selected, cocos2d::Node* row, bool marked, int index) override;

protected:
    COfficialPositionSelectList() = default;

private:
    const CCamp* m_camp = nullptr;
};
