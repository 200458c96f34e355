/*
 * Keeps one shown flag per guide as a bit in the settings and starts guides from two places, a
 * page's help button and its first visit. Only the first visit reads and sets the flag; the help
 * button starts its guide regardless.
 */
#include "gui/guide/GuideHelp.h"

#include "common/WindowScale.h"
#include "gui/setsystemui/SetInfoJson.h"
#include "system/SetInfo.h"
#include "ui/UIButton.h"
#include "vm/CNoviceGuidanceVMManager.h"
#include "world/CCampManager.h"

#include <cstdint>

using namespace cocos2d;

namespace {

constexpr float kHelpX = 1844.f;
constexpr float kHelpY = 1045.f;

// Guide 40 is bit 8 of nd1. An index out of range gives null, which reads as not shown and is
// ignored on writing.
int* guideWord(int guide, int& bit)
{
    if (guide < 0 || guide >= kGuideIndexCount)
        return nullptr;
    SetInfoBeside& beside = theSetInfoBeside();
    bit = guide % 32;
    return guide < 32 ? &beside.nd0 : guide < 64 ? &beside.nd1 : &beside.nd2;
}

// Unsigned, so that bit 31 can be shifted and tested without touching a sign.
std::uint32_t mask(int bit)
{
    return std::uint32_t{1} << bit;
}

} // namespace

bool isGuideShown(int guide)
{
    int bit = 0;
    const int* word = guideWord(guide, bit);
    return word != nullptr && (static_cast<std::uint32_t>(*word) & mask(bit)) != 0;
}

void setGuideShown(int guide, bool shown)
{
    int bit = 0;
    int* word = guideWord(guide, bit);
    if (word == nullptr)
        return;
    std::uint32_t value = static_cast<std::uint32_t>(*word);
    value = shown ? value | mask(bit) : value & ~mask(bit);
    *word = static_cast<int>(value);
    saveSettingsFile("setGuideShown");
}

void bindHelpButton(Node* node, int guide)
{
    auto* help = node ? dynamic_cast<ui::Button*>(node->getChildByTag(kHelpButtonTag)) : nullptr;
    if (help == nullptr)
        return;
    help->addClickEventListener([guide](Ref*) {
        if (CCampManager::getInstance()->getPlayerCamp() != nullptr)
            CNoviceGuidanceVMManager::getInstance()->startGuide(guide);
    });
    // (1844, 1045) is the top right corner of the 1920 x 1080 design: on a smaller page the button keeps the
    // same distance from its page's corner, so that it stays on the page and in the window.
    const Size page = node->getContentSize();
    // A 1200 x 700 page puts the button at (1124, 665), 76 and 35 in from the corner. A node
    // without a size gets the design position.
    if (page.width > 0.f && page.height > 0.f)
        help->setPosition(Vec2(page.width - (kDesignWidth - kHelpX), page.height - (kDesignHeight - kHelpY)));
    else
        help->setPosition(Vec2(kHelpX, kHelpY));
}

void startFirstVisitGuide(Node*, int guide)
{
    if (isGuideShown(guide) || theSetInfo().isAutoShowHelp == 0)
        return;
    // Marked and saved before the guide starts, so a repeated visit while it runs does not start
    // it again.
    setGuideShown(guide, true);
    CNoviceGuidanceVMManager::getInstance()->startGuide(guide);
}
