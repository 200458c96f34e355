#pragma once

#include "2d/CCLayer.h"
#include "gui/flow/ScenarioRows.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>
#include <vector>

namespace cocos2d {
class Label;
class Scene;
namespace ui {
class Button;
class CheckBox;
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

class CScriptList;
class MyRichScrollView2;

// The scenario selection of a new game (script_select.csb): four tabs by story type, the list of the current
// tab's scenarios, the detail panel of the current one, start, back, help and a language filter on the last
// tab. Unlike the other screens it is made anew with the stage-select section's scene and goes with it.
class CScriptselectUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kTabCount = 4;
    static constexpr int kSceneTag = 999999;

    static cocos2d::Scene* createScene();
    static CScriptselectUI* create();
    // The screen of the running stage-select scene, or null.
    static CScriptselectUI* shown();

    bool init() override;

    void selectTab(int tab);
    void onTabClicked(cocos2d::Ref* sender);
    void onStartClicked(cocos2d::Ref* sender);
    void onBackClicked(cocos2d::Ref* sender);
    void onHelpClicked(cocos2d::Ref* sender);
    void onLanguageClicked(cocos2d::Ref* sender);
    void onLanguageChosen(int filter);
    void showScenarioDetails(const CampScriptInfo& row);
    void onShareScenario(const CampScriptInfo* row);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override { onBackClicked(nullptr); }

    // Starts a new game of the scenario: the stage into a new world, then the camp selection. A folder that
    // is not one plain name, or a stage that cannot start, shows the error and goes back to the title menu.
    // Returns the load result.
    static int startScenario(const CampScriptInfo& row);

    int currentTab() const { return m_currentTab; }
    int languageFilter() const { return m_languageFilter; }
    const CampScriptInfo& currentScenario() const { return m_currentScenario; }
    const std::vector<std::string>& languageChoices() const { return m_languageChoices; }
    CScriptList* list() const { return m_list; }
    cocos2d::ui::CheckBox* tab(int n) const { return n >= 0 && n < kTabCount ? m_tabs[n] : nullptr; }
    cocos2d::ui::Button* startButton() const { return m_start; }
    cocos2d::ui::Button* backButton() const { return m_back; }
    cocos2d::ui::Button* helpButton() const { return m_help; }
    cocos2d::ui::Button* editorButton() const { return m_editor; }
    cocos2d::Node* languagePanel() const { return m_languagePanel; }
    cocos2d::ui::ImageView* ornament() const { return m_decoration; }
    cocos2d::Node* listArea() const { return m_listArea; }
    cocos2d::Node* optionBox() const { return m_optionBox; }
    cocos2d::Node* officialPanel() const { return m_officialPanel; }
    cocos2d::Node* customPanel() const { return m_customPanel; }
    cocos2d::ui::Text* officialTitle() const { return m_officialTitle; }
    cocos2d::ui::ImageView* officialIcon() const { return m_officialIcon; }
    cocos2d::Label* officialDescription() const { return m_officialDescription; }
    MyRichScrollView2* detailView() const { return m_detailView; }

protected:
    CScriptselectUI() = default;
    ~CScriptselectUI() override;

private:
    bool findNodes(cocos2d::Node* root);
    void bindHandlers();
    void initTabs();
    int selectedOption() const;
    void buildLanguageChoices();

    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_tabBar = nullptr;
    cocos2d::Node* m_listArea = nullptr;
    cocos2d::Node* m_listContainer = nullptr;
    cocos2d::Node* m_lowerArea = nullptr;
    cocos2d::Node* m_optionBox = nullptr;
    cocos2d::ui::ImageView* m_decoration = nullptr;
    CScriptList* m_list = nullptr;
    CampScriptInfo m_currentScenario;
    cocos2d::ui::CheckBox* m_tabs[kTabCount] = {};
    int m_tabTypes[kTabCount] = {-1, -1, -1, -1};
    int m_currentTab = 0;
    cocos2d::ui::CheckBox* m_options[4] = {};
    cocos2d::Node* m_officialPanel = nullptr;
    cocos2d::Node* m_customPanel = nullptr;
    cocos2d::ui::Text* m_officialTitle = nullptr;
    cocos2d::ui::ImageView* m_officialIcon = nullptr;
    cocos2d::Label* m_officialDescription = nullptr;
    MyRichScrollView2* m_detailView = nullptr;
    cocos2d::ui::Button* m_start = nullptr;
    cocos2d::ui::Button* m_back = nullptr;
    cocos2d::ui::Button* m_help = nullptr;
    cocos2d::ui::Button* m_editor = nullptr;
    cocos2d::Node* m_languagePanel = nullptr;
    cocos2d::ui::Button* m_languageButton = nullptr;
    std::vector<std::string> m_languageChoices;
    int m_languageFilter = 0;
};
