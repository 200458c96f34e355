#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/ccTypes.h"

namespace cocos2d {
class Node;
namespace ui {
class Widget;
}
} // namespace cocos2d

// Style codes: the letter-number pairs ("B12,S3") that a node of a screen file keeps in the custom property of
// its ComExtensionData component, resolved through the style tables.

struct StyleCode {
    char letter = 0;
    int value = 0;
};

// At most this many pairs are read from one string; longer strings than kMaxStyleCodeLength are refused.
inline constexpr std::size_t kMaxStyleCodes = 12;
inline constexpr std::size_t kMaxStyleCodeLength = 127;

// Reads pairs of one letter and one decimal number separated by single commas. A string that ends on a letter
// without its number, that has any other character where a number belongs ("B12, S3": the blank is taken as a
// letter), or that is longer than kMaxStyleCodeLength gives no codes at all. Returns whether any code was read.
bool parseStyleCodes(const std::string& text, std::vector<StyleCode>& out);

// The custom property of the node's "ComExtensionData" component; false when it has none.
bool getExtensionData(const cocos2d::Node* node, std::string& out);
// Gives a node made in code a component with the codes, so it is styled and hovered like a loaded one.
void setExtensionData(cocos2d::Node* node, const std::string& codes);

// Applies the codes of the node and of its whole subtree, a node before its children. A node without the
// component stops the walk: neither it nor its descendants are styled.
void applyExtensionStyles(cocos2d::Node* node);
// Applies each code of one string to the node.
void applyStyleCodes(cocos2d::Node* node, const std::string& codes);

// The single codes. A null node, a row outside its table or a node of the wrong class does nothing.
void applyButtonStyle(cocos2d::Node* node, int row);     // B
void applyAltButtonStyle(cocos2d::Node* node, int row);  // Y
void applyFontSize(cocos2d::Node* node, int row);        // C
void applyFont(cocos2d::Node* node, int row);            // N
void applyTextColor(cocos2d::Node* node, int row);       // S
void applyTextStyle(cocos2d::Node* node, int row);       // T
void applyPictureStyle(cocos2d::Node* node, int row);    // P
void applyLanguagePicture(cocos2d::Node* node, int row); // H
void setLanguageText(cocos2d::Node* node, int textId);   // L

// The font row actually used for a requested one in the running language.
int fontRowForLanguage(int requested);

// Re-applies the title style the widget's B codes give for its state (enabled, selected).
void applyWidgetStyle(cocos2d::ui::Widget* widget);
void applyButtonTitleStyle(cocos2d::ui::Widget* widget, int row);
// Switches the hover look of the widget's B and Y codes on or off.
void setWidgetHover(cocos2d::ui::Widget* widget, bool on);
void applyButtonHoverLook(cocos2d::Node* node, int row, bool on);
void applyAltButtonHoverLook(cocos2d::Node* node, int row, bool on);

// The colour (alpha 255) and size of text style row; false, with the outputs untouched, when it does not exist.
bool getTextStyleColorSize(int row, cocos2d::Color4B* colour, int* size);

// A button whose custom property is a bare picture base name gets "<name>_n", "_p" and "_d" as its pictures.
void applyButtonPictureSet(cocos2d::Node* node);
// Whether the running language has pictures of its own.
bool hasOwnLanguagePictures();
