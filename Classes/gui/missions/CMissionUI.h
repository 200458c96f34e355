#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>
#include <vector>

class CCity;
class CGeneralHead;
class CMissionSelectList;
class MyRichText;
struct TMissionInfo;

namespace cocos2d::ui {
class Button;
class ImageView;
class Text;
} // namespace cocos2d::ui

// The missions offered to the player's camp: the list, the chosen one's giver, costs, danger, city and
// rewards, and its start. The screen only checks that the capital can pay and has an officer for it; the
// mission's own script chooses the general and pays what it costs.
class CMissionUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "internal_mission.csb";
    static constexpr int kCloseTag = 4;
    static constexpr int kAcceptTag = 7807;
    static constexpr int kListHolderTag = 500;
    static constexpr int kDetailsTag = 1095;
    static constexpr int kRequirementTag = 3;
    static constexpr int kMoneyTag = 4;
    static constexpr int kFoodTag = 5;
    static constexpr int kPenaltyTag = 6;
    static constexpr int kDangerTag = 7;
    static constexpr int kRewardsTag = 9;
    static constexpr int kCityTag = 14;

    // The answers of the start check.
    enum StartCheck { kStartAllowed = 0, kMoneyShort = 1, kFoodShort = 2, kNoAbleOfficer = 3, kNoFreeOfficer = 4 };

    static CMissionUI* getInstance();
    static CMissionUI* existing();
    static void destroyInstance();

    // The start check of a mission for the player's capital, without any message.
    static int checkMissionStart(const TMissionInfo* mission);
    // The message of a failed start check ("" for an allowed start), in plain words as the talk box shows it.
    static std::string startCheckMessage(const TMissionInfo* mission, int check);
    // Whether the accept button may be pressed, by the capital's money and food.
    static bool acceptAllowed(const TMissionInfo* mission, int money, int food);
    // The danger line's text id of a level; a level the table does not hold reads as level 0.
    static int dangerTextId(int level);
    // The selection warning's text id, 0 when the mission needs none.
    static int selectionWarningId(const TMissionInfo* mission, int money, int food);
    // The reward line's markup of reward list 0.
    static std::string rewardMarkup(const TMissionInfo* mission);
    // The offers in the order the list shows them: the first offer, then by importance and id, higher first.
    static std::vector<TMissionInfo*> orderOffers(const std::vector<TMissionInfo*>& offered);

    void showScreen();
    void closeScreen();
    void hideScreen();
    void selectMission(TMissionInfo* mission);
    void onAccept();
    void onMissionEnded(int flag);

    void onMouseUp() override;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    TMissionInfo* selected() const { return m_selected; }
    CMissionSelectList* missionList() const { return m_list; }
    cocos2d::ui::Button* acceptButton() const { return m_accept; }
    cocos2d::Node* details() const { return m_details; }
    cocos2d::Node* panel() const { return m_panel; }
    // The words of a detail rich text (tags 3..7, 9, 14).
    std::string detailWords(int tag) const;
    std::string missionTitle() const;
    std::string giverName() const;

private:
    CMissionUI() = default;
    bool initScreen();
    void fillMissionList();
    void clearDetails();
    void showMissionDetails();
    void refreshAcceptButton();
    void placeRequirement();
    MyRichText* richText(int tag) const;
    void setRich(int tag, const std::string& markup);

    CMissionSelectList* m_list = nullptr;
    TMissionInfo* m_selected = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_details = nullptr;
    cocos2d::ui::Button* m_accept = nullptr;
    CGeneralHead* m_head = nullptr;
    cocos2d::Node* m_tip = nullptr;
};
