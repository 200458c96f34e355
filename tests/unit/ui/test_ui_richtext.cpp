#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/CCLabel.h"
#include "HeadlessDirector.h"
#include "ui/UIRichText.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

class RichTextTest : public HeadlessDirectorTest {
protected:
    // A plain node of the given size, tagged so the layout can be read back.
    static RichElementCustomNode* box(int tag, float w, float h)
    {
        Node* node = Node::create();
        node->setContentSize(Size(w, h));
        node->setTag(tag);
        return RichElementCustomNode::create(tag, Color3B::WHITE, 255, node);
    }

    static RichElementText* text(const std::string& s)
    {
        return RichElementText::create(0, Color3B::WHITE, 255, s, "", 20.f);
    }

    // Each line as the tags of its nodes, or their texts for labels.
    static std::vector<std::vector<std::string>> lines(const RichText* rich)
    {
        std::vector<std::vector<std::string>> out;
        for (const auto& line : rich->getLines()) {
            out.emplace_back();
            for (Node* node : line) {
                auto* label = dynamic_cast<Label*>(node);
                out.back().push_back(label != nullptr ? label->getString() : std::to_string(node->getTag()));
            }
        }
        return out;
    }

    static float textWidth(const std::string& s)
    {
        Label* probe = Label::createWithSystemFont(s, "", 20.f);
        return probe->getContentSize().width;
    }

    static RichText* fixed(float w, float h)
    {
        RichText* rich = RichText::create();
        rich->ignoreContentAdaptWithSize(false);
        rich->setContentSize(Size(w, h));
        return rich;
    }
};

using Lines = std::vector<std::vector<std::string>>;

TEST_F(RichTextTest, ElementsWrapAtTheWidthAndSitOnTheirLineFromTheTop)
{
    RichText* rich = fixed(100.f, 80.f);
    rich->pushBackElement(box(1, 40.f, 10.f));
    rich->pushBackElement(box(2, 40.f, 20.f));
    rich->pushBackElement(box(3, 40.f, 10.f));
    rich->pushBackElement(RichElementNewLine::create(0, Color3B::WHITE, 255));
    rich->pushBackElement(box(4, 10.f, 10.f));
    rich->setVerticalSpace(5.f);
    rich->formatText();
    EXPECT_EQ(lines(rich), (Lines{{"1", "2"}, {"3"}, {"4"}}));
    const auto& laid = rich->getLines();
    EXPECT_EQ(laid[0][0]->getPosition(), Vec2(0.f, 60.f));
    EXPECT_EQ(laid[0][1]->getPosition(), Vec2(40.f, 60.f));
    EXPECT_EQ(laid[1][0]->getPosition(), Vec2(0.f, 45.f));
    EXPECT_EQ(laid[2][0]->getPosition(), Vec2(0.f, 30.f));
    EXPECT_EQ(rich->getContentSize(), Size(100.f, 80.f));
}

TEST_F(RichTextTest, InsertRemoveAndOrder)
{
    RichText* rich = fixed(500.f, 50.f);
    rich->pushBackElement(box(1, 10.f, 10.f));
    rich->pushBackElement(box(2, 10.f, 10.f));
    rich->insertElement(box(0, 10.f, 10.f), 0);
    rich->insertElement(box(3, 10.f, 10.f), 3);
    rich->insertElement(box(9, 10.f, 10.f), 7);
    rich->insertElement(box(9, 10.f, 10.f), -1);
    rich->formatText();
    EXPECT_EQ(lines(rich), (Lines{{"0", "1", "2", "3"}}));
    rich->removeElement(1);
    rich->removeElement(10);
    rich->removeElement(rich->getElements().back());
    rich->formatText();
    EXPECT_EQ(lines(rich), (Lines{{"0", "2"}}));
}

TEST_F(RichTextTest, AdaptingToContentBreaksOnlyAtLineBreaks)
{
    RichText* rich = RichText::create();
    rich->pushBackElement(box(1, 300.f, 10.f));
    rich->pushBackElement(box(2, 400.f, 30.f));
    rich->pushBackElement(RichElementNewLine::create(0, Color3B::WHITE, 255));
    rich->pushBackElement(box(3, 100.f, 20.f));
    rich->formatText();
    EXPECT_EQ(lines(rich), (Lines{{"1", "2"}, {"3"}}));
    // The widest line by both lines' heights; the first line on top.
    EXPECT_EQ(rich->getContentSize(), Size(700.f, 50.f));
    EXPECT_EQ(rich->getLines()[0][1]->getPosition(), Vec2(300.f, 20.f));
    EXPECT_EQ(rich->getLines()[1][0]->getPosition(), Vec2(0.f, 0.f));
}

TEST_F(RichTextTest, TextRunsSplitBetweenWordsOrCharacters)
{
    const float room = textWidth("alpha beta ") + 1.f;
    RichText* words = fixed(room, 200.f);
    words->pushBackElement(text("alpha beta gamma"));
    words->formatText();
    EXPECT_EQ(lines(words), (Lines{{"alpha beta "}, {"gamma"}}));

    RichText* chars = fixed(textWidth("alpha be") + 1.f, 200.f);
    chars->setWrapMode(RichText::WRAP_PER_CHAR);
    chars->pushBackElement(text("alpha beta"));
    chars->formatText();
    EXPECT_EQ(lines(chars), (Lines{{"alpha be"}, {"ta"}}));

    // A run starting mid-line moves whole words on.
    RichText* mixed = fixed(textWidth("cdefgh ") + 1.f, 200.f);
    mixed->pushBackElement(text("ab "));
    mixed->pushBackElement(text("cdefgh ij"));
    mixed->formatText();
    EXPECT_EQ(lines(mixed), (Lines{{"ab "}, {"cdefgh "}, {"ij"}}));
}

TEST_F(RichTextTest, AWidthTooNarrowForAnythingStillFinishes)
{
    RichText* rich = fixed(1.f, 100.f);
    rich->pushBackElement(text("abc"));
    rich->pushBackElement(box(7, 50.f, 10.f));
    rich->pushBackElement(box(8, 50.f, 10.f));
    rich->formatText();
    EXPECT_EQ(lines(rich), (Lines{{"a"}, {"b"}, {"c"}, {"7"}, {"8"}}));
}

} // namespace
