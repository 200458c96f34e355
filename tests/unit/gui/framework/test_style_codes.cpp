/*
 * Checks the short style codes, such as "B12,S3", that screens attach to their nodes: how a string
 * is parsed and how each code changes a button, check box, text, label or picture. The fixture
 * fills the global style tables with rows whose values reveal their own index, so an expected
 * font, size, colour or picture leads straight back to the row that was used. Codes are applied
 * either directly or through a node's extension data, and some results also depend on the current
 * language.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "2d/CCLabel.h"
#include "../GuiFixture.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;
using cocos2d::ui::Button;
using cocos2d::ui::CheckBox;
using cocos2d::ui::ImageView;
using cocos2d::ui::Text;

namespace {

// Tables whose every row can be told apart: font row n is "font_row<n>", colour row n is (10n, 10n+1, 10n+2),
// size row n is 10 + n, text style n uses font n % 4, size n and colour n, button style n pictures
// "bs<n>_<k>" and title styles (n % 5, 1, 2, 3, 4).
class StyleCodeTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        StyleTables& t = StyleTables::get();
        for (int n = 0; n < 4; ++n)
            t.fonts.push_back("font_row" + std::to_string(n));
        // Thirteen rows make 12 the last valid index and 13 the first one past the end, while
        // fonts stop at index 3. The largest colour part is 10 * 12 + 2 = 122, which still fits a
        // byte.
        for (int n = 0; n < 13; ++n) {
            t.colours.emplace_back(GLubyte(10 * n), GLubyte(10 * n + 1), GLubyte(10 * n + 2));
            t.fontSizes.push_back(10 + n);
            t.textStyles.push_back(TextStyleRow{n % 4, n, n});
            ButtonStyleRow row;
            for (int k = 0; k < 5; ++k)
                row.pictures[k] = "bs" + std::to_string(n) + "_" + std::to_string(k);
            // The first title style changes with the row and the other four are fixed. Row 12 gets
            // {2, 1, 2, 3, 4} and row 1 gets {1, 1, 2, 3, 4}, which the title tests below rely on.
            int titles[5] = {n % 5, 1, 2, 3, 4};
            std::copy(titles, titles + 5, row.titleStyles);
            t.buttonStyles.push_back(row);
        }
        t.pictureStyles.push_back(PictureStyleRow{0, "plain", 0});
        // The row with 1 in its first field is the one whose picture name gains a language suffix;
        // "plain" is used as it stands.
        t.pictureStyles.push_back(PictureStyleRow{1, "flagged", 0});
        registerButtonFrames();
        for (const char* name : {"plain", "flagged_ru", "flagged_en", "flagged_jp"})
            frame(std::string("elements/a1/") + name + ".png");
    }

    bool shows(Sprite* sprite, const std::string& picture)
    {
        return sprite != nullptr && sprite->isFrameDisplayed(frame("elements/a1/" + picture + ".png"));
    }

    // A button with a tag-0 title text and the given codes, applied as a loaded screen would.
    Button* styledButton(const std::string& codes, Text** title)
    {
        Button* b = Button::create();
        *title = Text::create("OK", "font_row0", 12);
        // The title is attached with tag 0 before the codes are applied, because a button's style
        // also reaches its title child.
        b->addChild(*title, 0, 0);
        setExtensionData(b, codes);
        applyExtensionStyles(b);
        return b;
    }

    static Color4B colourRow(int n) { return Color4B(GLubyte(10 * n), GLubyte(10 * n + 1), GLubyte(10 * n + 2), 255); }
};

TEST_F(StyleCodeTest, ButtonStyleAndTitleComeFromTheRowAndColourSkipsTheButton)
{
    Text* title = nullptr;
    Button* b = styledButton("B12,S3", &title);
    EXPECT_TRUE(shows(b->getRendererNormal()->getSprite(), "bs12_0"));
    // Pictures 0, 2 and 3 of the row are the normal, pressed and disabled ones. Picture 1 is
    // missing here because it is the hover picture.
    EXPECT_TRUE(shows(b->getRendererClicked()->getSprite(), "bs12_2"));
    EXPECT_TRUE(shows(b->getRendererDisabled()->getSprite(), "bs12_3"));
    // Title style 0 of row 12 is text style 2: font 2, size 12, colour 2. S3 would need a Text or Label.
    EXPECT_EQ(title->getFontName(), "font_row2");
    EXPECT_FLOAT_EQ(title->getFontSize(), 12.f);
    EXPECT_EQ(title->getTextColor(), colourRow(2));
}

TEST_F(StyleCodeTest, AStringThatDoesNotReadWholeAppliesNothing)
{
    // Strings such as "B12,S" begin with a valid pair, and that pair is not applied either: the
    // whole string is read before anything changes.
    for (const char* codes : {"B12,S", "B12, S3", "B", "tips", ""}) {
        SCOPED_TRACE(codes);
        Text* title = nullptr;
        Button* b = styledButton(codes, &title);
        EXPECT_FALSE(shows(b->getRendererNormal()->getSprite(), "bs12_0"));
        EXPECT_EQ(title->getFontName(), "font_row0");
        EXPECT_EQ(title->getTextColor(), Color4B::WHITE);
    }
}

TEST_F(StyleCodeTest, CodesReadAsTheyStand)
{
    struct Case {
        const char* text;
        bool reads;
        std::vector<std::pair<char, int>> codes;
    };
    const Case cases[] = {
        {"B12,S3", true, {{'B', 12}, {'S', 3}}},
        {"b1,t-2", true, {{'b', 1}, {'t', -2}}},
        {"B12,", true, {{'B', 12}}},              // a trailing comma ends the string
        {"B12;S3", true, {{'B', 12}}}, // anything but a comma ends the pairs
        {"B 12", true, {{'B', 12}}},              // blanks before a number are skipped
        {"B12,S", false, {}},                     // a letter without its number
        {"B12, S3", false, {}},                   // the blank is the letter, S is no number
        {"B99999999999", true, {{'B', INT_MAX}}}, // saturates: no table has that row
        {"A1,A2,A3,A4,A5,A6,A7,A8,A9,A10,A11,A12,A13", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<StyleCode> out;
        EXPECT_EQ(parseStyleCodes(c.text, out), c.reads);
        // An empty list with `reads` set marks the row of thirteen pairs. It reads successfully
        // but is cut off at kMaxStyleCodes, so only the count is compared.
        if (c.codes.empty() && c.reads) {
            EXPECT_EQ(out.size(), kMaxStyleCodes);
            continue;
        }
        ASSERT_EQ(out.size(), c.codes.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].letter, c.codes[i].first);
            EXPECT_EQ(out[i].value, c.codes[i].second);
        }
    }
    // Zeros pad the number up to the longest string read; one more character and nothing is read.
    std::vector<StyleCode> out;
    // The four characters of "B1,S" and the final 3 account for the 5 taken off, so the string is
    // exactly as long as the limit.
    std::string longest = "B1,S" + std::string(kMaxStyleCodeLength - 5, '0') + "3";
    ASSERT_EQ(longest.size(), kMaxStyleCodeLength);
    EXPECT_TRUE(parseStyleCodes(longest, out));
    EXPECT_EQ(out.back().value, 3);
    EXPECT_FALSE(parseStyleCodes(longest + "0", out));
    // The output still held the codes of the previous call; a failed read empties it rather than
    // leaving old codes behind.
    EXPECT_TRUE(out.empty());
}

TEST_F(StyleCodeTest, FontRowsFollowTheLanguage)
{
    struct Case {
        int language;
        const char* codes;
        const char* font;
    };
    // The same code can lead to different fonts: N1 gives row 1 in language 6 but row 0 in
    // language 7, and N2 keeps row 2 in language 0 but not in language 1. Language 9 uses row 3
    // whatever the code asks for. N7 is past the four font rows, and the text keeps the font it
    // started with.
    const Case cases[] = {
        {7, "N1", "font_row0"},  {6, "N1", "font_row1"}, {0, "N2", "font_row2"}, {1, "N2", "font_row0"},
        {27, "N3", "font_row0"}, {9, "N1", "font_row3"}, {9, "T4", "font_row3"}, {0, "N7", "font_row0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.codes << " in language " << c.language);
        setLanguageId(c.language);
        Text* text = Text::create("x", "font_row0", 12);
        applyStyleCodes(text, c.codes);
        EXPECT_EQ(text->getFontName(), c.font);
    }
}

TEST_F(StyleCodeTest, TextStyleOnALabelTakesFontSizeAndColourInThatOrder)
{
    setLanguageId(9);
    Label* label = Label::createWithTTF("x", "res/font/font0.ttf", 12);
    ASSERT_NE(label, nullptr);
    applyStyleCodes(label, "T4");
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "font_row3"); // the style's font row 0 does not count in Thai
    // Size row 4 is 10 + 4 = 14.
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 14.f);
    EXPECT_EQ(label->getTextColor(), colourRow(4));

    // C picks the size row and S the colour row: size 10 + 1 = 11 and colour row 5. Both replace
    // what T4 set before.
    applyStyleCodes(label, "C1,S5");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 11.f);
    EXPECT_EQ(label->getTextColor(), colourRow(5));
}

TEST_F(StyleCodeTest, RowsOutsideTheirTablesSkipOnlyThatCode)
{
    Text* text = Text::create("x", "font_row0", 12);
    // The first three codes point before or past their tables and are passed over one by one. S6
    // at the end still applies, while size and font keep the values the text was created with.
    applyStyleCodes(text, "S-1,C99,N4,S6");
    EXPECT_EQ(text->getTextColor(), colourRow(6));
    EXPECT_FLOAT_EQ(text->getFontSize(), 12.f);
    EXPECT_EQ(text->getFontName(), "font_row0");
}

TEST_F(StyleCodeTest, CheckBoxPicturesAndStateTitles)
{
    CheckBox* box = CheckBox::create();
    Text* title = Text::create("box", "font_row0", 12);
    box->addChild(title, 0, 0);
    setExtensionData(box, "B12");
    applyExtensionStyles(box);
    // A check box uses all five pictures of the row: background, cross, pressed background,
    // disabled background and disabled cross.
    EXPECT_TRUE(shows(box->getRendererBackground(), "bs12_0"));
    EXPECT_TRUE(shows(box->getRendererFrontCross(), "bs12_1"));
    EXPECT_TRUE(shows(box->getRendererBackgroundSelected(), "bs12_2"));
    EXPECT_TRUE(shows(box->getRendererBackgroundDisabled(), "bs12_3"));
    EXPECT_TRUE(shows(box->getRendererFrontCrossDisabled(), "bs12_4"));

    struct State {
        bool enabled, selected;
        int colour;
    };
    // Text style n has colour n, so the colour names the title style chosen from row 12's {2, 1,
    // 2, 3, 4}. Enabled and selected takes 1, enabled alone 2, disabled and selected 4, disabled
    // alone 3.
    for (State s : {State{true, true, 1}, State{true, false, 2}, State{false, true, 4}, State{false, false, 3}}) {
        box->setEnabled(s.enabled);
        box->setSelected(s.selected);
        // Applied again after both flags are set, since the title's style is chosen from the two
        // together.
        applyWidgetStyle(box);
        EXPECT_EQ(title->getTextColor(), colourRow(s.colour)) << s.enabled << s.selected;
    }

    setWidgetHover(box, true);
    // Hovering borrows picture 2, the pressed background, because a check box's picture 1 is
    // already its cross. Leaving puts picture 0 back.
    EXPECT_TRUE(shows(box->getRendererBackground(), "bs12_2"));
    setWidgetHover(box, false);
    EXPECT_TRUE(shows(box->getRendererBackground(), "bs12_0"));
}

TEST_F(StyleCodeTest, ButtonTitleFollowsItsEnabledState)
{
    Text* title = nullptr;
    Button* b = styledButton("B1", &title);
    b->setEnabled(false);
    applyWidgetStyle(b);
    // Row 1's titles are {1, 1, 2, 3, 4}: the disabled button takes style 3, and the enabled one
    // below returns to style 1.
    EXPECT_EQ(title->getTextColor(), colourRow(3));
    b->setEnabled(true);
    applyWidgetStyle(b);
    EXPECT_EQ(title->getTextColor(), colourRow(1));
    setWidgetHover(b, true);
    // Unlike a check box, a button has a hover picture of its own, number 1, shown in place of the
    // normal one.
    EXPECT_TRUE(shows(b->getRendererNormal()->getSprite(), "bs1_1"));
}

TEST_F(StyleCodeTest, WalkStopsAtANodeWithoutExtensionData)
{
    Node* root = Node::create();
    setExtensionData(root, "");
    Node* bare = Node::create(); // made in code: no component
    root->addChild(bare);
    Text* below = Text::create("x", "font_row0", 12);
    setExtensionData(below, "S7");
    // This text has a valid code but hangs under a node without extension data, so the walk never
    // gets to it.
    bare->addChild(below);
    Text* direct = Text::create("x", "font_row0", 12);
    setExtensionData(direct, "S7");
    root->addChild(direct);
    applyExtensionStyles(root);
    EXPECT_EQ(below->getTextColor(), Color4B::WHITE);
    // The sibling added after the bare node is still styled: the walk gives up that branch, not
    // the rest of the tree.
    EXPECT_EQ(direct->getTextColor(), colourRow(7));
}

TEST_F(StyleCodeTest, LanguagePicturesPickTheirLanguage)
{
    setLanguageCode("ru");
    ImageView* image = ImageView::create();
    // P follows the current language, so "ru" gives flagged_ru. H with the same row and language
    // falls back to flagged_en, yet has a picture of its own for "jp".
    applyStyleCodes(image, "P1");
    EXPECT_EQ(image->getTextureFile(), "elements/a1/flagged_ru.png");
    applyStyleCodes(image, "H1");
    EXPECT_EQ(image->getTextureFile(), "elements/a1/flagged_en.png");
    setLanguageCode("jp");
    applyStyleCodes(image, "H1");
    EXPECT_EQ(image->getTextureFile(), "elements/a1/flagged_jp.png");
    // Row 0 carries no language mark, so the name gets no suffix even in "jp".
    applyStyleCodes(image, "H0");
    EXPECT_EQ(image->getTextureFile(), "elements/a1/plain.png");
}

TEST_F(StyleCodeTest, TextStyleColourAndSizeLookUp)
{
    Color4B colour(1, 2, 3, 4);
    int size = -1;
    EXPECT_TRUE(getTextStyleColorSize(12, &colour, &size));
    EXPECT_EQ(colour, colourRow(12));
    // Size row 12 is 10 + 12 = 22.
    EXPECT_EQ(size, 22);
    // Set back to a value found in no row, so the checks below show that a failed look-up leaves
    // both outputs untouched; the size stays 22 from the call that worked.
    colour = Color4B(1, 2, 3, 4);
    EXPECT_FALSE(getTextStyleColorSize(13, &colour, &size));
    EXPECT_FALSE(getTextStyleColorSize(-1, &colour, &size));
    EXPECT_EQ(colour, Color4B(1, 2, 3, 4));
    EXPECT_EQ(size, 22);
}

TEST_F(StyleCodeTest, BarePictureNamesGiveButtonsTheirThreePictures)
{
    // The frames have to exist before the set is applied, since the button looks them up by the
    // bare name plus _n, _p and _d.
    for (const char* suffix : {"_n", "_p", "_d"})
        frame(std::string("elements/a1/okbtn") + suffix + ".png");
    Button* b = Button::create();
    setExtensionData(b, "okbtn");
    applyButtonPictureSet(b);
    EXPECT_TRUE(shows(b->getRendererNormal()->getSprite(), "okbtn_n"));
    EXPECT_TRUE(shows(b->getRendererClicked()->getSprite(), "okbtn_p"));
    EXPECT_TRUE(shows(b->getRendererDisabled()->getSprite(), "okbtn_d"));

    Button* coded = Button::create();
    setExtensionData(coded, "B1");
    applyButtonPictureSet(coded); // a code string is not a picture name
    // "B1" reads as a style code, so no picture names are built from it and the pressed picture
    // stays unset.
    EXPECT_FALSE(coded->isPressedTextureLoaded());
}

TEST_F(StyleCodeTest, OwnLanguagePictures)
{
    // These five ids have pictures of their own; the second list samples ids between and beyond
    // them, so a simple range check would not pass.
    for (int id : {0, 4, 6, 7, 10}) {
        setLanguageId(id);
        EXPECT_TRUE(hasOwnLanguagePictures()) << id;
    }
    for (int id : {1, 2, 5, 8, 9, 11, 27}) {
        setLanguageId(id);
        EXPECT_FALSE(hasOwnLanguagePictures()) << id;
    }
}

} // namespace
