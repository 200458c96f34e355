#include "gui/widgets/CCampFlagIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "gui/framework/LayoutHelpers.h"
#include "gui/widgets/RichMarkup.h"
#include "2d/CCSprite.h"
#include "ui/UIImageView.h"
#include "ui/UIScale9Sprite.h"
#include "ui/UIText.h"
#include "world/CCamp.h"

namespace {

// A one-line title sits a little above the banner's middle.
const cocos2d::Vec2 kTitleAnchor(0.5f, 0.2f);

// The palette entry of a camp colour index; an index past the palette reads its last entry.
void paletteEntry(int index, std::uint8_t out[4])
{
    CCamp::getCampColor(std::min(index, CCamp::kColourCount - 1), out);
}

} // namespace

// The picture is drawn by its renderer, which the engine does not tint along with the widget.
void tintImageView(cocos2d::ui::ImageView* image, const cocos2d::Color3B& colour)
{
    if (image == nullptr)
        return;
    image->setColor(colour);
    auto* renderer = dynamic_cast<cocos2d::ui::Scale9Sprite*>(image->getVirtualRenderer());
    if (renderer == nullptr)
        return;
    renderer->setColor(colour);
    if (renderer->getSprite() != nullptr)
        renderer->getSprite()->setColor(colour);
}

CCampFlagIcon* CCampFlagIcon::create()
{
    auto* icon = new (std::nothrow) CCampFlagIcon();
    if (icon != nullptr && icon->init()) {
        icon->autorelease();
        return icon;
    }
    delete icon;
    return nullptr;
}

bool CCampFlagIcon::init()
{
    if (!Widget::init())
        return false;
    _flag = cocos2d::ui::ImageView::create("elements/a1/public_37.png", TextureResType::PLIST);
    addProtectedChild(_flag, 0);
    _colourLayer = cocos2d::ui::ImageView::create("elements/a1/public_37_1.png", TextureResType::PLIST);
    addProtectedChild(_colourLayer, 1);
    _title = createCampTitleText();
    addProtectedChild(_title, 2);
    return true;
}

cocos2d::ui::Widget* CCampFlagIcon::createCloneInstance()
{
    return CCampFlagIcon::create();
}

// A row cloned from its template keeps the slot's scale, not the one its template last grew to.
void CCampFlagIcon::copySpecialProperties(cocos2d::ui::Widget* model)
{
    if (auto* banner = dynamic_cast<CCampFlagIcon*>(model))
        setScale(banner->_placedScale);
}

void CCampFlagIcon::setCamp(const CCamp* camp)
{
    if (!CCamp::isValid(camp)) {
        setFlag(-1, "");
        return;
    }
    char title[256];
    camp->getName(title, sizeof title);
    setFlag(camp->color, title);
}

void CCampFlagIcon::setFlag(int colourIndex, const std::string& title)
{
    const cocos2d::Color3B white(255, 255, 255);
    tintImageView(_colourLayer, white);
    _title->setColor(white);
    if (colourIndex >= 0) {
        std::uint8_t entry[4];
        paletteEntry(colourIndex, entry);
        const cocos2d::Color3B cloth(entry[0], entry[1], entry[2]);
        tintImageView(_colourLayer, cloth);
        // Of white and black the one that stands out more on the cloth: the palette calls a mid green or a
        // bright orange dark, and white on them is faint.
        const bool light = colourContrast(white, cloth) >= colourContrast(cocos2d::Color3B(0, 0, 0), cloth);
        _title->setTextColor(light ? cocos2d::Color4B(255, 255, 255, 255) : cocos2d::Color4B(0, 0, 0, 255));
    }
    _title->setString(title);
    _title->setAnchorPoint(kTitleAnchor);
    const float room = _colourLayer->getContentSize().width * 0.9f;
    // A leader's name is two words: on two lines it keeps a size a player can read on the small banners of the
    // world map, where shrunk onto one line it would be a few pixels high.
    const std::size_t gap = title.find(' ');
    if (room > 0 && _title->getContentSize().width > room && gap != std::string::npos) {
        std::size_t best = gap;
        for (std::size_t at = gap; at != std::string::npos; at = title.find(' ', at + 1))
            if (std::abs(2 * int(at) - int(title.size())) < std::abs(2 * int(best) - int(title.size())))
                best = at;
        _title->setTextHorizontalAlignment(cocos2d::TextHAlignment::CENTER);
        _title->setString(title.substr(0, best) + "\n" + title.substr(best + 1));
        _title->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    }
    // What is still too long or too high is written smaller rather than past the banner's edges.
    const float height = _colourLayer->getContentSize().height;
    const float width = _title->getContentSize().width;
    float scale = room > 0 && width > room ? room / width : 1.f;
    const float tall = _title->getContentSize().height;
    if (height > 0 && tall * scale > height)
        scale = height / tall;
    _title->setScale(scale);
}

void CCampFlagIcon::setScale(float scale)
{
    _placedScale = scale;
    Widget::setScale(scale);
}

void CCampFlagIcon::scaleToRead(float scale)
{
    setScale(scale);
    growToRead();
}

void CCampFlagIcon::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags)
{
    // A list row, a detail page or a bracket slot gives the banner its slot's size, drawn as small as the page
    // is: the title is checked where it is drawn, every time, rather than trusted to each page.
    if (isVisible())
        growToRead();
    Widget::visit(renderer, parentTransform, parentFlags);
}

void CCampFlagIcon::growToRead()
{
    float wanted = _placedScale;
    const float drawn = getScaleY();
    if (!_title->getString().empty() && drawn > 0.f) {
        // The title's pixels at the page's scale, from those at the scale the banner has now.
        const float pixels =
            _title->getFontSize() * textScalePixelsPerUnit(_title) * std::fabs(_placedScale / drawn);
        if (pixels > 0.f && pixels < kSmallestTextPixels)
            wanted = _placedScale * kSmallestTextPixels / pixels;
    }
    // Set only when it moves: a scale set again each frame would mark the banner changed and redraw the window.
    if (std::fabs(wanted - drawn) > 1e-4f * std::fabs(wanted))
        Widget::setScale(wanted);
}

cocos2d::ui::Text* createCampTitleText()
{
    cocos2d::ui::Text* text = cocos2d::ui::Text::create("", getGameFontPath(), 24);
    text->setAnchorPoint(kTitleAnchor);
    return text;
}
