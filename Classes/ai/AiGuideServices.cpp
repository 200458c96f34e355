/*
 * Keeps one record of what the guide's talk box should display and lets the AI's guide calls
 * change it. Nothing is drawn here: each successful aiGuide call updates the record and then
 * notifies the single registered listener, while readers fetch the state through guideTalkBox. A
 * refused picture or animation changes nothing and notifies nobody.
 */
#include "ai/AiGuideServices.h"

#include <cstring>

namespace {

TGuideTalkBox s_box;
void (*s_listener)() = nullptr;

// Called last in each operation, so that the listener sees the finished record. Without a listener
// the result just passes through.
int told(int result)
{
    if (s_listener != nullptr)
        s_listener();
    return result;
}

// Accepts relative names only: a leading slash or backslash, a colon or two dots in a row anywhere
// refuse the name, even in "a..b".
bool isGameFileName(const char* file)
{
    if (!file || !*file || file[0] == '/' || file[0] == '\\')
        return false;
    return std::strstr(file, "..") == nullptr && std::strchr(file, ':') == nullptr;
}

bool showSlot(TGuideElement* slots, int slot, const char* file, int x, int y, int zOrder)
{
    if (slot < 0 || slot >= TGuideTalkBox::kSlots || !isGameFileName(file))
        return false;
    TGuideElement& e = slots[slot];
    e.visible = true;
    e.file = file;
    e.x = x;
    e.y = y;
    e.zOrder = zOrder;
    return true;
}

} // namespace

TGuideTalkBox& guideTalkBox()
{
    return s_box;
}

void setGuideTalkBoxListener(void (*listener)())
{
    s_listener = listener;
}

// Replaces the whole record, the raise counter included. The listener lives outside the record and
// stays registered, but it is not called.
void resetGuideTalkBoxRecord()
{
    s_box = TGuideTalkBox{};
}

int aiGuideShow()
{
    // Each show takes the next number, so a box shown again gets a higher order than before.
    s_box.zOrder = ++s_box.raiseCounter;
    s_box.shown = true;
    return told(0);
}

int aiGuideHide()
{
    s_box.shown = false;
    return told(0);
}

int aiGuideReset()
{
    // Only visibility, order and the animation state go back; files, positions, texts and the
    // shown flag keep their values.
    s_box.speaker.visible = false;
    s_box.speaker.zOrder = 0;
    s_box.textPanelVisible = false;
    s_box.thirdElementVisible = false;
    for (int k = 0; k < TGuideTalkBox::kSlots; ++k) {
        s_box.pictures[k].visible = false;
        s_box.pictures[k].zOrder = TGuideTalkBox::kFirstPictureZ + k;
        s_box.animations[k].visible = false;
        // The order follows the slot: slot 2 gets kFirstAnimationZ + 2.
        s_box.animations[k].zOrder = TGuideTalkBox::kFirstAnimationZ + k;
        s_box.animationsRunning[k] = false;
        s_box.animationStarts[k] = 0;
    }
    s_box.titleShown = false;
    s_box.bodyShown = false;
    return told(0);
}

int aiGuideSpeak(const CGeneral* general, const char* text, int x, int y, int zOrder)
{
    s_box.speaker.visible = true;
    s_box.speaker.x = x;
    s_box.speaker.y = y;
    s_box.speaker.zOrder = zOrder;
    s_box.speakerGeneral = general;
    s_box.speakerText = text ? text : "";
    s_box.textPanelVisible = true;
    return told(0);
}

bool aiGuideShowPicture(int slot, const char* file, int x, int y, int zOrder)
{
    if (!showSlot(s_box.pictures, slot, file, x, y, zOrder))
        return false;
    told(0);
    return true;
}

bool aiGuideShowAnimation(int slot, const char* file, int x, int y, int zOrder)
{
    if (!showSlot(s_box.animations, slot, file, x, y, zOrder))
        return false;
    s_box.animationsRunning[slot] = true;
    // The count rises even if the animation is already running, so a repeated start still leaves a
    // trace in the record.
    ++s_box.animationStarts[slot];
    told(0);
    return true;
}

int aiGuideSetTexts(const char* title, int titleValue, const char* body, int bodyValue)
{
    // A null title leaves the old title, its value and its flag untouched; the body works the same
    // way.
    if (title) {
        s_box.title = title;
        s_box.titleValue = titleValue;
        s_box.titleShown = true;
    }
    if (body) {
        s_box.body = body;
        s_box.bodyValue = bodyValue;
        s_box.bodyShown = true;
    }
    return told(0);
}
