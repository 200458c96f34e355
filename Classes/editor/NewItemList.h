#pragma once

#include "general/CGameItem.h"

#include <map>
#include <string>
#include <vector>

// One row of a player's item list that was refused or a file that could not be read: where and why, so that a
// player who edited the file by hand can find the mistake.
struct TItemListProblem {
    std::string file;
    int line = 0;
    std::string reason;
};

// A template as the table makes it before a file or the editor fills it: no level, no price, unique, and
// every bonus cleared.
TItemTemplate blankItemTemplate();
// Clears the four effects to 0 and every effect strength, raised ability, bonus and skill to -1.
void resetItemBonuses(TItemTemplate& item);
// The item class that goes with a small type; both item editors set it whenever the small type changes.
int itemClassOfSmallType(int smallType);

// The player's own item templates, kept in ascending id order, and their list file newitemlist.xml. The file
// is the player's: every number read from it is held to what the game can use, and a row that is not a
// template is refused and reported.
class CNewItemTable {
public:
    static constexpr int kFirstId = 200000;
    static constexpr const char* kFileName = "newitemlist.xml";
    // The bounds a read number is held to: what a city can store for price and cost, the item types the game
    // knows, the levels the editor offers.
    static constexpr int kMaxPrice = CGameItem::kMaxPrice;
    static constexpr int kMaxLevel = 9;
    static constexpr int kMaxNewType = 6;
    static constexpr int kMaxClass = 14;
    static constexpr int kMaxSmallType = 56;
    static constexpr int kMaxIcon = 99999;
    static constexpr int kMaxEffect = 999;
    static constexpr int kMaxEffectValue = 99999999;
    static constexpr int kMaxAbility = 99;
    static constexpr int kMaxAbilityValue = 9999;
    static constexpr int kMaxSkill = 18;

    // Reads the list file at path into the table; templates the file lacks stay, those it holds are
    // overwritten. 1 when read or when there is no file; 0 when the text is not XML, which leaves the table
    // as it was and moves the file aside to path + ".bad" so that no later save overwrites the player's
    // work. Refused rows are skipped; each problem (the unreadable file too) is logged and, when asked for,
    // added to problems.
    int readNewItems(const std::string& path, std::vector<TItemListProblem>* problems = nullptr);
    // The same for a text already in memory; source names it in the problems.
    int readNewItemsText(const std::string& text, const std::string& source,
                         std::vector<TItemListProblem>* problems = nullptr);

    // The whole file: the two wrapper lines around one element of seven lines per template.
    std::string newItemsText() const;
    // Writes the file safely (a failure leaves the old file whole); true only when the new text is in place,
    // why then empty, else why holds the system's reason.
    bool writeNewItems(const std::string& path, std::string* why = nullptr) const;

    TItemTemplate* findNewItem(int id);
    // A blank template under the lowest free id from kFirstId.
    TItemTemplate& addNewItem();
    bool removeNewItem(int id);
    int nextItemId() const;
    const std::map<int, TItemTemplate>& items() const { return _items; }
    void clear() { _items.clear(); }

private:
    std::map<int, TItemTemplate> _items;
};

// The table the item editor, the camp selection and the item import share for the whole run.
CNewItemTable& newItemTable();
// The list file's path in the writable folder.
std::string newItemListPath();
