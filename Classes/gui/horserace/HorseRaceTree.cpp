/*
 * Shared helpers that fill the horse race screens with riders, horses and flags. Callers look a
 * node up by its tags and hand it over with a general or item; the picture helpers turn that into
 * a path and end in showPicture, and the text helpers write strings. Null nodes and null generals
 * or horses are accepted, so a layout that lacks a widget simply shows less. The helpers keep no
 * state of their own between calls.
 */
#include "gui/horserace/HorseRaceTree.h"

#include "gui/framework/LayoutHelpers.h"
#include "common/LanguageManager.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CPortraitManager.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "ui/UITextBMFont.h"

namespace horserace {

namespace {
constexpr int kNullHorseText = 10685;
// Marks the flag this code adds, so showCampFlag can find and replace it while the holder's other
// children stay.
constexpr int kFlagTag = 77;
} // namespace

cocos2d::Node* nodeAt(cocos2d::Node* parent, std::initializer_list<int> tags)
{
    return childAtTags(parent, tags);
}

std::string fullName(const CGeneral* general)
{
    char buffer[256];
    return general != nullptr ? general->getFullName(buffer, sizeof buffer) : "";
}

std::string horseName(const CGameItem* horse)
{
    // Starts empty, so a null horse leaves a valid string to copy into name.
    char buffer[256] = "";
    if (horse != nullptr)
        horse->getName(buffer, sizeof buffer);
    const std::string name = buffer;
    if (horse == nullptr || name == "null")
        return CLanguageManager::getInstance()->getText(kNullHorseText);
    return name;
}

// An empty path leaves the view's present picture in place.
void showPicture(cocos2d::ui::ImageView* image, const std::string& path)
{
    if (image != nullptr && !path.empty())
        image->loadTexture(path);
}

void showPortrait(cocos2d::ui::ImageView* image, const CGeneral* general)
{
    // The portrait table is made with the tables read at start-up; a world without it shows the file's picture.
    const CPortraitManager* portraits = CPortraitManager::getInstance();
    if (general != nullptr && portraits != nullptr)
        showPicture(image, portraits->getPortraitPath(general->getPortraitId(false)));
}

void showItemIcon(cocos2d::ui::ImageView* image, const CGameItem* item)
{
    if (item == nullptr)
        return;
    char buffer[256] = "";
    item->getIconPath(buffer, sizeof buffer);
    showPicture(image, buffer);
}

void showFrame(cocos2d::ui::ImageView* image, const std::string& frame)
{
    if (image != nullptr)
        image->loadTexture(frame, cocos2d::ui::Widget::TextureResType::PLIST);
}

void showCampFlag(cocos2d::Node* holder, const CCamp* camp, float scale)
{
    if (holder == nullptr)
        return;
    // The old flag goes before the new one is made, so a repeated call never stacks two flags.
    holder->removeChildByTag(kFlagTag);
    CCampFlagIcon* flag = CCampFlagIcon::create();
    if (flag == nullptr)
        return;
    flag->setTag(kFlagTag);
    flag->setScale(scale);
    // The middle of the holder: a size of 80 x 60 puts the flag at (40, 30).
    flag->setPosition(holder->getContentSize() / 2);
    flag->setCamp(camp);
    holder->addChild(flag);
}

void setText(cocos2d::ui::Text* text, const std::string& value)
{
    if (text != nullptr)
        text->setString(value);
}

void setAnyText(cocos2d::Node* node, const std::string& value)
{
    // A null node fails both casts and falls through.
    if (auto* text = dynamic_cast<cocos2d::ui::Text*>(node))
        text->setString(value);
    else if (auto* font = dynamic_cast<cocos2d::ui::TextBMFont*>(node))
        font->setString(value);
}

// A rider with ability 50 on a horse with values 10, 20 and 30 rates 110; without a horse the
// rating is 50, and a null general rates 0.
int entrantRating(const CGeneral* general)
{
    if (general == nullptr)
        return 0;
    int rating = general->getAbility(10);
    if (general->raceHorse != nullptr)
        for (int value = 1; value <= 3; ++value)
            rating += general->raceHorse->getHorseValue(value);
    return rating;
}

} // namespace horserace
