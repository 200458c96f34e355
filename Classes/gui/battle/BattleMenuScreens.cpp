#include "gui/battle/BattleMenuScreens.h"

#include "battlefield/CArmyCorpsMember.h"
#include "common/Delegate.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneralManager.h"
#include "gui/battle/CBattleAllUiManager.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementDetailRows.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/framework/StyleCodes.h"
#include "gui/setsystemui/SettingsOpeners.h"
#include "map/BattleMapCore.h"
#include "map/IBattleMenuScreens.h"

#include "ui/UIButton.h"

#include <memory>

namespace {

constexpr int kGeneralColumns = 0;
constexpr int kUnitColumns = 9;
constexpr int kArmyTypeColumns = 41;
constexpr int kUnitSortColumn = 431;
constexpr const char* kArmyTypeDetails = "CArmyDetailinfoUI::showArmyType";
constexpr const char* kGeneralDetails = "CGernalDetailsUI::showGeneral";

// Closing a table tells the menu its list is gone (the value the menu-list word takes).
void whenClosed(CGameElementList* table, IBattleMenuScreens::Closed closed)
{
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [closed = std::move(closed)](CGameElementList*, int, int*) {
            if (closed)
                closed(0);
        }));
}

// The details of a picked row, as the tables of the desk open them; the close without a pick (the table's
// close) also tells the menu its list is gone.
galehold::IDelegate3<CGameElementList*, int, int*>* closingDetailRows(const char* page, std::vector<int> numbers,
                                                                      IBattleMenuScreens::Closed closed)
{
    std::shared_ptr<galehold::IDelegate3<CGameElementList*, int, int*>> details(
        newDetailRowDelegate(page, std::move(numbers)));
    return new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [details, closed = std::move(closed)](CGameElementList* table, int button, int* keep) {
            details->invoke(table, button, keep);
            if (*keep == 0 && closed)
                closed(0);
        });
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
        if (table == nullptr) {
            if (closed)
                closed(0);
            return;
        }
        std::vector<void*> rows;
        for (int id : generalIds)
            if (CGeneral* general = CGeneralManager::getInstance()->getGeneral(id))
                rows.push_back(general);
        // A row opens the general's details with the battle's generals to browse; closing frees the menu.
        table->setResultDelegate(closingDetailRows(kGeneralDetails, {1}, std::move(closed)));
        openTable(table, rows, kGeneralColumns, 0);
    }

    void ShowTroopTable(const std::vector<TroopRow>& troops, Closed closed) override
    {
        CGameElementList* table = CGameElementList::getUnitList();
        if (table == nullptr) {
            if (closed)
                closed(0);
            return;
        }
        // The table lists copies of the battle's troops as they stand, stamped with their side's camp and
        // city; the battle's own records are left as the fight has them.
        m_troops.clear();
        m_troops.reserve(troops.size());
        for (const TroopRow& troop : troops) {
            auto* member = troop.unit ? dynamic_cast<const CArmyCorpsMember*>(troop.unit->m_member) : nullptr;
            if (member == nullptr)
                continue;
            CArmyUnit copy = member->unit();
            copy.link = nullptr;
            copy.campId = troop.campId;
            copy.cityId = troop.cityId;
            m_troops.push_back(copy);
        }
        std::vector<void*> rows;
        for (CArmyUnit& unit : m_troops)
            rows.push_back(&unit);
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

    void ShowSettings(int tabMask, Closed closed) override
    {
        // The screen tells its opening and its closing; a screen that cannot be built frees the menu at once.
        if (!openSettingsTelling(tabMask, closed) && closed)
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

private:
    std::vector<CArmyUnit> m_troops;
};

} // namespace

IBattleMenuScreens& windowBattleMenuScreens()
{
    static WindowBattleMenuScreens screens;
    return screens;
}
