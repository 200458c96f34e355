#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "2d/CCLayer.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"
#include "common/SaveScan.h"

class CCommonCellList;

namespace cocos2d::ui {
class Text;
class Widget;
} // namespace cocos2d::ui

// The save and load list (archivefileui.csb): the 21 slots of the writable folder, saving into a slot,
// overwriting, deleting and loading, and the automatic save. One singleton serves both modes; it is the page
// of tab kinds 37 (save) and 38 (load).
class CArchiveFileUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr int kRowTemplateTag = 1059;
    static constexpr int kHiddenButtonTag = 596;
    static constexpr int kConfirmPanelTag = 2000;
    static constexpr int kConfirmTextTag = 3;
    static constexpr int kOkTag = 1;
    static constexpr int kCancelTag = 2;
    static constexpr int kDeleteButtonTag = 11;
    static constexpr int kSaveFrameValue = 5;
    static constexpr int kLoadFrameValue = 15;

    // Null when the screen file cannot be loaded.
    static CArchiveFileUI* getInstance();
    static void destroyInstance();
    // Registers the page getter of kinds 37 and 38 (the window's start-up), or takes it away again.
    static void registerPages();
    static void unregisterPages();

    // What the list does that belongs to other screens: leaving the world before a load. The main screen's
    // own step takes this place once it exists; returns the previous one.
    static std::function<void()> setLeaveWorld(std::function<void()> leave);

    // Writes the automatic save: slot 0 when the campaign allows saving, else slot 100. No screen is touched.
    static void autoSave();
    // Saves the running game into the slot through the save writer (temporary file, then rename); an old file
    // named is removed only after the new one is in place. 0 on success, else the failed step's code.
    static int saveToSlot(const char* oldFileName, int slot);
    // The offered saves of the writable folder.
    static void scanSaveFiles(std::vector<TSaveSummary>& out);

    void showSaveList();
    void reloadSaveRows();
    void rebuildList();
    // Loads the save of the row: the file is checked again first; a load that fails shows the error and goes
    // to the title menu.
    void loadSaveRow(int row);
    const TSaveSummary& getAutoRow() const { return m_rows[0]; }
    const TSaveSummary& getHardAutoRow() const { return m_rows[1]; }

    void onRowSelected(int row);
    void showConfirm();
    // 0 OK, 1 cancel.
    void onConfirmButton(int which);
    void saveToPendingSlot();
    void onDeleteButton(cocos2d::Ref* sender);
    void onDeleteAnswer(int answer);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // The row node filling, for the list and for tests.
    void onRowCreated(cocos2d::Node* row);
    void fillRow(int index, cocos2d::Node* row) const;

    // CComboProtocol
    void attachPage(int frameValue, CCity* city, int value2) override;
    void showPage(int tabIndex) override;
    void resetPage() override;

    int isLoadMode = 0;
    const TSaveSummary& row(int index) const { return m_rows[static_cast<std::size_t>(index)]; }
    int newestSlot() const { return m_newestSlot; }
    int selectedRow() const { return m_selectedRow; }
    int pendingSlot() const { return m_pendingSaveSlot; }
    cocos2d::Node* confirmPanel() const { return m_confirm; }
    cocos2d::ui::Text* confirmText() const { return m_confirmText; }
    CCommonCellList* list() const { return m_list; }
    cocos2d::Node* rowTemplate() const { return m_template; }
    // A language text with its "%d" replaced by the number (the texts are data: never used as a format).
    static std::string textWithNumber(int id, int value);
    // The text id the confirmation shows for the selected row, or 0 for none.
    int confirmTextId() const { return m_confirmTextId; }

private:
    CArchiveFileUI() = default;
    bool initScreen();
    void addRowWidgets();
    bool initList();
    void initConfirm();
    bool savingAllowed() const;
    void fitIntoFrame();

    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_template = nullptr;
    cocos2d::Node* m_confirm = nullptr;
    cocos2d::ui::Text* m_confirmText = nullptr;
    CCommonCellList* m_list = nullptr;
    std::array<TSaveSummary, kSaveListRows> m_rows{};
    std::vector<void*> m_rowItems;
    std::vector<void*> m_markedRows;
    std::uint64_t m_newestTime = 0;
    int m_newestSlot = -1;
    int m_frameValue = 0;
    int m_selectedRow = -1;
    int m_pendingSaveSlot = -1;
    int m_confirmTextId = 0;
    int m_deleteRow = -1;
};
