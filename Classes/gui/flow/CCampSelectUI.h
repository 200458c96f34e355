#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>
#include <vector>

namespace cocos2d::ui {
class Button;
class ImageView;
class Text;
} // namespace cocos2d::ui

class CCamp;
class CCampFlagIcon;
class CGameItem;
class CGeneralHead;

// The camp selection of a new game (launch_campselect.csb): over the world map of the loaded stage the player
// picks the camp to lead, by one of its cities or from the camp list, and sees its summary. Start opens the
// settings on the new game's tabs, whose confirm runs the new game's steps into the loading; back abandons
// the new game for the title menu. Built once and kept in the public layer.
class CCampSelectUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kPanelTag = 2000;
    static constexpr int kBackdropTag = 1000;
    static constexpr int kMapHolderTag = 3000;
    static constexpr int kSummaryTag = 147;
    static constexpr int kStartTag = 500;
    static constexpr int kBackTag = 501;
    static constexpr int kCampListTag = 502;
    static constexpr int kCityListTag = 2028;
    static constexpr int kOfficerListTag = 2029;
    static constexpr int kGeneralEditorTag = 50;
    static constexpr int kReturnToEditorTag = 789;
    static constexpr int kContentTag = 138;
    static constexpr int kItemImportTag = 240;
    static constexpr int kFirstStarTag = 637;
    // The line under the summary that tells what a click on the map does; its picture is named by the node's
    // extension data.
    static constexpr int kHintTag = 451;
    static constexpr const char* kCampPickHint = "new_login_23_48";
    static constexpr const char* kEditorPickHint = "new_edit_01";
    static constexpr const char* kFilledStar = "elements/a1/new_login_32.png";
    static constexpr const char* kEmptyStar = "elements/a1/new_login_32_1.png";

    // Null when the screen file cannot be loaded (a later call tries again).
    static CCampSelectUI* getInstance();
    static CCampSelectUI* existing();
    // The item import's candidates: owned here, made by the import when it opens on none, freed here.
    std::vector<CGameItem*>& importCandidates() { return m_items; }
    void clearImportCandidates() { clearItemList(); }
    static void destroyInstance();

    void show(int ignored);
    void setScenario(bool contentButtonVisible, const std::string& folder);
    void selectCamp(CCamp* camp);
    void closeSelection();
    void beginNewGame();
    void onSettingsCancelled();
    void updateButtons();

    // ---- the buttons' handlers
    void onStart(cocos2d::Ref* sender);
    void onBack(cocos2d::Ref* sender);
    void onCampList(cocos2d::Ref* sender);
    void onInfoList(cocos2d::Ref* sender);
    void onItemImport(cocos2d::Ref* sender);
    void onGeneralEditor(cocos2d::Ref* sender);
    void onReturnToEditor(cocos2d::Ref* sender);
    void onContentSelect(cocos2d::Ref* sender);
    // The custom-general editor waits for a city click (its way back shown instead of this screen's own
    // buttons), or is done with the map (this screen's buttons again); either way the selection is shown.
    void showForEditorPick(bool picking);
    // A city was taken for the editor: the map is this screen's again and the editor shows alone.
    void hideAfterEditorPick();
    void showHint(const char* pictureName);
    cocos2d::Node* hint() const;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override { onBack(nullptr); }

    // The city list's elements for a camp: table positions 1 on with an id below 58 and that owner.
    static std::vector<void*> campCityElements(const CCamp* camp);
    // The money, food and troops the summary shows for a camp: its totals times the player's start factors.
    static void previewResources(const CCamp* camp, int& money, int& food, int& troops);
    // The factors the start applies to the player's money and food, and to his troops, when the settings
    // page is confirmed as it opens.
    static void startFactors(float& resources, float& troops);

    CCamp* candidate() const { return m_candidate; }
    const std::string& scenarioFolder() const { return m_folder; }
    int editorResetPending = 1;
    cocos2d::ui::Button* button(int tag) const;
    cocos2d::ui::Text* summaryText(int tag) const;
    cocos2d::ui::ImageView* star(int n) const;
    cocos2d::Node* mapHolder() const { return m_mapHolder; }
    cocos2d::Node* summary() const { return m_summary; }

private:
    CCampSelectUI() = default;
    ~CCampSelectUI() override;
    bool initScreen();
    void takeWorldMap();
    void installCampClick();
    void clearItemList();
    void openElementList(int tag);

    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_mapHolder = nullptr;
    cocos2d::Node* m_summary = nullptr;
    CGeneralHead* m_head = nullptr;
    CCampFlagIcon* m_flag = nullptr;
    CCamp* m_candidate = nullptr;
    // The hint asks for the editor's city rather than for the camp to lead.
    bool m_editorHint = false;
    std::string m_folder;
    std::vector<CGameItem*> m_items;
};
