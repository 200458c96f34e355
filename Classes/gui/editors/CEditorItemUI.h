#pragma once

#include "2d/CCLayer.h"
#include "editor/ItemEditing.h"
#include "editor/ItemScreenRules.h"
#include "general/CGameItem.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/CMouseProtocol.h"

#include <deque>
#include <string>
#include <vector>

namespace cocos2d {
namespace ui {
class Button;
class CheckBox;
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

class CGameElementList;
class CGameListVertical5;
class CNewItemTable;
class CNumberInputdlgUI;

// An entry of the editor's ability, skill and effect choices: value, first text, second text and kind (1 an
// ability, 2 a skill, 3 an effect), as the choice table's text rows read them.
using TPickEntry = TTextRecord;

// The item editor: the player's item templates in a list, the current one on a card (name, icon, level, type,
// small type, unique) with a bonus page and an info page, and the list file written on save, delete and
// leaving. What the bonus page may offer follows the small type's row of config/world/itemscreen.txt. The
// screen is built once per run and hidden when left; the templates live in the shared table, so edits stay in
// it for the rest of the run while only the file keeps what was saved.
class CEditorItemUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kDeleteQuestion = 72156;
    static constexpr int kSaveQuestion = 72157;
    static constexpr int kLeaveQuestion = 8958;
    static constexpr int kSavedText = 8924;
    static constexpr int kSaveFailedText = 8925;
    static constexpr int kSaveFailedCaption = 8582;
    static constexpr int kSavedSpeaker = 3000;
    static constexpr int kNewItemIcon = 35;
    static constexpr int kNameTitle = 72167;
    static constexpr int kNameLength = 13;
    static constexpr int kDescTitle = 9963;
    static constexpr int kDescHint = 9964;
    static constexpr int kDescLength = 300;
    static constexpr int kBannedWordText = 8990;
    static constexpr int kChoiceLayout = 114;
    static constexpr int kChoiceSortColumn = 867;
    enum ChoiceKind { kAbilityChoice = 1, kSkillChoice = 2, kEffectChoice = 3 };

    // Panel and card tags the handlers are bound to.
    static constexpr int kPanelTag = 4000;
    static constexpr int kListHolderTag = 3;
    static constexpr int kCardTag = 8;
    static constexpr int kNewTag = 15;
    static constexpr int kDeleteTag = 7;
    static constexpr int kSaveTag = 1395;
    static constexpr int kRevertTag = 17;
    static constexpr int kCloseTag = 6;
    static constexpr int kBonusTabTag = 100;
    static constexpr int kInfoTabTag = 101;
    static constexpr int kBonusPageTag = 200;
    static constexpr int kInfoPageTag = 201;

    // Builds the editor on first use and reads the item screen rules (null when its screen cannot be built).
    static CEditorItemUI* getInstance();
    // The editor while it exists, else null; never builds one.
    static CEditorItemUI* existing();
    // The title's tools panel: reads the writable folder's list into the shared table and shows every
    // template with the first one current.
    static void openFromLaunchMenu();

    void show(const std::vector<TItemTemplate*>& items, TItemTemplate* current);
    // The rules the bonus page follows; tests give their own.
    CItemScreenTable& screenRows() { return m_screenRows; }
    // The table templates are made in and saved from: the shared one unless a test gives another.
    CNewItemTable* table = nullptr;
    // Where the list is written; the writable folder's list unless a test points elsewhere.
    std::string listPath;

    virtual void selectItem(void* item);
    void onNewItem();
    void onDeleteItem();
    void onDeleteAnswered(int answer);
    void onSaveClicked();
    void onSaveAnswered(int answer);
    virtual void onRevertClicked();
    virtual void onCloseClicked();
    void onCloseAnswered(int answer);
    void onLeaveAnswered(int answer);
    void onLevelDown();
    void onLevelUp();
    void onTypePrev();
    void onTypeNext();
    void onSmallTypePrev();
    void onSmallTypeNext();
    void onUniqueClicked();
    void onBonusTabClicked();
    void onInfoTabClicked();
    void onIconTouched();
    void onIconChosen(int icon);
    void onNameClicked();
    void onNameEntered(const std::string& text);
    void onDescClicked();
    void onDescEntered(const std::string& text);
    void onAbilityClicked(int row);
    void onSkillClicked(int row);
    void onEffectClicked(int row);
    // The choice table's answer for the row the last choice was opened for.
    void onChoiceChosen(CGameElementList* table, int button, int* keepOpen);
    void onAbilityValueClicked(int row);
    void onEffectValueClicked(int row);
    void onPriceClicked();
    void onCostClicked();
    // Writes the table; false (text 8925 shown under 8582, the old file kept) when it could not be written.
    bool saveNewItems();

    TItemTemplate* current() const { return m_current; }
    const std::vector<TItemTemplate*>& items() const { return m_items; }
    const TItemTemplate& snapshot() const { return m_snapshot; }
    // What the screen shows, for checks.
    std::string cardText(int cardTag) const;
    std::string bonusText(int rowTag, int labelTag) const;
    std::string infoText(int rowTag) const;
    const std::string& iconFile() const { return m_iconFile; }
    cocos2d::ui::Button* panelButton(int tag) const;
    cocos2d::ui::Button* bonusButton(int rowTag, int buttonTag) const;
    bool bonusPageShown() const;
    // The last failure text shown (0 for none).
    int lastFailureText() const { return m_lastFailure; }
    // The entries of the last choice opened, its none entry last; emptied when the editor closes.
    const std::deque<TPickEntry>& pickEntries() const { return m_pickEntries; }
    const TPickEntry* noneEntry() const { return m_noneEntry; }
    // The text a warning showed last (0 for none).
    int lastWarningText() const { return m_lastWarning; }
    // What the description view shows.
    std::string descriptionText() const;

protected:
    CEditorItemUI() = default;
    bool initScreen();
    // Drawing follows every edit: a screen whose templates mirror other records writes them back here.
    virtual void beforeRefresh() {}
    virtual std::string listLabel(void* item) const;
    void openOnItems(const std::vector<TItemTemplate*>& items, TItemTemplate* current, bool resetTab);
    // Whether the templates themselves are edited: new, delete, save, the type arrows and the leaving
    // questions; off for a screen over other records.
    bool m_editsTemplates = true;

private:
    void bindCard();
    void bindPanel();
    void bindBonusPage();
    void bindInfoPage();

protected:
    void refreshItemList();
    void refreshCard();
    void refreshBonusPage();
    void refreshInfoPage();
    void refreshAll();
    void makeCurrent(TItemTemplate* item);
    void leave();
    // Lets go of the last choice's entries; every closing does.
    void releaseChoices();

private:
    void changeType(int newType);
    void changeSmallType(int smallType);
    void showTab(bool bonus);
    void askNumber(int minimum, int maximum, int initial, int* field, bool bonusPage);
    void onNumberEntered(CNumberInputdlgUI* pad, int value);
    void ask(int textId, void (CEditorItemUI::*answer)(int));
    void openChoice(int kind, int slot);
    // The typed text after the banned-word test: the filtered text, with warning 8990, when it held one.
    std::string allowedText(const std::string& typed);
    const TItemScreenInfo* row() const;

protected:
    CItemScreenTable m_screenRows;
    std::vector<TItemTemplate*> m_items;
    TItemTemplate* m_current = nullptr;
    TItemTemplate m_snapshot;
    CGameListVertical5* m_itemList = nullptr;
    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_card = nullptr;
    cocos2d::Node* m_bonusPage = nullptr;
    cocos2d::Node* m_infoPage = nullptr;
    cocos2d::ui::CheckBox* m_bonusTab = nullptr;
    cocos2d::ui::CheckBox* m_infoTab = nullptr;
    cocos2d::ui::CheckBox* m_uniqueBox = nullptr;
    cocos2d::ui::CheckBox* m_notUniqueBox = nullptr;
    std::string m_iconFile;
    // The field a number input was opened for and the page that shows it; cleared when the current template
    // changes, so a late answer never lands in another template.
    int* m_numberField = nullptr;
    bool m_numberOnBonusPage = false;
    int m_lastFailure = 0;
    int m_lastWarning = 0;
    std::deque<TPickEntry> m_pickEntries;
    TPickEntry* m_noneEntry = nullptr;
    int m_choiceKind = 0;
    int m_choiceSlot = 0;
    // The description view (the info page's node 1744, child 0).
    cocos2d::Node* m_descView = nullptr;
};
