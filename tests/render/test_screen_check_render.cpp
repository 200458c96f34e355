// The journeys' reading of a screen: each kind of fault a person would see, planted in one small screen on the
// offscreen window, is named with its node; what is drawn right (a fitting title, a list that cuts a row
// scrolled half out, a hidden text, "---" for a value that does not apply, a fold-out opened beside its frame,
// a column cut by a strip that scrolls sideways) is not.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "RenderHarness.h"
#include "base/CCDirector.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/MyRichText.h"
#include "journey/ScreenCheck.h"
#include "platform/CCImage.h"
#include "renderer/CCTexture2D.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

const char* const kPlantedFont = "res/font/font0.ttf";
const char* const kPlantedPanel = "elements/a1/new_login_32_1.png";

ui::Text* plantText(Node* parent, const std::string& name, const std::string& text, Vec2 at, Size box = Size::ZERO)
{
    ui::Text* label = ui::Text::create(text, kPlantedFont, 12);
    label->setName(name);
    // A text made in code fits its letters; one given a box keeps it, as a screen file's text does.
    if (box.width > 0) {
        label->ignoreContentAdaptWithSize(false);
        label->setContentSize(box);
        label->setTextAreaSize(box);
    }
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// A rich text of one plain run in a box of the given size: its run is drawn whole, past the box if longer.
MyRichText* plantRichText(Node* parent, const std::string& name, const std::string& text, Vec2 at, Size box)
{
    MyRichText* rich = MyRichText::create();
    rich->setName(name);
    rich->defaultFontSize = 12;
    rich->setAnchorPoint(Vec2(0, 0));
    rich->setContentSize(box);
    rich->setPosition(at);
    rich->setText(text.c_str());
    parent->addChild(rich);
    return rich;
}

// A list's or a column's clipping box: what it holds shows only inside it.
ui::Layout* plantClip(Node* parent, Vec2 at, Size size)
{
    ui::Layout* clip = ui::Layout::create();
    clip->setClippingEnabled(true);
    clip->setContentSize(size);
    clip->setPosition(at);
    parent->addChild(clip);
    return clip;
}

// An opaque panel of one colour, as a screen's plain panels are drawn.
ui::Layout* plantPanel(Node* parent, const Color3B& colour, Vec2 at, Size size)
{
    ui::Layout* panel = ui::Layout::create();
    panel->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    panel->setBackGroundColor(colour);
    panel->setContentSize(size);
    panel->setPosition(at);
    parent->addChild(panel);
    return panel;
}

ui::ImageView* plantFrame(Node* parent, const std::string& name, Vec2 at, Size size)
{
    ui::ImageView* frame = ui::ImageView::create(kPlantedPanel, ui::Widget::TextureResType::PLIST);
    frame->setScale9Enabled(true);
    frame->ignoreContentAdaptWithSize(false);
    frame->setContentSize(size);
    frame->setAnchorPoint(Vec2(0, 0));
    frame->setPosition(at);
    frame->setName(name);
    parent->addChild(frame);
    return frame;
}

ui::Button* plantButton(Node* parent, const std::string& name, const std::string& title, Vec2 at, Size size)
{
    ui::Button* button = ui::Button::create(kPlantedPanel, "", "", ui::Widget::TextureResType::PLIST);
    button->setScale9Enabled(true);
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(size);
    button->setTitleFontName(kPlantedFont);
    button->setTitleFontSize(12);
    button->setTitleText(title);
    button->setName(name);
    button->setPosition(at);
    parent->addChild(button);
    return button;
}

class ScreenCheckRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
        resetOpenScreenStack();
    }
    void TearDown() override { resetOpenScreenStack(); }
};

// The last path segment of each fault's node with its rule; a rich text's run goes by its rich text's name.
std::multimap<std::string, std::string> plantedFaultsByNode(const std::vector<journey::ScreenFault>& faults)
{
    static const std::string kRun = "/Node/Label";
    std::multimap<std::string, std::string> out;
    for (const journey::ScreenFault& fault : faults) {
        std::string node = fault.node;
        if (node.size() > kRun.size() && node.compare(node.size() - kRun.size(), kRun.size(), kRun) == 0)
            node.erase(node.size() - kRun.size());
        const std::size_t slash = node.rfind('/');
        out.emplace(slash == std::string::npos ? node : node.substr(slash + 1), fault.rule);
    }
    return out;
}

std::string plantedList(const std::vector<journey::ScreenFault>& faults)
{
    std::string out;
    for (const journey::ScreenFault& fault : faults)
        out += "\n  " + fault.rule + ": " + fault.where;
    return out;
}

} // namespace

TEST_F(ScreenCheckRender, EachPlantedFaultIsNamedWithItsNodeAndNothingDrawnRightIs)
{
    Scene* scene = Scene::create();
    Node* screen = Node::create();
    screen->setName("planted");
    scene->addChild(screen);
    ui::ImageView* frame = plantFrame(screen, "frame", Vec2(10, 10), Size(300, 220));

    // Drawn right: a title that fits its button, a text inside its box, a long line a clipping list cuts, a
    // hidden text that would run out, a picture inside the frame.
    plantButton(frame, "close", "Close", Vec2(260, 200), Size(60, 24));
    plantText(frame, "caption", "Gold", Vec2(10, 196), Size(60, 20));
    plantText(frame, "value", "---", Vec2(80, 196));
    ui::Layout* list = plantClip(frame, Vec2(200, 150), Size(80, 20));
    plantText(list, "halfScrolled", "Half out", Vec2(0, -8));
    plantText(frame, "hidden", "49999999 and a line that runs well out of the frame", Vec2(280, 100))->setVisible(false);
    // Planted: each fault once, on a node named for it.
    plantText(frame, "outOfBox", "Steady course of the realm", Vec2(10, 170), Size(40, 20));
    plantButton(frame, "outOfButton", "Call siege weapon", Vec2(150, 200), Size(40, 24));
    plantText(frame, "outOfFrame", "Year 190 Month 10", Vec2(210, 125));
    ui::Layout* column = plantClip(frame, Vec2(100, 100), Size(50, 20));
    plantText(column, "cutAtSide", "Steady course", Vec2(0, 2));
    // A table's columns on the strip its arrows move sideways: a column cut at the strip's edge lost its end
    // as much as one cut by a still clip.
    ui::Layout* strip = plantClip(frame, Vec2(150, 150), Size(50, 20));
    Node* scrolling = Node::create();
    scrolling->setName("scrolling");
    strip->addChild(scrolling);
    plantText(scrolling, "scrolledColumnCut", "Steady course", Vec2(0, 2));
    plantText(frame, "firstOverlap", "Dastmor", Vec2(10, 120));
    plantText(frame, "secondOverlap", "Yannic", Vec2(20, 122));
    plantFrame(frame, "sticksOut", Vec2(-20, 60), Size(40, 30));
    // A panel that takes presses but lies over the frame's edge has slipped out of it.
    plantFrame(frame, "slidOut", Vec2(280, 170), Size(60, 40))->setTouchEnabled(true);
    plantText(frame, "sentinel", "Harth (49999999 days)", Vec2(10, 40));
    plantText(frame, "code", "A0", Vec2(200, 40));
    plantText(frame, "badge", "FT", Vec2(240, 40));
    plantText(frame, "tabTitle", "---", Vec2(10, 20));
    plantText(frame, "header", "***", Vec2(60, 20));
    plantText(frame, "lowerStart", "begin training the troops.", Vec2(10, 2));
    plantText(frame, "techName", "17", Vec2(110, 20));
    plantText(frame, "joinedRun", "22045001543349", Vec2(10, 80));
    plantText(frame, "joinedBracket", "21790(21790)1000", Vec2(130, 80));
    plantText(frame, "joinedWord", "Yannic1133", Vec2(10, 60));
    // A rich text's line runs past its box, as a list row's does at the text scale: over the text beside it,
    // and cut at the side of the list it lies in.
    plantRichText(frame, "richOverlap", "Standing Officer", Vec2(120, 60), Size(30, 16));
    plantText(frame, "besideRich", "Gold", Vec2(200, 62));
    ui::Layout* richColumn = plantClip(frame, Vec2(160, 100), Size(50, 20));
    plantRichText(richColumn, "richCutAtSide", "Standing Officer", Vec2(0, 2), Size(40, 16));
    // A list wider than its row: a line past the row's picture is still drawn, one wholly past the list's
    // side is lost.
    ui::Layout* rows = plantClip(frame, Vec2(190, 2), Size(100, 30));
    ui::ImageView* row = plantFrame(rows, "row", Vec2(0, 0), Size(60, 30));
    plantText(row, "pastRow", "Toward him", Vec2(4, 8));
    plantText(rows, "pastList", "---", Vec2(106, 8));
    // Drawn right: a line inside its row in a wider list, and a line wider than the thin rule drawn under it.
    ui::Layout* ruled = plantClip(frame, Vec2(10, 142), Size(170, 24));
    ui::ImageView* ruledRow = plantFrame(ruled, "ruledRow", Vec2(0, 0), Size(120, 24));
    plantText(ruledRow, "insideRow", "Fits", Vec2(4, 6));
    plantText(plantFrame(ruledRow, "rule", Vec2(40, 4), Size(30, 3)), "overRule", "Basic Furrow", Vec2(0, 0));

    // A panel drawn by a picture of its size laid under its parts, as a forge tab's is: a badge past the
    // picture's edge pokes out of the panel though no picture holds it and the page around holds it all.
    Node* page = Node::create();
    page->setName("page");
    page->setContentSize(Size(80, 60));
    page->setPosition(Vec2(10, 10));
    plantFrame(screen, "outerPage", Vec2(330, 10), Size(120, 100))->addChild(page);
    plantFrame(page, "backing", Vec2(0, 0), Size(80, 60));
    plantText(plantFrame(page, "insideBacking", Vec2(4, 4), Size(40, 20)), "onBadge", "Star", Vec2(4, 2));
    plantFrame(page, "pastBacking", Vec2(60, 34), Size(40, 20));

    // Another screen: a panel whose fold-out opens below it on a backing of its own that takes its presses,
    // as the desk's "More" does. It lies outside the panel by design; without presses of its own it would be a
    // part that fell out of its frame.
    Node* desk = Node::create();
    desk->setName("desk");
    scene->addChild(desk);
    ui::ImageView* panel = plantFrame(desk, "panel", Vec2(20, 150), Size(120, 60));
    ui::ImageView* foldOut = plantFrame(panel, "foldOut", Vec2(0, -50), Size(100, 50));
    foldOut->setTouchEnabled(true);
    plantText(foldOut, "foldOutValue", "Order 80", Vec2(8, 16));

    Image* shot = renderharness::renderScene(scene, "screen_check_planted");
    ASSERT_NE(shot, nullptr);
    shot->release();

    const std::vector<journey::ScreenFault> faults = journey::screenFaults(screen);
    const std::multimap<std::string, std::string> found = plantedFaultsByNode(faults);
    const std::vector<std::pair<std::string, std::string>> planted = {
        {"outOfBox", journey::kRuleTextOutOfBox},
        {"outOfButton", journey::kRuleTextOutOfButton},
        {"outOfFrame", journey::kRuleTextOutOfFrame},
        {"cutAtSide", journey::kRuleTextOutOfFrame},
        {"scrolledColumnCut", journey::kRuleTextOutOfFrame},
        {"firstOverlap", journey::kRuleTextsOverlap},
        {"sticksOut", journey::kRuleNodeOutOfFrame},
        {"slidOut", journey::kRuleNodeOutOfFrame},
        {"pastBacking", journey::kRuleNodeOutOfFrame},
        {"sentinel", journey::kRuleStandInText},
        {"code", journey::kRuleStandInText},
        {"badge", journey::kRuleStandInText},
        {"tabTitle", journey::kRuleStandInText},
        {"header", journey::kRuleStandInText},
        {"lowerStart", journey::kRuleStandInText},
        {"techName", journey::kRuleStandInText},
        {"joinedRun", journey::kRuleNumbersJoined},
        {"joinedBracket", journey::kRuleNumbersJoined},
        {"joinedWord", journey::kRuleNumbersJoined},
        {"richOverlap", journey::kRuleTextsOverlap},
        {"richCutAtSide", journey::kRuleTextOutOfFrame},
        {"pastRow", journey::kRuleTextOutOfFrame},
        {"pastList", journey::kRuleTextOutOfFrame},
    };
    for (const auto& plant : planted) {
        const std::string& node = plant.first;
        const std::string& rule = plant.second;
        const auto range = found.equal_range(node);
        EXPECT_TRUE(std::any_of(range.first, range.second, [&](const auto& f) { return f.second == rule; }))
            << node << " is not named as \"" << rule << "\"; found:" << plantedList(faults);
    }
    for (const auto& named : found)
        EXPECT_TRUE(std::any_of(planted.begin(), planted.end(), [&](const auto& p) { return p.first == named.first; }))
            << named.first << " is named as \"" << named.second << "\" though it is drawn right; found:" << plantedList(faults);
    EXPECT_TRUE(journey::screenFaults(desk).empty()) << plantedList(journey::screenFaults(desk));
    foldOut->setTouchEnabled(false);
    const std::multimap<std::string, std::string> fallen = plantedFaultsByNode(journey::screenFaults(desk));
    EXPECT_EQ(fallen.count("foldOut"), 1u) << plantedList(journey::screenFaults(desk));
    // Where the overlap is named, both texts are.
    const auto overlap = std::find_if(faults.begin(), faults.end(),
                                      [](const auto& f) { return f.rule == journey::kRuleTextsOverlap; });
    ASSERT_NE(overlap, faults.end());
    EXPECT_NE(overlap->where.find("secondOverlap"), std::string::npos) << overlap->where;
    const auto richOverlap = std::find_if(faults.begin(), faults.end(), [](const auto& f) {
        return f.rule == journey::kRuleTextsOverlap && f.node.find("richOverlap/") != std::string::npos;
    });
    ASSERT_NE(richOverlap, faults.end()) << plantedList(faults);
    EXPECT_NE(richOverlap->where.find("besideRich"), std::string::npos) << richOverlap->where;
}

TEST_F(ScreenCheckRender, AClosedScreenLeftShownIsNamedAndAHiddenOneIsNot)
{
    Scene* scene = Scene::create();
    Node* page = Node::create();
    Node* popUp = Node::create();
    scene->addChild(page);
    scene->addChild(popUp);
    plantFrame(page, "frame", Vec2(10, 10), Size(100, 100));
    plantFrame(popUp, "frame", Vec2(150, 10), Size(100, 100));
    Image* shot = renderharness::renderScene(scene, "screen_check_closed");
    ASSERT_NE(shot, nullptr);
    shot->release();

    journey::ClosedScreenWatch watch;
    pushOpenScreen(page, nullptr);
    pushOpenScreen(popUp, nullptr);
    EXPECT_TRUE(watch.look(scene).empty());
    // The page closes and hides itself; its pop-up is taken off the stack but stays drawn.
    removeOpenScreen(page);
    page->setVisible(false);
    removeOpenScreen(popUp);
    const std::vector<journey::ScreenFault> faults = watch.look(scene);
    ASSERT_EQ(faults.size(), 1u) << plantedList(faults);
    EXPECT_EQ(faults[0].rule, journey::kRuleClosedScreenShown);
    EXPECT_EQ(faults[0].screen, "Node");
    // Hidden at last, it is no longer named.
    popUp->setVisible(false);
    EXPECT_TRUE(watch.look(scene).empty());
}

TEST(ScreenCheckTexts, EmptyBracketsRepeatedCaptionsAndRunTogetherWordsAgainstTextsThatReadRight)
{
    struct Case {
        const char* text;
        const char* rule; // "" reads right
    };
    const Case cases[] = {
        {"City Nysford(  )", journey::kRuleStandInText},
        {"Nysford(---)", journey::kRuleStandInText},
        {"Healthy: Healthy", journey::kRuleStandInText},
        {"Pell Nerys,Harth Edrin (5 in all)", journey::kRuleWordsJoined},
        {"Capital:Nysford", journey::kRuleWordsJoined},
        {"Year 190 Month 1       Capital:Nysford", journey::kRuleWordsJoined},
        {"City Nysford(2 days)", ""},
        {"***(***)", ""},
        {"(***)", ""},
        {"City Nysford", ""},
        {"Health: Healthy", ""},
        {"Pell Nerys, Harth Edrin (5 in all)", ""},
        {"Year 190 Month 1       Capital: Nysford", ""},
        {"18,199", ""},
        {"10:30", ""},
        {"Gold 18199( +0)", ""},
        {"Cost: 200", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(journey::standInFault(c.text), c.rule) << "\"" << c.text << "\"";
}

TEST(ScreenCheckTexts, StandInsAndJoinedNumbersAgainstTextsThatReadRight)
{
    struct Case {
        const char* text;
        const char* rule; // "" reads right
    };
    const Case cases[] = {
        {"Pell Nerys (49999999 days)", journey::kRuleStandInText},
        {"A5", journey::kRuleStandInText},
        {"C9", journey::kRuleStandInText},
        {"P0", journey::kRuleStandInText},
        {"SH", journey::kRuleStandInText},
        {"--- / ---", journey::kRuleStandInText},
        {"begin training the troops.", journey::kRuleStandInText},
        {"fields yield 2% more grain", ""},
        {"22045001543349", journey::kRuleNumbersJoined},
        {"21790(21790)1000", journey::kRuleNumbersJoined},
        {"Dastmor Yannic1133", journey::kRuleNumbersJoined},
        {"OK", ""},
        {"Year 190 Month 10", ""},
        {"18,199", ""},
        {"2204500", ""},
        {"21790(21790)", ""},
        {"Lv.12", ""},
        {"Harth Yannic began training.", ""},
        {"-12", ""},
        {"3/5", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(journey::standInFault(c.text), c.rule) << "\"" << c.text << "\"";
    // "---" is a value that does not apply and "***" one the player does not know; neither names anything.
    for (const char* mark : {"---", "***"}) {
        EXPECT_EQ(journey::standInFault(mark), "") << mark;
        EXPECT_EQ(journey::standInFault(mark, true), journey::kRuleStandInText) << mark;
    }
}

TEST_F(ScreenCheckRender, ATextUnderTheSmallestSizeOrFaintOnItsPanelIsNamedAndAClearOneIsNot)
{
    Scene* scene = Scene::create();
    Node* screen = Node::create();
    screen->setName("look");
    scene->addChild(screen);
    ui::Layout* panel = plantPanel(screen, Color3B(40, 52, 78), Vec2(10, 10), Size(300, 220));
    panel->setName("panel");
    auto text = [&](const std::string& name, const std::string& words, float size, Color3B colour, Vec2 at) {
        ui::Text* label = plantText(panel, name, words, at);
        label->setFontSize(size);
        label->setTextColor(Color4B(colour));
        return label;
    };
    const Color3B pale(243, 225, 182);
    const Color3B faint(128, 140, 170); // 3.7:1 on the panel: enough for large text only
    text("clear", "Gold", 14, pale, Vec2(10, 180));
    text("largeFaint", "Tasks", 26, faint, Vec2(10, 130));
    plantFrame(panel, "picture", Vec2(150, 100), Size(120, 60));
    text("overPicture", "Food", 14, faint, Vec2(170, 120));
    // A tab's caption and a button's title lie on their own pictures, not on the panel's fill.
    ui::CheckBox* tab = ui::CheckBox::create();
    tab->setName("tab");
    tab->ignoreContentAdaptWithSize(false);
    tab->setPosition(Vec2(200, 190));
    tab->setContentSize(Size(90, 24));
    panel->addChild(tab);
    ui::Text* caption = plantText(tab, "tabCaption", "Cities", Vec2(4, 4));
    caption->setFontSize(14);
    caption->setTextColor(Color4B(50, 36, 24, 255));
    ui::Button* button = ui::Button::create();
    button->setName("button");
    button->setTitleText("Suggest heirs");
    button->setTitleFontSize(14);
    button->setTitleColor(Color3B(50, 36, 24));
    button->setPosition(Vec2(240, 30));
    panel->addChild(button);
    // Planted.
    text("tiny", "Troops", 9, pale, Vec2(10, 60));
    text("faint", "Which one?", 14, faint, Vec2(10, 20));
    // A camp's banner writes its title among its own parts; its holder gives it a scale far too small to read.
    CCampFlagIcon* banner = CCampFlagIcon::create();
    banner->setName("banner");
    banner->setFlag(0, "Dastmor Nerys");
    banner->setScale(0.05f);
    banner->setPosition(Vec2(120, 60));
    panel->addChild(banner);
    // A panel picture sliced to its layout's size: its face (the blue of the plain panel) is behind its texts.
    ui::Layout* framed = ui::Layout::create();
    framed->setName("framed");
    framed->setBackGroundImageScale9Enabled(true);
    framed->setBackGroundImageCapInsets(Rect(16, 16, 16, 16));
    framed->setBackGroundImage("res/elements/panels/frame_344a6e.png");
    framed->setContentSize(Size(300, 220));
    framed->setPosition(Vec2(330, 10));
    screen->addChild(framed);
    ui::Text* clearOnFrame = plantText(framed, "clearOnFrame", "Gold", Vec2(20, 180));
    clearOnFrame->setFontSize(14);
    clearOnFrame->setTextColor(Color4B(pale));
    ui::Text* faintOnFrame = plantText(framed, "faintOnFrame", "Which one?", Vec2(20, 20));
    faintOnFrame->setFontSize(14);
    faintOnFrame->setTextColor(Color4B(faint));

    Image* shot = renderharness::renderScene(scene, "screen_check_text_look");
    ASSERT_NE(shot, nullptr);
    shot->release();

    // Drawn, the banner has grown from the scale it was given until its title reads at the text scale, which on
    // this small window is still a few pixels: the check reads it among the banner's own parts.
    EXPECT_FLOAT_EQ(banner->placedScale(), 0.05f);
    EXPECT_GT(banner->getScale(), 0.05f);
    const ui::Text* title = banner->getTitle();
    EXPECT_GE(title->getFontSize() * textScalePixelsPerUnit(title), kSmallestTextPixels - 0.01f);
    const auto smallBanner = [](const journey::ScreenFault& f) {
        return f.rule == journey::kRuleTextTooSmall && f.node.find("banner/") != std::string::npos;
    };
    const std::vector<journey::ScreenFault> faults = journey::textLookFaults(screen);
    const std::multimap<std::string, std::string> found = plantedFaultsByNode(faults);
    EXPECT_EQ(found.size(), 4u) << plantedList(faults);
    EXPECT_EQ(found.count("tiny"), 1u) << plantedList(faults);
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), smallBanner)) << plantedList(faults);
    EXPECT_EQ(found.count("faint"), 1u) << plantedList(faults);
    EXPECT_EQ(found.count("faintOnFrame"), 1u) << plantedList(faults);
    for (const auto& named : found)
        EXPECT_EQ(named.second, named.first == "tiny" || named.first == "Text" ? journey::kRuleTextTooSmall
                                                                              : journey::kRuleTextLowContrast)
            << plantedList(faults);
}

TEST(ScreenCheckTexts, ContrastRunsFromOneForAlikeColoursToTwentyOneForBlackOnWhite)
{
    struct Case {
        Color3B a, b;
        double low, high;
    };
    const Case cases[] = {
        {Color3B(255, 255, 255), Color3B(0, 0, 0), 20.9, 21.1},
        {Color3B(0, 0, 0), Color3B(255, 255, 255), 20.9, 21.1},
        {Color3B(90, 90, 90), Color3B(90, 90, 90), 1.0, 1.0001},
        {Color3B(243, 225, 182), Color3B(40, 52, 78), 9.5, 9.7},
        {Color3B(118, 118, 118), Color3B(255, 255, 255), 4.5, 4.6}, // the lightest grey body text may take
    };
    for (const Case& c : cases) {
        const double ratio = journey::contrastRatio(c.a, c.b);
        EXPECT_GE(ratio, c.low) << int(c.a.r) << " on " << int(c.b.r);
        EXPECT_LE(ratio, c.high) << int(c.a.r) << " on " << int(c.b.r);
    }
}

namespace {

// A picture of a parchment's pale colour, with the darker grain of its fibres every fourth row.
Sprite* plantParchment(Node* parent, const std::string& name, Vec2 at, Size size)
{
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &pixels[static_cast<std::size_t>((y * w + x) * 4)];
            const int grain = y % 4 == 0 ? 24 : 0;
            p[0] = static_cast<unsigned char>(236 - grain);
            p[1] = static_cast<unsigned char>(220 - grain);
            p[2] = static_cast<unsigned char>(184 - grain);
            p[3] = 255;
        }
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), static_cast<ssize_t>(pixels.size()), Texture2D::PixelFormat::RGBA8888, w, h,
                          size);
    Sprite* picture = Sprite::createWithTexture(texture);
    texture->release();
    picture->setName(name);
    picture->setAnchorPoint(Vec2(0, 0));
    picture->setPosition(at);
    parent->addChild(picture);
    return picture;
}

} // namespace

// Over a picture the colours behind a text are read off the drawn frame between its letters: a pale text on the
// pale parchment is named, a dark one and a pale one with a dark rim are not; a text under a screen shown over
// its own, or under a panel its own screen draws over it, is not judged on what is drawn over it.
TEST_F(ScreenCheckRender, ATextFaintOnThePictureDrawnRoundItIsNamedFromTheFrame)
{
    Scene* scene = Scene::create();
    Node* screen = Node::create();
    screen->setName("look");
    scene->addChild(screen);
    plantParchment(screen, "parchment", Vec2(10, 10), Size(300, 220));
    auto text = [&](const std::string& name, const std::string& words, Color3B colour, Vec2 at) {
        ui::Text* label = plantText(screen, name, words, at);
        label->setFontSize(16);
        label->setTextColor(Color4B(colour));
        return label;
    };
    const Color3B pale(243, 225, 182);
    text("paleOnParchment", "Which one?", pale, Vec2(20, 190));
    text("darkOnParchment", "Gold", Color3B(50, 36, 24), Vec2(20, 150));
    text("rimmedOnParchment", "Food", pale, Vec2(20, 110))->enableOutline(Color4B(40, 30, 20, 255), 2);
    text("underThePopUp", "Tasks", pale, Vec2(20, 40));
    text("underItsScreensPanel", "Armies", pale, Vec2(200, 190));
    // A pale panel of the same screen opened over the upper right corner, as a table's stored sets over its rows.
    plantPanel(screen, Color3B(200, 200, 190), Vec2(185, 175), Size(120, 45));
    // A pop-up's own screen over the lower corner: its dark face hides the text under it.
    Node* popUp = Node::create();
    popUp->setName("popUp");
    scene->addChild(popUp);
    plantPanel(popUp, Color3B(40, 52, 78), Vec2(12, 20), Size(160, 60));

    Image* shot = renderharness::renderScene(scene, "screen_check_text_over_picture");
    ASSERT_NE(shot, nullptr);
    journey::DrawnFrame frame{shot, {}};
    EXPECT_TRUE(journey::textLookFaults(popUp, &frame).empty());
    const std::vector<journey::ScreenFault> faults = journey::textLookFaults(screen, &frame);
    const std::multimap<std::string, std::string> found = plantedFaultsByNode(faults);
    EXPECT_EQ(found.size(), 1u) << plantedList(faults);
    ASSERT_EQ(found.count("paleOnParchment"), 1u) << plantedList(faults);
    EXPECT_EQ(found.find("paleOnParchment")->second, journey::kRuleTextLowContrastOnPicture);
    // Without the frame a picture's colours are unknown: nothing is judged over it.
    EXPECT_TRUE(journey::textLookFaults(screen).empty()) << plantedList(journey::textLookFaults(screen));
    shot->release();
}

// What a screen draws over its own texts is not what they are read on: a panel's face over a text hides it there
// (a map's plate slid under a side panel), and a backdrop that holds the window's touches (a chooser's) leaves
// the controls it dims to the steps that show them undimmed. Each is as pale as the parchment, so either read
// as the texts' background would name them.
TEST_F(ScreenCheckRender, ATextUnderAPanelOrAModalBackdropOfItsOwnScreenIsNotJudgedOnThem)
{
    Scene* scene = Scene::create();
    Node* screen = Node::create();
    screen->setName("look");
    scene->addChild(screen);
    plantParchment(screen, "parchment", Vec2(10, 10), Size(300, 220));
    for (const auto& [name, y] : {std::pair{"open", 190.f}, std::pair{"underThePanel", 40.f}}) {
        ui::Text* label = plantText(screen, name, "Which one?", Vec2(20, y));
        label->setFontSize(16);
        label->setTextColor(Color4B(243, 225, 182, 255));
    }
    plantPanel(screen, Color3B(232, 216, 180), Vec2(12, 20), Size(200, 60));

    Image* shot = renderharness::renderScene(scene, "screen_check_text_under_a_panel");
    ASSERT_NE(shot, nullptr);
    journey::DrawnFrame frame{shot, {}};
    std::vector<journey::ScreenFault> faults = journey::textLookFaults(screen, &frame);
    std::multimap<std::string, std::string> found = plantedFaultsByNode(faults);
    EXPECT_EQ(found.size(), 1u) << plantedList(faults);
    EXPECT_EQ(found.count("open"), 1u) << plantedList(faults);
    shot->release();

    ui::Layout* backdrop = ui::Layout::create();
    backdrop->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    backdrop->setBackGroundColor(Color3B(0, 0, 0));
    backdrop->setBackGroundColorOpacity(90);
    backdrop->setContentSize(Director::getInstance()->getWinSize());
    backdrop->setTouchEnabled(true);
    screen->addChild(backdrop);
    shot = renderharness::renderScene(scene, "screen_check_text_under_a_modal_backdrop");
    ASSERT_NE(shot, nullptr);
    journey::DrawnFrame dimmed{shot, {}};
    faults = journey::textLookFaults(screen, &dimmed);
    EXPECT_TRUE(faults.empty()) << plantedList(faults);
    // The same see-through fill that does not hold the touches is a shade the texts are seen through.
    backdrop->setTouchEnabled(false);
    journey::DrawnFrame shaded{shot, {}};
    faults = journey::textLookFaults(screen, &shaded);
    found = plantedFaultsByNode(faults);
    EXPECT_EQ(found.count("open"), 1u) << plantedList(faults);
    shot->release();
}

TEST_F(ScreenCheckRender, AScreenDrawnOverAnOpenOneOffTheStackHidesWhatLiesUnderItOnlyWhenDrawnAfterIt)
{
    Scene* scene = Scene::create();
    Node* page = Node::create();
    page->setName("page");
    scene->addChild(page, 1);
    plantParchment(page, "parchment", Vec2(10, 10), Size(300, 220));
    ui::Text* faint = plantText(page, "paleOnParchment", "Which one?", Vec2(20, 40));
    faint->setFontSize(16);
    faint->setTextColor(Color4B(243, 225, 182, 255));
    pushOpenScreen(page, nullptr);
    // A game screen that the page started, raised over it but kept off the stack (a card table, a duel). Its
    // pale face is as faint under the page's text as the parchment: read there, the text would be named.
    Node* table = Node::create();
    table->setName("table");
    scene->addChild(table, 2);
    plantPanel(table, Color3B(226, 214, 190), Vec2(12, 20), Size(160, 60));

    Image* covered = renderharness::renderScene(scene, "screen_check_screen_off_the_stack_over");
    ASSERT_NE(covered, nullptr);
    journey::ScreenReading().check("the table over the page", covered);
    covered->release();

    // Under the page the same screen hides nothing: the faint text is named.
    table->setLocalZOrder(0);
    Image* under = renderharness::renderScene(scene, "screen_check_screen_off_the_stack_under");
    ASSERT_NE(under, nullptr);
    EXPECT_NONFATAL_FAILURE(journey::ScreenReading().check("the table under the page", under), "paleOnParchment");
    under->release();
}
