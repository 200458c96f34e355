#pragma once

#include "2d/CCNode.h"

#include <functional>
#include <vector>

class CCity;
struct TabPageDescriptor;

namespace cocos2d {
class Node;
class Ref;
namespace ui {
class Button;
}
} // namespace cocos2d

// Opening the three tab frames by frame menu row, and what the pages ask of the frame on top.

// The tab frame with the row's pages as tabs, the given tab chosen.
void openBaseFrameMenu(int row, CCity* city, int value2, int tabIndex = 0);
// The building frame with the row's pages, the given tab chosen.
void openBaseFrame2Menu(int row, CCity* city, int value2, int tabIndex);
// The single-page frame with the row's first page.
void openMapFrameMenu(int row, CCity* city, int value2);

// 0 the tab frame, 1 the building frame, 2 the single-page frame: the one on top.
int topFrameKind();
// A standard button (0 confirm, 1 extra, 2 close) of the frame on top.
cocos2d::ui::Button* getFrameButton(int index);
void setFrameButton(int index, int enable);
void setFrameTabEnabled(int tab, int enable);

// ---- shared by the frames
// The row's descriptors in row order, each with its added flag cleared so the opening frame re-attaches it.
std::vector<TabPageDescriptor*> rowDescriptors(int row);
// Creates the descriptor's page when needed and, unless it is attached already, hides it, moves it from its
// old parent into content and attaches it (frame value, city, value2).
void attachFramePage(TabPageDescriptor& descriptor, cocos2d::Node* content, int frameValue, CCity* city, int value2);
// The menu sounds of the frames (0 confirm, 1 cancel); tests listen through the hook.
void playFrameSound(int kind);
std::function<void(int)> setFrameSoundHook(std::function<void(int)> hook);
// The talk box line a frame shows, closing by itself (a test's hook gets the text id instead).
void showFrameTalk(int textId);
std::function<void(int)> setFrameTalkHook(std::function<void(int)> hook);
// The child of parent with that tag as a T, or null.
template <class T> T* frameChild(cocos2d::Node* parent, int tag)
{
    return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}
// Binds the standard buttons (tags 2, 3, 4 under parent: confirm, extra, close) and hides the extra one.
void bindFrameButtons(cocos2d::Node* parent, cocos2d::ui::Button* buttons[3],
                      const std::function<void(cocos2d::Ref*)>& confirm,
                      const std::function<void(cocos2d::Ref*)>& close);
// Takes a frame singleton off the stack and out of the public layer and lets it go.
void releaseFrame(cocos2d::Node* frame);
// Drops the three frames (tests).
void destroyTabFrames();
