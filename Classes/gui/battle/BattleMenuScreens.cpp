#include "gui/battle/BattleMenuScreens.h"

#include "common/Delegate.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneralManager.h"
#include "gui/battle/CBattleAllUiManager.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementDetailRows.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/framework/StyleCodes.h"
#include "map/IBattleMenuScreens.h"

#include "ui/UIButton.h"

namespace {

constexpr int kGeneralColumns = 0;
constexpr int kUnitColumns = 9;
constexpr int kArmyTypeColumns = 41;
constexpr int kUnitSortColumn = 431;
constexpr const char* kArmyTypeDetails = "CArmyDetailinfoUI::showArmyType";

// Closing a table tells the menu its list is gone (the value the menu-list word takes).
void whenClosed(CGameElementList* table, IBattleMenuScreens::Closed closed)
{
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [closed = std::move(closed)](CGameElementList*, int, int*) {
            if (closed)
                closed(0);
        }));
}

void openTable(CGameElementList* table, std::vector<void*>& rows, int layoutKind, int sortColumn)
{
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(layoutKind, groups);
    CGameElementList::sortElements(rows, sortColumn, true);
    table->openList(rows, groups, 1, nullptr, nullptr, 0, false, false, 0);
}

class WindowBattleMenuScreens final : public IBattleMenuScreens {
public:
    void StyleMenuButton(cocos2d::ui::Button* button, int style) override { applyButtonStyle(button, style); }

    void ShowGeneralList(const std::vector<int>& generalIds, Closed closed) override
    {
        CGameElementList* table = CGameElementList::getMain();
        if (table == nullptr)
            return;
        std::vector<void*> rows;
        for (int id : generalIds)
            if (CGeneral* general = CGeneralManager::getInstance()->getGeneral(id))
                rows.push_back(general);
        whenClosed(table, std::move(closed));
        openTable(table, rows, kGeneralColumns, 0);
    }

    void ShowTroopTable(const std::vector<CMapSprite*>& units, Closed closed) override
    {
        // The unit table reads the campaign's army units, which the battle bridge will hand over with the
        // battle's units; until then the table opens empty.
        (void)units;
        CGameElementList* table = CGameElementList::getUnitList();
        if (table == nullptr)
            return;
        std::vector<void*> rows;
        whenClosed(table, std::move(closed));
        openTable(table, rows, kUnitColumns, kUnitSortColumn);
    }

    void ShowArmyTypeList(const std::vector<int>& armyTypes) override
    {
        CGameElementList* table = CGameElementList::getArmyTypeList();
        if (table == nullptr)
            return;
        std::vector<void*> rows;
        for (int type : armyTypes)
            if (CArmyType* record = CArmyTypeManager::getInstance()->getArmyType(type))
                rows.push_back(record);
        // A row opens the army type details, which belong to another screen family: by name.
        table->setResultDelegate(newDetailRowDelegate(kArmyTypeDetails));
        openTable(table, rows, kArmyTypeColumns, 0);
    }

    void ShowSettings(int /*tabMask*/, Closed closed) override
    {
        // The settings screen does not open from the battle yet: the menu is free again at once.
        if (closed)
            closed(0);
    }

    void ShowQuery(int generalId, const std::string& text, std::function<void(int)> answered, Closed shown) override
    {
        CQueryMissionUI* box = CQueryMissionUI::getInstance();
        if (box == nullptr)
            return;
        box->setQueryGeneral(CGeneralManager::getInstance()->getGeneral(generalId), text.c_str(), 0);
        box->showQuery();
        box->setResultCallback(std::move(answered));
        if (shown)
            box->setVisibilityCallback([shown = std::move(shown)](bool visible) { shown(visible ? 1 : 0); });
        else
            box->setVisibilityCallback(nullptr);
    }

    void CloseQuery() override
    {
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
    }

    bool ToggleTalkBubbles() override
    {
        const bool shown = !CBattleAllUiManager::talkBubblesShown();
        CBattleAllUiManager::setTalkBubblesShown(shown);
        return shown;
    }
};

} // namespace

IBattleMenuScreens& windowBattleMenuScreens()
{
    static WindowBattleMenuScreens screens;
    return screens;
}
