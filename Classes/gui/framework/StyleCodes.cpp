/*
 * Turns the short code strings kept on nodes into pictures, fonts, colours and words. A string is
 * read by getExtensionData, split by parseStyleCodes and handed pair by pair to applyCode, whose
 * letter picks the function and whose number picks a row of the shared StyleTables or a text id.
 * Rows may lead on to other rows: a button row names title styles, and a text style names a font,
 * a size and a colour. Later changes of state or hover read the same string again, so a widget
 * keeps no other record of its style.
 */
#include "gui/framework/StyleCodes.h"

#include <cctype>
#include <climits>
#include <cstring>

#include "2d/CCLabel.h"
#include "base/CCConsole.h"
#include "cocostudio/CCComExtensionData.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "gui/framework/StyleTables.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using cocos2d::Label;
using cocos2d::Node;
using cocos2d::ui::Button;
using cocos2d::ui::CheckBox;
using cocos2d::ui::ImageView;
using cocos2d::ui::Text;
using cocos2d::ui::Widget;

namespace {

constexpr auto kFrame = Widget::TextureResType::PLIST;

// Every table lookup here goes through this check, so a bad number in a screen file ends as a null
// row. In a table of 5 rows, 4 gives the last one and -1 or 5 gives null. The pointer leads into
// the table itself, not to a copy.
template <class T> const T* rowOf(const std::vector<T>& table, int row)
{
    return row >= 0 && static_cast<std::size_t>(row) < table.size() ? &table[static_cast<std::size_t>(row)] : nullptr;
}

// Reads "%d" as the C library does: blanks, an optional sign, digits. Values beyond int saturate, which no
// table has rows for.
bool scanNumber(const std::string& s, std::size_t& pos, int& out)
{
    std::size_t p = pos;
    while (p < s.size() && std::isspace(static_cast<unsigned char>(s[p])))
        ++p;
    bool negative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-'))
        negative = s[p++] == '-';
    if (p >= s.size() || !std::isdigit(static_cast<unsigned char>(s[p])))
        return false;
    long long v = 0;
    // Once v is past INT_MAX further digits are skipped over but not added, so v cannot overflow:
    // 99999999999 stops at 9999999999 and comes out as INT_MAX.
    for (; p < s.size() && std::isdigit(static_cast<unsigned char>(s[p])); ++p)
        v = v > INT_MAX ? v : v * 10 + (s[p] - '0');
    if (negative)
        v = -v;
    out = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    // The position moves only on success; a failed read leaves pos and out as they were.
    pos = p;
    return true;
}

// With the prefix "elements/a1/", a picture "x" and the language code "en", a row with its
// language flag set gives "elements/a1/x_en.png", and one without it "elements/a1/x.png". The
// callers pass picture indexes 0 to 4.
std::string buttonFrame(const ButtonStyleRow& row, int picture, const char* prefix)
{
    std::string name = prefix + row.pictures[picture];
    if (row.languageFlag != 0)
        name += std::string("_") + languageCode();
    return name + ".png";
}

std::string elementFrame(const ButtonStyleRow& row, int picture)
{
    return buttonFrame(row, picture, "elements/a1/");
}

// A title is the direct child with tag 0, and only if it is a Text; the title a Button draws by
// itself is not found here.
Text* titleOf(Node* node)
{
    return node != nullptr ? dynamic_cast<Text*>(node->getChildByTag(0)) : nullptr;
}

// The same codes, in order, for every way of reading a node's string.
template <class Fn> void forEachCode(const Node* node, Fn fn)
{
    // The codes are parsed into a local list before fn runs. Letters are passed in upper case, so
    // "b3" works like "B3", and a string that does not parse gives no calls.
    std::string text;
    std::vector<StyleCode> codes;
    if (!getExtensionData(node, text) || !parseStyleCodes(text, codes))
        return;
    for (const StyleCode& c : codes)
        fn(static_cast<char>(std::toupper(static_cast<unsigned char>(c.letter))), c.value);
}

// Expects an upper-case letter, which applyStyleCodes provides. An unknown letter is passed over,
// and the codes after it still apply.
void applyCode(Node* node, char letter, int value)
{
    switch (letter) {
    case 'B':
        applyButtonStyle(node, value);
        break;
    case 'C':
        applyFontSize(node, value);
        break;
    case 'H':
        applyLanguagePicture(node, value);
        break;
    case 'L':
        setLanguageText(node, value);
        break;
    case 'N':
        applyFont(node, value);
        break;
    case 'P':
        applyPictureStyle(node, value);
        break;
    case 'S':
        applyTextColor(node, value);
        break;
    case 'T':
        applyTextStyle(node, value);
        break;
    case 'Y':
        applyAltButtonStyle(node, value);
        break;
    default:
        break;
    }
}

// The language code comes from the caller because the P and H codes choose it differently.
void loadPicture(ImageView* image, const PictureStyleRow& row, const char* code)
{
    std::string name = "elements/a1/" + row.picture;
    if (row.languageFlag != 0)
        name += std::string("_") + code;
    image->loadTexture(name + ".png", kFrame);
}

bool isOwnPictureLanguage(const char* code)
{
    for (const char* own : {"cn", "tc", "jp", "kr"}) {
        if (std::strcmp(code, own) == 0)
            return true;
    }
    return false;
}

} // namespace

// Counts letters and numbers separately in items, so an odd total reveals a letter left alone.
// "B12,S3" gives 4 items and two pairs. In "B12, S3" the blank is read as the third item, no
// number follows at "S", and the whole string is refused. A tail that never starts a new letter
// does no harm: "B12," and "B12x" both still give the B pair.
bool parseStyleCodes(const std::string& text, std::vector<StyleCode>& out)
{
    // Cleared before any check, so a refused string leaves no old codes with the caller.
    out.clear();
    if (text.empty() || text.size() > kMaxStyleCodeLength)
        return false;
    std::size_t pos = 0;
    std::size_t items = 0;
    std::vector<StyleCode> codes;
    // Pairs past the limit are not read, and the ones before them count.
    while (codes.size() < kMaxStyleCodes) {
        if (!codes.empty()) {
            if (pos >= text.size() || text[pos] != ',')
                break;
            ++pos;
        }
        if (pos >= text.size())
            break;
        StyleCode code;
        code.letter = text[pos++];
        ++items;
        if (!scanNumber(text, pos, code.value))
            break;
        ++items;
        codes.push_back(code);
    }
    // A letter without its number spoils the whole string.
    if (items % 2 != 0 || codes.empty())
        return false;
    out = std::move(codes);
    return true;
}

// The result tells whether the component exists, not whether it holds codes: an empty property
// still gives true. applyExtensionStyles depends on this to pass through plain container nodes.
bool getExtensionData(const Node* node, std::string& out)
{
    if (node == nullptr)
        return false;
    // getComponent is called on a non-const node, hence the cast; the node is only read.
    auto* data = dynamic_cast<cocostudio::ComExtensionData*>(
        const_cast<Node*>(node)->getComponent(cocostudio::ComExtensionData::COMPONENT_NAME));
    if (data == nullptr)
        return false;
    out = data->getCustomProperty();
    return true;
}

void setExtensionData(Node* node, const std::string& codes)
{
    if (node == nullptr)
        return;
    auto* data = cocostudio::ComExtensionData::create();
    // The name must be set before addComponent, since the node files components by name and
    // getExtensionData asks for this one.
    data->setName(cocostudio::ComExtensionData::COMPONENT_NAME);
    data->setCustomProperty(codes);
    node->addComponent(data);
}

void applyExtensionStyles(Node* node)
{
    std::string text;
    if (!getExtensionData(node, text))
        return;
    // The result of the parsing is not asked for, so a node with unusable codes still lets its
    // children be styled. Going parent first matters too: a button's B code styles its title
    // child, and the title's own codes then override that.
    applyStyleCodes(node, text);
    for (Node* child : node->getChildren())
        applyExtensionStyles(child);
}

void applyStyleCodes(Node* node, const std::string& codes)
{
    std::vector<StyleCode> parsed;
    if (node == nullptr || !parseStyleCodes(codes, parsed))
        return;
    for (const StyleCode& c : parsed)
        applyCode(node, static_cast<char>(std::toupper(static_cast<unsigned char>(c.letter))), c.value);
}

void applyButtonStyle(Node* node, int row)
{
    const ButtonStyleRow* r = rowOf(StyleTables::get().buttonStyles, row);
    if (node == nullptr || r == nullptr)
        return;
    if (auto* button = dynamic_cast<Button*>(node)) {
        // For a button, picture 0 is the normal look, 2 the pressed one and 3 the disabled one.
        // Picture 1 is the hover look, loaded only by applyButtonHoverLook.
        button->loadTextureNormal(elementFrame(*r, 0), kFrame);
        button->loadTexturePressed(elementFrame(*r, 2), kFrame);
        button->loadTextureDisabled(elementFrame(*r, 3), kFrame);
    } else if (auto* box = dynamic_cast<CheckBox*>(node)) {
        // The order is that of loadTextures: background, pressed background, check mark, disabled
        // background, disabled check mark. Picture 1 is therefore the mark here, not a hover look.
        box->loadTextures(elementFrame(*r, 0), elementFrame(*r, 2), elementFrame(*r, 1), elementFrame(*r, 3),
                          elementFrame(*r, 4), kFrame);
    }
    // Sets the title for the enabled, unselected state; applyButtonTitleStyle picks another style
    // when the state differs.
    if (Text* title = titleOf(node)) {
        applyTextStyle(title, r->titleStyles[0]);
    } else if (auto* button = dynamic_cast<Button*>(node)) {
        // A button that writes its own title takes its row's title colour, which is chosen for its picture:
        // a light title on the gold reads at under 3:1.
        const TextStyleRow* t = rowOf(StyleTables::get().textStyles, r->titleStyles[0]);
        if (const cocos2d::Color3B* c = t ? rowOf(StyleTables::get().colours, t->colour) : nullptr)
            button->setTitleColor(*c);
    }
}

// Uses the same rows and picture order as applyButtonStyle, but other paths: a button's names get
// no folder, a check box's get the one below. The title is left as it is.
void applyAltButtonStyle(Node* node, int row)
{
    const ButtonStyleRow* r = rowOf(StyleTables::get().buttonStyles, row);
    if (node == nullptr || r == nullptr)
        return;
    if (auto* button = dynamic_cast<Button*>(node)) {
        button->loadTextureNormal(buttonFrame(*r, 0, ""), kFrame);
        button->loadTexturePressed(buttonFrame(*r, 2, ""), kFrame);
        button->loadTextureDisabled(buttonFrame(*r, 3, ""), kFrame);
    } else if (auto* box = dynamic_cast<CheckBox*>(node)) {
        const char* dir = "dlc1/sim/ui/";
        box->loadTextures(buttonFrame(*r, 0, dir), buttonFrame(*r, 2, dir), buttonFrame(*r, 1, dir),
                          buttonFrame(*r, 3, dir), buttonFrame(*r, 4, dir), kFrame);
    }
}

void applyFontSize(Node* node, int row)
{
    const int* size = rowOf(StyleTables::get().fontSizes, row);
    if (node == nullptr || size == nullptr)
        return;
    if (auto* text = dynamic_cast<Text*>(node)) {
        text->setFontSize(static_cast<float>(*size));
    } else if (auto* label = dynamic_cast<Label*>(node)) {
        // The whole configuration is read, changed in one field and set again, so the font file
        // and the other settings survive.
        cocos2d::TTFConfig config = label->getTTFConfig();
        config.fontSize = static_cast<float>(*size);
        label->setTTFConfig(config);
    }
}

// Maps a row by language id. A request for row 1 gives 0 in language 2, 3 in language 9, 1 in
// language 6 and 0 in a language not listed; a request for row 2 gives 0, 3, 2 and 2.
int fontRowForLanguage(int requested)
{
    switch (languageId()) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 8:
    case 27:
        return 0;
    case 9:
        return 3;
    case 6:
        return requested;
    default:
        return requested == 1 ? 0 : requested;
    }
}

void applyFont(Node* node, int row)
{
    const auto& fonts = StyleTables::get().fonts;
    // The requested row must exist even where the language replaces it, so a bad number does
    // nothing in any language. The replacement is checked again below, as the table may be too
    // short for it.
    if (node == nullptr || rowOf(fonts, row) == nullptr)
        return;
    const std::string* path = rowOf(fonts, fontRowForLanguage(row));
    if (path == nullptr)
        return;
    if (auto* text = dynamic_cast<Text*>(node)) {
        text->setFontName(*path);
    } else if (auto* label = dynamic_cast<Label*>(node)) {
        cocos2d::TTFConfig config = label->getTTFConfig();
        config.fontFilePath = *path;
        label->setTTFConfig(config);
    }
}

void applyTextColor(Node* node, int row)
{
    const cocos2d::Color3B* c = rowOf(StyleTables::get().colours, row);
    if (node == nullptr || c == nullptr)
        return;
    cocos2d::Color4B colour(c->r, c->g, c->b, 255);
    if (auto* text = dynamic_cast<Text*>(node))
        text->setTextColor(colour);
    else if (auto* label = dynamic_cast<Label*>(node))
        label->setTextColor(colour);
}

void applyTextStyle(Node* node, int row)
{
    const TextStyleRow* r = rowOf(StyleTables::get().textStyles, row);
    if (node == nullptr || r == nullptr)
        return;
    // The three parts are independent: a row number missing from one table skips that part and
    // leaves the others to work. The font still goes through the language mapping.
    applyFont(node, r->font);
    applyFontSize(node, r->size);
    applyTextColor(node, r->colour);
}

void applyPictureStyle(Node* node, int row)
{
    const PictureStyleRow* r = rowOf(StyleTables::get().pictureStyles, row);
    // The cast gives null for a null node as well, so no separate check is needed.
    if (auto* image = dynamic_cast<ImageView*>(node); image != nullptr && r != nullptr)
        loadPicture(image, *r, languageCode());
}

// Differs from the P code only in the language: a code outside the list of isOwnPictureLanguage
// takes the "en" picture. Rows without the language flag give the same picture either way.
void applyLanguagePicture(Node* node, int row)
{
    const PictureStyleRow* r = rowOf(StyleTables::get().pictureStyles, row);
    if (auto* image = dynamic_cast<ImageView*>(node); image != nullptr && r != nullptr)
        loadPicture(image, *r, isOwnPictureLanguage(languageCode()) ? languageCode() : "en");
}

void setLanguageText(Node* node, int textId)
{
    if (node == nullptr)
        return;
    const char* text = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(textId));
    if (auto* t = dynamic_cast<Text*>(node))
        t->setString(text);
    else if (auto* label = dynamic_cast<Label*>(node))
        label->setString(text);
    else if (dynamic_cast<Button*>(node) != nullptr || dynamic_cast<CheckBox*>(node) != nullptr) {
        // For a button or a check box the words go to the title child. Without one nothing is
        // written, and a Button's own title stays unchanged.
        if (Text* title = titleOf(node))
            title->setString(text);
    }
}

// Chooses among the row's title styles by state: 0 enabled, 1 enabled and selected, 3 disabled, 4
// disabled and selected. A selected check box that is disabled thus takes style 4, while a button
// only ever takes 0 or 3. Call it again after changing the state, as nothing here watches for
// that.
void applyButtonTitleStyle(Widget* widget, int row)
{
    const ButtonStyleRow* r = rowOf(StyleTables::get().buttonStyles, row);
    if (widget == nullptr || r == nullptr)
        return;
    int style = -1;
    if (dynamic_cast<Button*>(widget) != nullptr) {
        style = r->titleStyles[widget->isEnabled() ? 0 : 3];
    } else if (auto* box = dynamic_cast<CheckBox*>(widget)) {
        bool on = box->isSelected();
        style = r->titleStyles[box->isEnabled() ? (on ? 1 : 0) : (on ? 4 : 3)];
    } else {
        return;
    }
    if (Text* title = titleOf(widget))
        applyTextStyle(title, style);
}

void applyWidgetStyle(Widget* widget)
{
    forEachCode(widget, [widget](char letter, int value) {
        // Only B codes carry title styles in this scheme; applying a Y code leaves the title alone
        // as well.
        if (letter == 'B')
            applyButtonTitleStyle(widget, value);
    });
}

void setWidgetHover(Widget* widget, bool on)
{
    // A widget may hold several codes; each B or Y among them is switched in turn, and other
    // letters are ignored.
    forEachCode(widget, [widget, on](char letter, int value) {
        if (letter == 'B')
            applyButtonHoverLook(widget, value, on);
        else if (letter == 'Y')
            applyAltButtonHoverLook(widget, value, on);
    });
}

void applyButtonHoverLook(Node* node, int row, bool on)
{
    const ButtonStyleRow* r = rowOf(StyleTables::get().buttonStyles, row);
    if (r == nullptr)
        return;
    // Only the normal picture is exchanged, so the pressed and disabled ones stay loaded.
    // Switching off loads picture 0 again, the one applyButtonStyle gave. A check box borrows its
    // pressed background, picture 2, because its picture 1 is the check mark.
    if (auto* button = dynamic_cast<Button*>(node))
        button->loadTextureNormal(elementFrame(*r, on ? 1 : 0), kFrame);
    else if (auto* box = dynamic_cast<CheckBox*>(node))
        box->loadTextureBackGround(elementFrame(*r, on ? 2 : 0), kFrame);
}

void applyAltButtonHoverLook(Node* node, int row, bool on)
{
    const ButtonStyleRow* r = rowOf(StyleTables::get().buttonStyles, row);
    if (r == nullptr)
        return;
    if (auto* button = dynamic_cast<Button*>(node))
        button->loadTextureNormal(buttonFrame(*r, on ? 1 : 0, ""), kFrame);
    else if (auto* box = dynamic_cast<CheckBox*>(node))
        box->loadTextureBackGround(buttonFrame(*r, on ? 2 : 0, ""), kFrame);
}

bool getTextStyleColorSize(int row, cocos2d::Color4B* colour, int* size)
{
    const StyleTables& t = StyleTables::get();
    const TextStyleRow* r = rowOf(t.textStyles, row);
    const cocos2d::Color3B* c = r != nullptr ? rowOf(t.colours, r->colour) : nullptr;
    const int* s = r != nullptr ? rowOf(t.fontSizes, r->size) : nullptr;
    // Both rows must be found before anything is written, so a style with a valid colour but no
    // valid size also gives false. Either output may be null when the caller does not want it.
    if (c == nullptr || s == nullptr)
        return false;
    if (colour != nullptr)
        *colour = cocos2d::Color4B(c->r, c->g, c->b, 255);
    if (size != nullptr)
        *size = *s;
    return true;
}

void applyButtonPictureSet(Node* node)
{
    auto* button = dynamic_cast<Button*>(node);
    std::string name;
    std::vector<StyleCode> codes;
    // A string that parses as codes is not a picture name and is left to applyStyleCodes. "abc"
    // fails to parse and is used as a name, but "a1x" reads as the pair a1 and gets no pictures,
    // so a base name must not begin with one character and a number.
    if (button == nullptr || !getExtensionData(node, name) || name.empty() || name.size() > kMaxStyleCodeLength ||
        parseStyleCodes(name, codes))
        return;
    button->loadTextureNormal("elements/a1/" + name + "_n.png", kFrame);
    button->loadTexturePressed("elements/a1/" + name + "_p.png", kFrame);
    button->loadTextureDisabled("elements/a1/" + name + "_d.png", kFrame);
}

bool hasOwnLanguagePictures()
{
    // Decides by language id, whereas isOwnPictureLanguage compares codes; the two lists are
    // separate, so a new language has to be considered in both.
    switch (languageId()) {
    case 0:
    case 4:
    case 6:
    case 7:
    case 10:
        return true;
    default:
        return false;
    }
}
