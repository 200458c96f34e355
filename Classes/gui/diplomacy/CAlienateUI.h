#pragma once

#include "2d/CCLayer.h"
#include "city/WorldPickSession.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/pages/CComboProtocol.h"

#include <array>
#include <string>
#include <vector>

class CCamp;
class CCity;
class CGeneral;
class CGeneralHead;
class CGeneralListVertical;
class MyRichText;
struct RichTextSegment;

namespace cocos2d::ui {
class Text;
}

// The sowing-discord page (tab page kind 28): two camps picked on the world screen, an idle officer of the
// capital sent to set them against each other for 500 money, the three relations it touches forecast.
class CAlienateUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "alienate_ui.csb";
    static constexpr int kPageKind = 28;
    static constexpr int kWorkType = 29;
    static constexpr int kPickMode = 38;
    static constexpr int kIllustration = 79;

    static CAlienateUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    void showPage(int tabIndex) override;
    void confirmPage(int tabIndex) override;

    // The two-camp choice on the world screen (the camp buttons and the desk's command 400).
    void openCampChoice();
    void onCampPicked(CCamp* camp);
    void onCampChoiceAnswer(int answer);
    void onCampChoiceRestart();
    void onCampChoiceClosed();
    void onAgentChosen(CGeneral* agent);
    void onFilterChanged();
    void writeAgentCell(void* element, int line, std::vector<RichTextSegment>& out) const;
    // The illustration's caption and the report line: text 8602 and text 8642 over agent and camps.
    std::string captionText() const;
    std::string reportText() const;

    // Whether the camp may be a target of the player camp's sowing discord now.
    static bool canAlienateCamp(const CCamp* player, const CCamp* camp);
    // The relation after a loss, within -100..100.
    static int forecastRelation(int now, float loss);

    CCamp* campA() const { return m_campA; }
    CCamp* campB() const { return m_campB; }
    CGeneral* agent() const { return m_agent; }
    int cost() const { return m_cost; }
    CGeneralListVertical* list() const { return m_list; }
    const WorldPickSession& session() const { return m_session; }
    // The words of a Text by its path of tags, and of line 0 (cost) .. 3 (B and the player).
    std::string panelText(std::initializer_list<int> path) const;
    std::string lineText(int line) const;
    MyRichText* line(int n) const { return m_lines[static_cast<std::size_t>(n)]; }
    bool confirmAllowed() const;

private:
    CAlienateUI() = default;
    bool initPage();
    void clearChoice();
    void fillAgentList();
    void refreshForecast();
    void refreshCampPanels();
    // The captions of the camp and forecast panels, from the language table.
    void writeCaptions();
    void updateConfirmButton();
    std::vector<CCity*> collectTargetCapitals() const;
    void setLine(int n, const std::string& markup);

    CCamp* m_campA = nullptr;
    CCamp* m_campB = nullptr;
    CGeneral* m_agent = nullptr;
    int m_cost = 0;
    cocos2d::Node* m_root = nullptr;
    CGeneralListVertical* m_list = nullptr;
    std::array<CGeneralHead*, 2> m_heads{};
    std::array<MyRichText*, 4> m_lines{};
    WorldPickSession m_session;
};
