#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/CCRef.h"

namespace cocos2d {
class Node;
namespace ui {
class Widget;
}
} // namespace cocos2d

class CConfigTable;

// What a picture marked "tips" says when the pointer rests on it: an item's name or a plain text. Screens
// set it as the picture's user object, so the tip never has to guess what the picture carries.
class CWidgetTipData : public cocos2d::Ref {
public:
    enum class Kind { kNone, kItem, kText };

    static CWidgetTipData* createText(const std::string& text);
    // The item is found by id when the tip shows, so a tip never points at an item that is gone.
    static CWidgetTipData* createItem(int itemId);

    Kind getKind() const { return m_kind; }
    int getItemId() const { return m_itemId; }
    const std::string& getText() const { return m_text; }
    // The text to show, or "" for none (no item of that id, or the placeholder text "?").
    std::string resolveText() const;

private:
    CWidgetTipData() = default;
    Kind m_kind = Kind::kNone;
    int m_itemId = 0;
    std::string m_text;
};

// Button name -> tip text id, from "config/utility/tipsbtnbindinfo.txt".
class CTipBindings {
public:
    static constexpr const char* kPath = "config/utility/tipsbtnbindinfo.txt";
    // Names are keyed by their first 31 bytes.
    static constexpr std::size_t kMaxKeyLength = 31;

    static CTipBindings& instance();

    // Adds the rows of a table; the first row of a key wins. Rows without a name are skipped.
    void addRows(const CConfigTable& table);
    void clear() { m_textIds.clear(); }
    // -1 when the button has no tip.
    int findTextId(std::string_view buttonName) const;
    std::size_t size() const { return m_textIds.size(); }

private:
    static std::string keyOf(std::string_view name);
    std::map<std::string, int> m_textIds;
};

// Reads the shipped binding table (a broken file stops the program with the load error).
void loadTipBindings();

// The pointer entered or left a widget: a button with a binding, or a picture marked "tips" with tip data,
// shows its text in the panel's tag-0 text beside the widget; anything else shows nothing.
void showWidgetTip(cocos2d::ui::Widget* widget, cocos2d::Node* tipPanel);
void hideWidgetTip(cocos2d::ui::Widget* widget, cocos2d::Node* tipPanel);
// Parks the panel at (3000, 3000) and hides its parent.
void hideTip(cocos2d::Node* tipPanel);
