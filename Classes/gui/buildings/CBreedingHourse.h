#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>

class CGameElementList;
class CGameItem;
struct BreedingHorse;

namespace cocos2d::ui {
class ImageView;
class Text;
} // namespace cocos2d::ui

// The breeding screen: two horses of the storehouse are paired into the first free usable stall of the
// ranch; the parents are used up, the foal's kind, quality and name are drawn from their levels, and better
// care may be paid for. It opens from a free stall of the ranch page.
class CBreedingHourse : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "breedingHourse_ui.csb";
    static constexpr int kBreedTag = 100;
    static constexpr int kCloseTag = 200;
    static constexpr int kHorseType = 56;
    static constexpr int kNoStallText = 71660;
    static constexpr int kCareQueryText = 71682;

    static CBreedingHourse* getInstance();
    static void destroyInstance();

    // Grade 1..4 of a horse by its level (1, 3, 5, 7; anything else grade 1).
    static int horseGrade(int level);
    // Draws the foal of the two parents into the stall, in a fixed order of draws.
    static void rollFoal(const CGameItem& first, const CGameItem& second, BreedingHorse& into);

    void show();
    void close();
    void refresh();
    void onParentSlotClicked(int slot);
    void onParentChosen(CGameElementList* table, int answer, int* keepOpen);
    void breed();
    void onCareAnswer(int answer);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    CGameItem* parent(int slot) const { return m_parents[static_cast<std::size_t>(slot)]; }
    int targetStall() const { return m_target; }
    cocos2d::ui::ImageView* slotPicture(int slot) const { return m_slots[static_cast<std::size_t>(slot)]; }

private:
    CBreedingHourse() = default;
    bool initScreen();
    // The first free stall among the usable ones, or -1.
    static int freeStall();

    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    std::array<cocos2d::ui::ImageView*, 2> m_slots{};
    std::array<CGameItem*, 2> m_parents{};
    int m_chosenSlot = -1;
    int m_target = -1;
};
