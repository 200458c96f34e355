#pragma once

#include "gui/pages/TabPageBase.h"

#include <array>
#include <string>
#include <vector>

class CGameElementList;
class CGameItem;
class CGeneral;
class CGeneralHead;
class MyRichScrollView2;
struct CNpcInfo;

namespace cocos2d::ui {
class Button;
class ImageView;
class Layout;
class Text;
} // namespace cocos2d::ui

// The three outcome chances of a writing and their total, in percent.
struct WriteBookChances {
    float common = 0;
    float known = 0;
    float own = 0;
    float total = 0;
};

// The academy's book page (tab page kind 47): an officer writes a book of a category with a scholar of the
// academy, helped by up to four writing materials from the storehouse. One roll picks a common book, a known
// book of the category or the writer's own pending book, or nothing; a piece of each material is used either
// way.
class CWriteBookUI : public TabPageBase<CWriteBookUI> {
public:
    static constexpr const char* kScreenFile = "writebook_ui.csb";
    static constexpr int kPageKind = 47;
    static constexpr int kSlots = 4;
    static constexpr int kCategories = 7;
    static constexpr int kReportKind = 6;
    static constexpr int kFailText = 71647;
    static constexpr const char* kEmptySlotPicture = "elements/a1/new_public_48.png";

    static int categoryType(int index);
    // Whether the item may go into the slot.
    static bool allowedInSlot(int slot, int itemId);
    // The chances for a writer (null: all zero), the sum of the slots' material levels and whether he has a
    // pending book of the category's type; any material at all tells the empty-slots rule.
    static WriteBookChances computeChances(const CGeneral* writer, int materialLevels, bool anyMaterial,
                                           bool pendingOfCategory);
    // The outcome a roll in [0, 100) picks by the truncated running sums, -1 for none.
    static int outcomeFor(const WriteBookChances& chances, int roll);
    // The writer's pending books whose definition has the type, in list order.
    static std::vector<int> pendingBooks(const CGeneral* writer, int type);

    void showPage(int tabIndex) override;
    bool confirmAllowed() const override;

    void onCategoryButton(int tag);
    void openWriterPicker();
    void onWriterPicked(CGameElementList* table, int answer);
    void openMaterialPicker(int slot);
    void onMaterialPicked(CGameElementList* table);
    void showBookList(bool shown);
    void setWriter(CGeneral* writer);
    void setMaterialSlot(int slot, int itemId);
    // The writing with a given roll (the page's confirm draws one).
    void writeBook(int roll);

    CNpcInfo* scholar() const { return m_scholar; }
    CGeneral* writer() const { return m_writer; }
    int category() const { return m_category; }
    int slotItem(int slot) const { return m_slotIds[static_cast<std::size_t>(slot)]; }
    WriteBookChances chances() const;
    std::string chanceText(int outcome) const;
    std::string totalText() const;
    std::vector<std::string> logLines() const { return m_log; }
    std::string slotPicture(int slot) const { return m_slotPictures[static_cast<std::size_t>(slot)]; }
    bool bookListShown() const;
    std::string bookLine(int line) const;
    cocos2d::ui::ImageView* slotIcon(int slot) const { return m_slotIcons[static_cast<std::size_t>(slot)]; }
    cocos2d::ui::Button* categoryButton(int tag) const { return tag == 1 ? m_prev : m_next; }
    cocos2d::ui::Button* bookListButton() const { return m_listButton; }
    CGeneralHead* writerHead() const { return m_writerHead; }
    void clearLog();

protected:
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override;

private:
    friend class TabPageBase<CWriteBookUI>;
    CWriteBookUI() = default;

    void clearSelection();
    void setCategory(int index);
    void refreshInfo();
    int pickResultItem(int outcome, int type) const;

    CNpcInfo* m_scholar = nullptr;
    CGeneral* m_writer = nullptr;
    int m_category = 0;
    int m_openSlot = 0;
    std::array<int, kSlots> m_slotIds{-1, -1, -1, -1};
    std::array<std::string, kSlots> m_slotPictures{};
    std::array<cocos2d::ui::ImageView*, kSlots> m_slotIcons{};
    CGeneralHead* m_scholarHead = nullptr;
    CGeneralHead* m_writerHead = nullptr;
    cocos2d::ui::Text* m_label = nullptr;
    cocos2d::ui::Text* m_scholarName = nullptr;
    cocos2d::ui::Text* m_writerName = nullptr;
    cocos2d::ui::Text* m_abilityLine = nullptr;
    cocos2d::ui::Button* m_prev = nullptr;
    cocos2d::ui::Button* m_next = nullptr;
    cocos2d::ui::Text* m_categoryName = nullptr;
    cocos2d::ui::Button* m_listButton = nullptr;
    cocos2d::ui::Text* m_total = nullptr;
    std::array<cocos2d::ui::Text*, 3> m_outcomeTexts{};
    cocos2d::ui::Layout* m_bookList = nullptr;
    std::array<cocos2d::ui::Text*, 8> m_bookLines{};
    MyRichScrollView2* m_logView = nullptr;
    std::vector<std::string> m_log;
};
