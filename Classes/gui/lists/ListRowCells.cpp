/*
 * Gives the lists one set of helpers for writing into cells found by shape and tag. A rich text
 * put into a template cell by addCellRichText is found again by fillCellFromProvider through tag
 * 0, so the two must agree on that tag. The plain text and picture helpers test the widget's type
 * and do nothing when the cell does not match, so callers need not check first.
 */
#include "gui/lists/ListRowCells.h"

#include <vector>

#include "gui/lists/CGameListVertical4.h"
#include "gui/widgets/MyRichText.h"
#include "common/LanguageManager.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

constexpr int kRichTextTag = 0;
constexpr int kRichTextFontSize = 24;
const Color4B kRichTextColour(243, 225, 182, 255);

// Accepts the cell itself as the text before trying its tag-0 child; a null cell fails the cast
// and gives null.
ui::Text* textOf(Node* cell)
{
    if (auto* text = dynamic_cast<ui::Text*>(cell))
        return text;
    return cell != nullptr ? dynamic_cast<ui::Text*>(cell->getChildByTag(0)) : nullptr;
}

} // namespace

MyRichText* addCellRichText(Node* cell, int horizontal, int vertical)
{
    return addCellRichText(cell, horizontal, vertical, kRichTextColour);
}

MyRichText* addCellRichText(Node* cell, int horizontal, int vertical, const Color4B& colour)
{
    if (cell == nullptr)
        return nullptr;
    MyRichText* rich = MyRichText::create();
    if (rich == nullptr)
        return nullptr;
    rich->defaultFontSize = kRichTextFontSize;
    rich->defaultColour = colour;
    rich->setAnchorPoint(Vec2::ZERO);
    rich->setContentSize(cell->getContentSize());
    rich->setAlignment(horizontal, vertical);
    rich->setTag(kRichTextTag);
    cell->addChild(rich);
    return rich;
}

void fillCellFromProvider(CGameListVertical4* list, void* element, int kind, Node* cell)
{
    if (list == nullptr || !list->rowTextProvider || cell == nullptr)
        return;
    auto* rich = dynamic_cast<MyRichText*>(cell->getChildByTag(kRichTextTag));
    if (rich == nullptr)
        return;
    // Collected afresh for each call, so segments of another element cannot mix with these.
    std::vector<RichTextSegment> segments;
    list->rowTextProvider(element, kind, segments);
    rich->setSegments(&segments);
}

void setCellText(Node* cell, const std::string& text)
{
    if (ui::Text* t = textOf(cell))
        t->setString(text);
}

std::string getCellText(Node* cell)
{
    ui::Text* t = textOf(cell);
    return t != nullptr ? t->getString() : std::string();
}

void setCellFrame(Node* cell, const std::string& frame)
{
    if (auto* image = dynamic_cast<ui::ImageView*>(cell))
        image->loadTexture(frame, ui::Widget::TextureResType::PLIST);
}

void setCellPicture(Node* cell, const std::string& file)
{
    if (auto* image = dynamic_cast<ui::ImageView*>(cell))
        image->loadTexture(file, ui::Widget::TextureResType::LOCAL);
}

std::string withLanguageCode(const char* pattern)
{
    std::string out = pattern != nullptr ? pattern : "";
    // Replaces the first %s and leaves other percent signs alone, as no formatting is done: with
    // the code "en", "title_%s.png" becomes "title_en.png". A null pattern gives an empty string.
    std::size_t at = out.find("%s");
    if (at != std::string::npos)
        out.replace(at, 2, languageCode());
    return out;
}
