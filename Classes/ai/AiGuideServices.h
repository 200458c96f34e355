#pragma once

#include <string>

class CGeneral;

// The tutorial talk box as the tutorial script drives it: a record of what the script asked for, which the
// talk-box screen shows (it is told after every call).
struct TGuideElement {
    bool visible = false;
    std::string file; // picture or screen file (a name under the game's folders)
    int x = 0;
    int y = 0;
    int zOrder = 0;
};

struct TGuideTalkBox {
    static constexpr int kSlots = 10;
    static constexpr int kFirstPictureZ = 1;
    static constexpr int kFirstAnimationZ = 11;

    bool shown = false;
    int zOrder = 0;
    int raiseCounter = 0; // each show puts the box one above the last
    TGuideElement speaker;
    const CGeneral* speakerGeneral = nullptr;
    std::string speakerText;
    bool textPanelVisible = false;
    bool thirdElementVisible = false;
    TGuideElement pictures[kSlots];
    TGuideElement animations[kSlots];
    bool animationsRunning[kSlots] = {};
    // Animations started in each slot since its reset: a second start of one file runs beside the first.
    int animationStarts[kSlots] = {};
    std::string title;
    int titleValue = 0;
    std::string body;
    int bodyValue = 0;
    // The answer buttons: shown once given a text, hidden by a reset.
    bool titleShown = false;
    bool bodyShown = false;
};

TGuideTalkBox& guideTalkBox();
// Told after every change the script makes (the screen installs itself; null: nobody).
void setGuideTalkBoxListener(void (*listener)());
// A fresh box (a new tutorial, a test).
void resetGuideTalkBoxRecord();

int aiGuideShow();
int aiGuideHide();
int aiGuideReset();
int aiGuideSpeak(const CGeneral* general, const char* text, int x, int y, int zOrder);
// Slots outside 0..9 and file names that leave the game's folders (absolute, "..") are refused: false.
bool aiGuideShowPicture(int slot, const char* file, int x, int y, int zOrder);
bool aiGuideShowAnimation(int slot, const char* file, int x, int y, int zOrder);
// A null title or body leaves that element alone.
int aiGuideSetTexts(const char* title, int titleValue, const char* body, int bodyValue);
