#pragma once

#include <initializer_list>

#include <string>

#include "common/GameFont.h"
#include "math/CCGeometry.h"

namespace cocos2d {
class Label;
class Node;
namespace ui {
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

// Sizes and places shared by many screens, in design pixels (1920 x 1080), and small helpers for sizing panels
// to their text. Helpers taking a node do nothing when it is null or has no child with tag 0.

cocos2d::Rect getLeftColumnRect();
cocos2d::Rect getLeftColumnRect2();
cocos2d::Rect getNarrowColumnRect();
// side 1: the right half.
cocos2d::Rect getSideListRect(int side);
cocos2d::Rect getPageListRect(int side);
cocos2d::Rect getWideListRect();
cocos2d::Rect getElementTableRect();
cocos2d::Rect getAchievementListRect();
cocos2d::Rect getAppointmentListRect();
cocos2d::Rect getArchiveListRect();
cocos2d::Rect getCampDetailListRect();
cocos2d::Rect getCityEditArmyRect();
cocos2d::Rect getLoanListRect();
cocos2d::Rect getMissionListRect();
cocos2d::Rect getNpcVisitListRect();
cocos2d::Rect getRemoveTaskListRect();
cocos2d::Size getListCellSize();
cocos2d::Size getSkillCellSize();
cocos2d::Size getOfficeCellSize();
cocos2d::Size getEditRowCellSize();
cocos2d::Size getScriptCellSize();
cocos2d::Size getIconCellSize();
cocos2d::Size getWideCellSize();
cocos2d::Size getMissionCellSize();
cocos2d::Size getTaskCellSize();
void getHeadIconSize(float& width, float& height);
float getWideRowHeight();

// The node reached from parent by following the tags, or null when one is missing.
cocos2d::Node* childAtTags(cocos2d::Node* parent, std::initializer_list<int> tags);

// An empty label in the game font: left and top aligned, line spacing 10, anchored top left.
cocos2d::Label* createGameLabel(int maxLineWidth, int fontSize);

// Width = the tag-0 child's width + 2 x margin; the child is centred horizontally.
void fitNodeToChild(cocos2d::Node* node, float margin);
// Width = max(the child's whole width, minimum) + 2 x margin; the child is centred horizontally.
void fitPanelToChild(cocos2d::Node* panel, float minimumWidth, float margin);
void fitBoxToChild(cocos2d::Node* node, float minimumWidth, float height, float marginX, float marginY);
void centerChildHorizontally(cocos2d::Node* node);
// A nine-slice label background sized to its tag-0 text, the text 25 pixels in.
void fitLabelBackground(cocos2d::ui::ImageView* image);
// A text whose words are wider than the room is written smaller; one that fits keeps its own size.
void fitTextToWidth(cocos2d::ui::Text* text, float width);
// At most two lines at the text's own size; narrower when even two lines are too wide.
void wrapTextToWidth(cocos2d::ui::Text* text, float width);
// The smallest size of the text scale, in window pixels at 1280 x 720.
inline constexpr float kSmallestTextPixels = 12.f;
inline constexpr float kTextScaleWindowHeight = 720.f;
// The font size at which a text of the node draws at least the smallest size on a 1280 x 720 window (a page
// drawn smaller than its design shrinks its texts with it), and never under the size given. Without a window,
// or when the node draws at least that large, the size given.
int readableFontSize(const cocos2d::Node* node, int fontSize);
// Pixels one upright unit of the node's space covers on a window of the text scale's height; 0 without a window.
float textScalePixelsPerUnit(const cocos2d::Node* node);
// Depth first; a hidden node and everything below it is not searched.
cocos2d::Node* findVisibleNodeByName(cocos2d::Node* node, const std::string& name);
// Ends the main loop at the next frame.
void exitGame();
void noopLayout(cocos2d::Node* node);
// Content width, or X scale, spanning the win width at the parent's X scale.
void stretchToWindowWidth(cocos2d::Node* node);
void scaleToWindowWidth(cocos2d::Node* node);
