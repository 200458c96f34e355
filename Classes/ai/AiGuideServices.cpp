#include "ai/AiGuideServices.h"

#include <cstring>

namespace {

TGuideTalkBox s_box;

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

void resetGuideTalkBoxRecord()
{
    s_box = TGuideTalkBox{};
}

int aiGuideShow()
{
    s_box.zOrder = ++s_box.raiseCounter;
    s_box.shown = true;
    return 0;
}

int aiGuideHide()
{
    s_box.shown = false;
    return 0;
}

int aiGuideReset()
{
    s_box.speaker.visible = false;
    s_box.speaker.zOrder = 0;
    s_box.textPanelVisible = false;
    s_box.thirdElementVisible = false;
    for (int k = 0; k < TGuideTalkBox::kSlots; ++k) {
        s_box.pictures[k].visible = false;
        s_box.pictures[k].zOrder = TGuideTalkBox::kFirstPictureZ + k;
        s_box.animations[k].visible = false;
        s_box.animations[k].zOrder = TGuideTalkBox::kFirstAnimationZ + k;
        s_box.animationsRunning[k] = false;
    }
    return 0;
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
    return 0;
}

bool aiGuideShowPicture(int slot, const char* file, int x, int y, int zOrder)
{
    return showSlot(s_box.pictures, slot, file, x, y, zOrder);
}

bool aiGuideShowAnimation(int slot, const char* file, int x, int y, int zOrder)
{
    if (!showSlot(s_box.animations, slot, file, x, y, zOrder))
        return false;
    s_box.animationsRunning[slot] = true;
    return true;
}

int aiGuideSetTexts(const char* title, int titleValue, const char* body, int bodyValue)
{
    if (title) {
        s_box.title = title;
        s_box.titleValue = titleValue;
    }
    if (body) {
        s_box.body = body;
        s_box.bodyValue = bodyValue;
    }
    return 0;
}
