#pragma once

#include "2d/CCLayer.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class CCity;
class CGeneral;
class CGeneralListVertical;
struct RichTextSegment;

namespace cocos2d::ui {
class Button;
class CheckBox;
class Text;
} // namespace cocos2d::ui

// The employing page (tab page kind 19): the candidates a city's officers may try to win on the left, the
// city's idle officers with their chances against the chosen candidate on the right; a confirm sends the
// pair (a seek work for a captive, an employ work for anyone else). The automatic panel pairs them itself.
class CEmployGeneralUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "employgeneral.csb";
    static constexpr int kPageKind = 19;
    static constexpr int kEmployWork = 14;
    static constexpr int kSeekWork = 19;
    static constexpr int kEmployIllustration = 27;
    static constexpr int kSeekIllustration = 63;
    static constexpr int kNobodySentText = 8859;
    static constexpr int kAutoButtonTag = 21;
    static constexpr int kAutoPanelTag = 20;
    static constexpr int kRateOptions = 5;
    static constexpr int kDistanceOptions = 3;
    static constexpr int kFirstDistanceTag = 10;
    static constexpr int kPanelConfirmTag = 20;
    static constexpr int kPanelCancelTag = 21;

    static CEmployGeneralUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    // Refreshes both lists for the page's city (the player's capital when no frame has given one).
    void open();

    void attachPage(int frameValue, CCity* city, int value2) override;
    void showPage(int tabIndex) override { open(); }
    void confirmPage(int tabIndex) override { confirm(); }
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    void confirm();
    void onCandidateChosen(CGeneral* candidate);
    void onRecruiterChosen();
    void onCandidateFilterChanged();
    void onRecruiterFilterChanged();
    void openAutoPanel();
    void onRateOption(int option);
    void onDistanceOption(int tag);
    void confirmAutoPanel();
    void cancelAutoPanel();
    bool canAutoEmploy() const;

    // The candidates for the city, before the filter bar: candidates less those already sought, with the
    // page city written as their list value.
    void gatherCandidates(std::vector<CGeneral*>& out) const;

    CCity* city() const { return m_city; }
    CGeneral* chosenCandidate() const { return m_candidate; }
    CGeneral* chosenRecruiter() const { return m_recruiter; }
    CGeneralListVertical* candidateList() const { return m_candidates; }
    CGeneralListVertical* recruiterList() const { return m_recruiters; }
    cocos2d::Node* autoPanel() const { return m_autoPanel; }
    cocos2d::ui::Button* autoButton() const;
    cocos2d::ui::CheckBox* rateOption(int n) const { return m_rates[static_cast<std::size_t>(n)]; }
    cocos2d::ui::CheckBox* distanceOption(int n) const { return m_distances[static_cast<std::size_t>(n)]; }
    cocos2d::ui::Button* autoConfirmButton() const { return m_autoConfirm; }
    std::string daysText() const;
    const char* message() const { return m_message; }
    // The chance shown for an officer against the chosen candidate, and the candidate's relation toward him.
    float recruiterRate(const CGeneral* officer) const;
    int recruiterRelation(const CGeneral* officer) const;
    void writeCandidateCell(void* element, int line, std::vector<RichTextSegment>& out) const;
    void writeRecruiterCell(void* element, int line, std::vector<RichTextSegment>& out) const;

private:
    CEmployGeneralUI() = default;
    bool initPage();
    bool initAutoPanel();
    void fillCandidates(const std::vector<void*>* given);
    void fillRecruiters(CGeneral* candidate);
    void refreshSelection();
    void updateAutoConfirm();
    void showMessageIllustration(int n, const std::string& caption);

    CCity* m_city = nullptr;
    CGeneral* m_candidate = nullptr;
    CGeneral* m_recruiter = nullptr;
    cocos2d::Node* m_root = nullptr;
    CGeneralListVertical* m_candidates = nullptr;
    CGeneralListVertical* m_recruiters = nullptr;
    cocos2d::ui::Text* m_days = nullptr;
    cocos2d::Node* m_autoPanel = nullptr;
    cocos2d::ui::Button* m_autoConfirm = nullptr;
    std::array<cocos2d::ui::CheckBox*, kRateOptions> m_rates{};
    std::array<cocos2d::ui::CheckBox*, kDistanceOptions> m_distances{};
    // By officer id: his chance against the chosen candidate and the candidate's relation toward him.
    std::map<int, std::pair<float, int>> m_recruiterValues;
    char m_message[1024] = {};
};
