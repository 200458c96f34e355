#pragma once

#include "city/WorldPickSession.h"
#include "gui/pages/TabPageBase.h"

#include <string>
#include <vector>

class CCity;
class CGameElementList;
class CGeneral;
class CGeneralListVertical;
class MyRichScrollView2;
struct RichTextSegment;

namespace cocos2d::ui {
class Button;
class Text;
} // namespace cocos2d::ui

// The officer move page (tab page kind 13): idle officers of the camp's other cities are sent by the go-to-city
// work to one destination city; the page keeps a running count of those sent and reports the cities whose
// number of resident officers changed since the page was reset.
class CGeneralMoveUI : public TabPageBase<CGeneralMoveUI> {
public:
    static constexpr const char* kScreenFile = "generalmove.csb";
    static constexpr int kPageKind = 13;
    static constexpr int kPickMode = 36;
    static constexpr int kIllustration = 78;
    static constexpr int kGoToCityWork = 17;

    static void destroyInstance();

    // Officers of the city who count as living there: idle or on any work but walking off to another city.
    static int residentCount(CCity* city);
    // The officers that may be sent to the destination (the source alone when set), filter applied.
    std::vector<CGeneral*> collectOfficers(int filterIndex, CCity* filterCity) const;
    // The announcement's words for the officers sent and the destination.
    static std::string moveAnnouncement(const std::vector<CGeneral*>& sent, const CCity* destination);

    void attachPage(int frameValue, CCity* city, int value2) override;
    void hidePage() override;
    void resetPage() override;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;
    bool confirmAllowed() const override;

    // Sends the selected officers and returns those who set out.
    std::vector<CGeneral*> sendSelected();
    void onDestinationClicked();
    void onDestinationPicked(CCity* city);
    void onPickCancelled();
    void onOfficersThereClicked();
    void onBackdropRightClick();

    CCity* destination() const { return m_destination; }
    CCity* source() const { return m_source; }
    int movedCount() const { return m_movedCount; }
    int startCount(int cityId) const;
    int currentCount(int cityId) const;
    const std::vector<std::string>& reportLines() const { return m_reportLines; }
    std::string lastAnnouncement() const { return m_lastAnnouncement; }
    CGeneralListVertical* list() const { return m_list; }
    cocos2d::ui::Button* destinationButton() const { return m_destinationButton; }
    const WorldPickSession& session() const { return m_session; }
    std::string lineText(int line) const;
    std::vector<CCity*> destinationCandidates() const;

protected:
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override;

private:
    friend class TabPageBase<CGeneralMoveUI>;
    CGeneralMoveUI() = default;

    void refresh();
    void resetCounts();
    void fillList();
    void writeRow(void* element, int kind, std::vector<RichTextSegment>& out) const;
    void openCityTable();

    CCity* m_destination = nullptr;
    CCity* m_source = nullptr;
    int m_movedCount = 0;
    std::vector<int> m_startCounts;
    std::vector<int> m_currentCounts;
    std::vector<std::string> m_reportLines;
    std::string m_lastAnnouncement;
    CGeneralListVertical* m_list = nullptr;
    MyRichScrollView2* m_report = nullptr;
    cocos2d::ui::Text* m_destinationName = nullptr;
    cocos2d::ui::Text* m_satrapLine = nullptr;
    cocos2d::ui::Text* m_officerLine = nullptr;
    cocos2d::ui::Text* m_countLine = nullptr;
    cocos2d::ui::Button* m_destinationButton = nullptr;
    WorldPickSession m_session;
};
