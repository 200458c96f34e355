#pragma once

#include <functional>
#include <string>
#include <vector>

class CGameItem;
class MyRichScrollView2;

namespace cocos2d {
class Node;
namespace ui {
class ImageView;
}
} // namespace cocos2d

// What the capital's service pages (the smith's, the academy's books) share: their result log, the talk of
// the camp's first officer, an item's name and a material slot's picture.

// The result log over its holder: font 28, at most 500 lines, rows 8 apart, centred in the holder. Null when
// it cannot be made.
MyRichScrollView2* addBuildingPageLog(cocos2d::Node* holder);
// The line at the log's end, scrolled to; the plain copy keeps at most 500 lines too.
void appendBuildingPageLog(MyRichScrollView2* view, std::vector<std::string>& lines, const std::string& line);
// The talk box with the holder of the player camp's office 0; onClose runs when it closes, at once when the
// box cannot be shown.
void talkAsCampOfficer(const std::string& words, std::function<void()> onClose);
std::string buildingItemName(const CGameItem* item);
std::string buildingTypeName(int type);
// The item's picture in a slot, or the empty slot's; returns the picture shown.
std::string showSlotItem(cocos2d::ui::ImageView* icon, const CGameItem* item);
