#pragma once

#include "gui/pages/TabPageBase.h"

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

// The resign page (tab page kind 17): the ruler hands the camp to an officer of the capital. The list holds
// the officers at home in the capital, the preview shows the fame the successor will have, and a yes on the
// question applies the succession while illustration 124 announces it.
class CResignUI : public TabPageBase<CResignUI> {
public:
    static constexpr const char* kScreenFile = "resign_ui.csb";
    static constexpr int kPageKind = 17;
    static constexpr int kIllustration = 124;
    static constexpr int kStoredItem = 426;
    static constexpr int kReportKind = 2;
    static constexpr int kQuestionText = 71937;
    static constexpr int kAnnouncementText = 71938;
    // The most the announcement may take, as the illustration's caption buffer is bounded.
    static constexpr std::size_t kAnnouncementSize = 1024;

    // The officers of the capital who may follow the ruler, in officer-list order (the kinship filter
    // applied); empty without a capital or a ruler.
    std::vector<CGeneral*> collectCandidates(int filterIndex, int filterValue) const;

    void onFilterChanged();
    void onSuccessorChosen(CGeneral* general);
    void onConfirmAnswer(int answer);
    void writeCandidateRow(void* element, int kind, std::vector<RichTextSegment>& out) const;
    // Applies the succession and returns its announcement (bounded by size), which also goes to the report
    // log. Nothing happens without a successor, a ruler or a capital.
    std::string performSuccession(std::size_t size);

    bool confirmAllowed() const override;
    CGeneral* successor() const { return m_successor; }
    CGeneralListVertical* list() const { return m_list; }
    // The words of preview line 0..7.
    std::string lineText(int line) const;
    std::string lineMarkup(int line) const { return line >= 0 && line < 8 ? m_lineMarkup[line] : ""; }
    std::string rulerName() const;

protected:
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override;

private:
    friend class TabPageBase<CResignUI>;
    CResignUI() = default;

    void refreshCandidates();
    void refreshDetail();
    void setLine(int line, const std::string& markup);

    CGeneralListVertical* m_list = nullptr;
    CGeneral* m_successor = nullptr;
    CGeneralHead* m_rulerHead = nullptr;
    cocos2d::ui::Text* m_rulerName = nullptr;
    std::array<MyRichText*, 8> m_lines{};
    std::array<std::string, 8> m_lineMarkup{};
};
