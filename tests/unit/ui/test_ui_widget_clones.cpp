/*
 * Copies configured UI widgets with clone() and checks that the copy reports and draws the same
 * state. Each block sets a widget up, copies it through cloneOf and stops the test if no copy came
 * back. It then reads the copy's properties and, for several widgets, the renderers behind them,
 * since a property can be copied without reaching what is drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "2d/CCLabel.h"
#include "2d/CCLabelBMFont.h"
#include "2d/CCSprite.h"
#include "HeadlessDirector.h"
#include "UiPictures.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILoadingBar.h"
#include "ui/UIScale9Sprite.h"
#include "ui/UISlider.h"
#include "ui/UITextBMFont.h"
#include "ui/UITextField.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

class WidgetCloneTest : public HeadlessDirectorTest {
protected:
    // dynamic_cast turns a clone of another widget type into null. EXPECT only records that
    // failure, so callers assert on the result before using it.
    template <typename T> static T* cloneOf(T* widget)
    {
        auto* copy = dynamic_cast<T*>(widget->clone());
        EXPECT_NE(copy, nullptr);
        return copy;
    }
};

TEST_F(WidgetCloneTest, PicturesAndStateCarryOver)
{
    std::string picture = uiPicture("cl_30", 30, 30);

    Button* button = Button::create(picture);
    // Insets of 10 inside a 30 x 30 picture leave nine pieces of 10 x 10, none empty, hence the
    // nine quads expected below.
    button->setCapInsets(Rect(10, 10, 10, 10));
    button->setScale9Enabled(true);
    button->setContentSize(Size(90.f, 40.f));
    button->setTitleText("Go");
    Button* buttonCopy = cloneOf(button);
    ASSERT_NE(buttonCopy, nullptr);
    EXPECT_EQ(buttonCopy->getContentSize(), Size(90.f, 40.f));
    EXPECT_EQ(buttonCopy->getRendererNormal()->getQuads().size(), 9u);
    EXPECT_EQ(buttonCopy->getTitleText(), "Go");

    ImageView* image = ImageView::create(picture);
    ImageView* imageCopy = cloneOf(image);
    ASSERT_NE(imageCopy, nullptr);
    EXPECT_EQ(imageCopy->getContentSize(), Size(30.f, 30.f));
    EXPECT_EQ(imageCopy->getTextureFile(), picture);

    CheckBox* box = CheckBox::create(picture, picture);
    box->setSelected(true);
    CheckBox* boxCopy = cloneOf(box);
    ASSERT_NE(boxCopy, nullptr);
    EXPECT_TRUE(boxCopy->isSelected());
    EXPECT_TRUE(boxCopy->getRendererFrontCross()->isVisible());
    EXPECT_EQ(boxCopy->getRendererBackground()->getTexture(), box->getRendererBackground()->getTexture());

    Slider* slider = Slider::create(uiPicture("cl_bar", 200, 10), picture);
    slider->setMaxPercent(40);
    slider->setPercent(10);
    Slider* sliderCopy = cloneOf(slider);
    ASSERT_NE(sliderCopy, nullptr);
    EXPECT_EQ(sliderCopy->getPercent(), 10);
    EXPECT_EQ(sliderCopy->getMaxPercent(), 40);
    // 10 of 40 is a quarter, and a quarter of the 200 wide bar puts the ball at 50.
    EXPECT_FLOAT_EQ(sliderCopy->getSlidBallRenderer()->getPositionX(), 50.f);

    LoadingBar* bar = LoadingBar::create(uiPicture("cl_bar", 200, 10), 30.f);
    bar->setDirection(LoadingBar::Direction::RIGHT);
    LoadingBar* barCopy = cloneOf(bar);
    ASSERT_NE(barCopy, nullptr);
    EXPECT_FLOAT_EQ(barCopy->getPercent(), 30.f);
    EXPECT_EQ(barCopy->getDirection(), LoadingBar::Direction::RIGHT);
    // 30 percent of the 200 wide picture is 60.
    EXPECT_FLOAT_EQ(static_cast<Scale9Sprite*>(barCopy->getVirtualRenderer())->getContentSize().width, 60.f);

    TextField* field = TextField::create("who", "", 18);
    field->setMaxLength(2);
    field->setMaxLengthEnabled(true);
    field->setPasswordEnabled(true);
    // The limit of 2 is on before the text is set, so "abc" is cut to "ab", and the label shows
    // one star for each letter kept.
    field->setString("abc");
    TextField* fieldCopy = cloneOf(field);
    ASSERT_NE(fieldCopy, nullptr);
    EXPECT_EQ(fieldCopy->getString(), "ab");
    EXPECT_EQ(fieldCopy->getRenderer()->getString(), "**");
    EXPECT_EQ(fieldCopy->getPlaceHolder(), "who");
}

TEST_F(WidgetCloneTest, BitmapTextKeepsItsFont)
{
    std::string page = uiPicture("cl_page", 16, 16, {255, 255, 255, 255});
    // The font file names its page without a folder, so it is written beside the picture.
    std::string font = page.substr(0, page.find_last_of('/') + 1) + "cl_font.fnt";
    // Character 55 is '7'. Its advance of 7 differs from its width of 6, so two of them measure 14
    // only when advances are added up.
    testassets::writeText(font, "common lineHeight=12\npage id=0 file=\"cl_page.png\"\n"
                                "char id=55 x=0 y=0 width=6 height=8 xadvance=7\n");
    TextBMFont* text = TextBMFont::create("77", font);
    TextBMFont* copy = cloneOf(text);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getString(), "77");
    EXPECT_EQ(copy->getLabel()->getGlyphCount(), 2);
    EXPECT_FLOAT_EQ(copy->getContentSize().width, 14.f);
}

} // namespace
