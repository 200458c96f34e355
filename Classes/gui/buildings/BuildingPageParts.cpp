/*
 * Small helpers that building pages share: a scrolling log, a talk box with a callback, names of
 * items and item types, and the picture of an item slot. The log's lines live in the caller's
 * vector, and the view only displays them.
 */
#include "gui/buildings/BuildingPageParts.h"

#include "common/Delegate.h"
#include "general/CGameItem.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/framework/PageMarkup.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "ui/UIImageView.h"
#include "world/CCampManager.h"

namespace {

constexpr std::size_t kBuildingLogLines = 500;
constexpr const char* kBuildingEmptySlot = "elements/a1/new_public_48.png";

} // namespace

MyRichScrollView2* addBuildingPageLog(cocos2d::Node* holder)
{
    MyRichScrollView2* view = holder ? MyRichScrollView2::create(holder->getContentSize()) : nullptr;
    if (view == nullptr)
        return nullptr;
    view->setFontSize(28);
    view->setMaxLines(static_cast<int>(kBuildingLogLines));
    view->setItemSpacing(8);
    view->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // Percent positioning places the centred view at the middle of the holder.
    view->setPositionType(cocos2d::ui::Widget::PositionType::PERCENT);
    view->setPositionPercent(cocos2d::Vec2(0.5f, 0.5f));
    holder->addChild(view);
    return view;
}

// The line is stored even without a view. One line is added and at most one removed, so a list
// that starts within 500 stays there: the 501st pushes out the oldest.
void appendBuildingPageLog(MyRichScrollView2* view, std::vector<std::string>& lines, const std::string& line)
{
    lines.push_back(line);
    if (lines.size() > kBuildingLogLines)
        lines.erase(lines.begin());
    if (view == nullptr)
        return;
    view->appendMarkup(
        pagetext::codelist("<code color=\"0xffffffff\">" + pagetext::markupText(line) + "</code>").c_str());
    view->scrollToEnd();
}

void talkAsCampOfficer(const std::string& words, std::function<void()> onClose)
{
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    if (box == nullptr) {
        // Without a box nothing could be closed later, so the callback runs at once and the
        // caller's flow goes on.
        if (onClose)
            onClose();
        return;
    }
    box->setSpeakerByOffice(CCampManager::getInstance()->getPlayerCamp(), 0);
    box->setText(words.c_str());
    box->show(onClose ? new galehold::CFunctionDelegate<>(std::move(onClose)) : nullptr, true);
}

std::string buildingItemName(const CGameItem* item)
{
    char buffer[256] = "";
    return item ? item->getName(buffer, sizeof buffer) : "";
}

std::string buildingTypeName(int type)
{
    char buffer[256] = "";
    return itemTypeName(type, buffer, sizeof buffer);
}

// Returns the name of the picture it loaded, or an empty string without an icon. An item's picture
// is loaded as a file, the empty slot's as a sprite frame.
std::string showSlotItem(cocos2d::ui::ImageView* icon, const CGameItem* item)
{
    if (icon == nullptr)
        return "";
    if (item) {
        char path[256] = "";
        const std::string picture = item->getIconPath(path, sizeof path);
        icon->loadTexture(picture);
        return picture;
    }
    icon->loadTexture(kBuildingEmptySlot, cocos2d::ui::Widget::TextureResType::PLIST);
    return kBuildingEmptySlot;
}
