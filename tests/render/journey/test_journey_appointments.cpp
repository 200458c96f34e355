// A governor and a teacher appointed as a player reaches their pages: the events panel's appointment page on
// the single-page frame, a city of the camp and one of the officers offered for it; then the city scene's
// academy plate, the building frame's teachers tab, a teacher's head, the pick table and the frame's OK. The
// records change, and every step keeps its screenshot. After the month the governor's city has been developed
// under him, with his share of its works, and both pages show the appointments still held.
#include "JourneyHarness.h"
#include "CampaignSteps.h"

#include "general/CGeneral.h"
#include "gui/pages/PageOpener.h"
#include "gui/pages/PageWidgets.h"
#include "gui/buildings/CAcademyUI.h"
#include "gui/officers/CAppointmentUI.h"
#include "gui/officers/COfficialPositionSelectList.h"
#include "common/OfficialManager.h"
#include "gui/lists/CCityListVertical.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/widgets/MyListView2.h"
#include "gui/widgets/MyRichText.h"
#include "gui/dialogs/CIllustrationsUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
#include "2d/CCLabel.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

cocos2d::Rect boxInWorld(const cocos2d::Node* node)
{
    const cocos2d::Vec2 low = node->convertToWorldSpace(cocos2d::Vec2::ZERO);
    const cocos2d::Vec2 high = node->convertToWorldSpace(cocos2d::Vec2(node->getContentSize()));
    return cocos2d::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                         std::abs(high.y - low.y));
}

// Every shown run of words under the node.
void forEachShownLabel(const cocos2d::Node* node, const std::function<void(const cocos2d::Label*)>& visit)
{
    for (const cocos2d::Node* child : node->getChildren()) {
        if (!child->isVisible())
            continue;
        if (const auto* label = dynamic_cast<const cocos2d::Label*>(child))
            visit(label);
        forEachShownLabel(child, visit);
    }
}

std::string fullName(const CGeneral* general)
{
    char name[256];
    general->getFullName(name, sizeof name);
    return name;
}

void dismissAnnouncement(journey::Journey& j)
{
    CIllustrationsUI* page = CIllustrationsUI::getInstance();
    for (int clicks = 0; clicks < 5 && page->isVisible(); ++clicks) {
        j.clickAt({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2});
        j.runUntil(journey::illustrationGone, 3.f);
    }
    j.settle();
}

// Where a text is drawn: a text box's own words, not the box it may fill.
cocos2d::Rect drawnTextBox(journey::Journey& j, cocos2d::Node* node)
{
    if (auto* text = dynamic_cast<cocos2d::ui::Text*>(node))
        return j.windowRect(text->getVirtualRenderer());
    return j.windowRect(node);
}

// No two texts of a shown row of the list are drawn over each other.
void expectNoTextOverText(journey::Journey& j, MyListView2* list, const std::string& where)
{
    ASSERT_NE(list, nullptr) << where;
    std::vector<cocos2d::Node*> rows;
    for (cocos2d::Node* row : list->getRowsNode()->getChildren())
        if (row->isVisible())
            rows.push_back(row);
    ASSERT_FALSE(rows.empty()) << where << ": no row is drawn";
    for (cocos2d::Node* row : rows) {
        std::vector<std::pair<std::string, cocos2d::Rect>> texts;
        std::function<void(cocos2d::Node*)> walk = [&](cocos2d::Node* node) {
            for (cocos2d::Node* child : node->getChildren()) {
                if (!child->isVisible())
                    continue;
                // A rich text's runs sit side by side: it counts as one text, the box round its runs.
                if (auto* rich = dynamic_cast<MyRichText*>(child)) {
                    std::string words;
                    cocos2d::Rect box;
                    for (cocos2d::Label* run : rich->getRunLabels()) {
                        if (run->getString().empty())
                            continue;
                        const cocos2d::Rect drawn = j.windowRect(run);
                        box = words.empty() ? drawn : box.unionWithRect(drawn);
                        words += run->getString() + " ";
                    }
                    if (!words.empty())
                        texts.emplace_back(words, box);
                    continue;
                }
                const std::string words = journey::Journey::textOf(child);
                if (!words.empty())
                    texts.emplace_back(words, drawnTextBox(j, child));
                walk(child);
            }
        };
        walk(row);
        for (std::size_t a = 0; a < texts.size(); ++a)
            for (std::size_t b = a + 1; b < texts.size(); ++b)
                EXPECT_FALSE(texts[a].second.intersectsRect(texts[b].second))
                    << where << ": \"" << texts[a].first << "\" is drawn over \"" << texts[b].first << "\"";
    }
}

// The words of the shown rich texts below the node, each run followed by a blank.
std::string richWordsBelow(cocos2d::Node* node)
{
    std::string words = " ";
    for (cocos2d::Node* child : node->getChildren()) {
        if (!child->isVisible())
            continue;
        if (auto* rich = dynamic_cast<MyRichText*>(child))
            for (cocos2d::Label* run : rich->getRunLabels())
                words += run->getString() + " ";
        words += richWordsBelow(child).substr(1);
    }
    return words;
}

// The city's agriculture, business, irrigation, defence and safety.
std::array<int, 5> developmentValues(const CCity* city)
{
    return {city->getAgriculture(), city->getBusiness(), city->getIrrigation(), city->getDefence(), city->getSafety()};
}

// Every shown column of the pick table has its caption.
void expectCaptionedColumns(CGameElementList* table)
{
    const ColumnGroup* group = table->currentColumnGroup();
    ASSERT_NE(group, nullptr);
    for (int i = 0; i < group->count && i < CGameElementList::kHeaderCount; ++i)
        EXPECT_FALSE(journey::Journey::textOf(table->getHeaderButton(i)).empty())
            << "column " << group->columns[i] << " of the pick table has no caption";
}

} // namespace

TEST(Journey, AGovernorAndATeacherAppointedThroughTheirPages)
{
    journey::Journey j("appointments");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(camp, nullptr);

    // The governor: the events panel's appointment item opens the page on its satraps' mode.
    ASSERT_TRUE(j.pressPath("CMainUI/shijian", "events button"));
    ASSERT_TRUE(j.pressText("Appointment", "events appointment"));
    CAppointmentUI* page = CAppointmentUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    CCityListVertical* cities = page->satrapCities();
    ASSERT_NE(cities, nullptr);
    CCity* target = nullptr;
    for (int i = 0; i < cities->getItemCount() && !target; ++i) {
        auto* city = static_cast<CCity*>(cities->getItem(i));
        if (city && city != camp->getCapital())
            target = city;
    }
    ASSERT_NE(target, nullptr) << "no city of the camp but the capital is offered";
    ASSERT_TRUE(j.press(j.findText(target->getName(), cities), "city " + std::string(target->getName())));
    CGeneralListVertical* officers = page->satrapGenerals();
    expectNoTextOverText(j, cities, "the cities");
    expectNoTextOverText(j, officers, "the officers");
    CGeneral* governor = nullptr;
    for (int i = 0; i < officers->getItemCount() && !governor; ++i) {
        auto* officer = static_cast<CGeneral*>(officers->getItem(i));
        if (officer && officer != target->getSatrap())
            governor = officer;
    }
    ASSERT_NE(governor, nullptr) << "no officer is offered for " << target->getName();
    ASSERT_TRUE(j.press(j.findText(fullName(governor), officers), "governor " + fullName(governor)));
    ASSERT_TRUE(j.press(getFrameButton(0), "appointment OK"));
    // The announcement of the new governor plays over the page; a click takes it away.
    dismissAnnouncement(j);
    j.settle();
    EXPECT_EQ(target->getSatrap(), governor) << target->getName();
    j.shot("governor appointed");
    ASSERT_TRUE(j.press(getFrameButton(2), "appointment close"));

    // The events panel's academy item opens its page in the same single-page frame.
    pages::recordingOpener().clear();
    ASSERT_TRUE(j.pressPath("CMainUI/shijian", "events button for the academy"));
    ASSERT_TRUE(j.pressPath("qingbao_ui2/academy", "events academy"));
    ASSERT_TRUE(CAcademyUI::getInstance()->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(getFrameButton(2), "academy close"));
    j.settle();
    EXPECT_TRUE(pages::recordingOpener().calls().empty()) << "the item reached no page";

    // The teacher: the academy plate opens the building frame; its teachers tab, the martial teacher's head.
    constexpr int kSlot = 1;
    ASSERT_EQ(camp->getTeacher(kSlot), nullptr) << "the sample starts with that teacher's chair empty";
    ASSERT_TRUE(j.pressPath("plate2005", "academy plate"));
    ASSERT_TRUE(j.pressText("Teachers", "teachers tab"));
    CAcademyUI* academy = CAcademyUI::getInstance();
    ASSERT_TRUE(academy && academy->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(academy->slot(kSlot).head, "teacher head"));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen()) << "the head opened no pick table; top " << j.topScreenName();
    ASSERT_GT(table->getInnerList()->getItemCount(), 0);
    expectCaptionedColumns(table);
    auto* teacher = static_cast<CGeneral*>(table->getInnerList()->getItem(0));
    ASSERT_NE(teacher, nullptr);
    ASSERT_TRUE(j.press(j.findText(fullName(teacher), table), "teacher " + fullName(teacher)));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "pick table OK"));
    EXPECT_EQ(academy->slot(kSlot).general, teacher);
    ASSERT_TRUE(j.press(getFrameButton(0), "academy OK"));
    dismissAnnouncement(j);
    j.settle();
    EXPECT_EQ(camp->getTeacher(kSlot), teacher);
    // His aptitude and his teaching each on its line inside his chair's panel, not under the next chair.
    const TeacherSlot& chair = academy->slot(kSlot);
    const cocos2d::Rect panel = boxInWorld(chair.panel);
    for (const MyRichText* line : {chair.info, chair.teaching}) {
        ASSERT_NE(line, nullptr);
        EXPECT_FALSE(richTextWords(line).empty());
        forEachShownLabel(line, [&](const cocos2d::Label* run) {
            const cocos2d::Rect box = boxInWorld(run);
            EXPECT_TRUE(panel.getMinX() <= box.getMinX() && box.getMaxX() <= panel.getMaxX())
                << "\"" << run->getString() << "\" of " << richTextWords(line) << " runs out of the teacher's panel";
        });
    }
    j.shot("teacher appointed");
    journey::backToTheDesk(j, "leave the academy");
    ASSERT_EQ(j.topScreenName(), "CMainUI");
    // The month: the city the governor holds is governed through it, its values raised by the works given
    // there, and he, as its governor, gains a share of each work's experience; the teacher keeps his chair.
    const int experience = governor->getExp();
    const std::array<int, 5> values = developmentValues(target);
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month of the appointments"));
    EXPECT_EQ(target->getSatrap(), governor) << target->getName();
    const std::array<int, 5> after = developmentValues(target);
    for (std::size_t kind = 0; kind < values.size(); ++kind)
        EXPECT_GT(after[kind], values[kind]) << target->getName() << ": value " << kind << " was not raised";
    EXPECT_GT(governor->getExp(), experience) << "the governor took no share of his city's works";
    EXPECT_EQ(camp->getTeacher(kSlot), teacher);
    // The pages as the player opens them again: the governor listed for his city, the teacher in his chair.
    ASSERT_TRUE(j.pressPath("CMainUI/shijian", "events button after the month"));
    ASSERT_TRUE(j.pressText("Appointment", "events appointment after the month"));
    ASSERT_TRUE(page->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(j.findText(target->getName(), page->satrapCities()), "the governed city"));
    EXPECT_NE(richWordsBelow(page->satrapCities()).find(" " + fullName(governor) + " "), std::string::npos)
        << "the city list does not name the governor " << fullName(governor);
    j.shot("the governor after the month");
    ASSERT_TRUE(j.press(getFrameButton(2), "appointment close after the month"));
    ASSERT_TRUE(j.pressPath("plate2005", "academy plate after the month"));
    ASSERT_TRUE(j.pressText("Teachers", "teachers tab after the month"));
    ASSERT_TRUE(academy->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(academy->slot(kSlot).general, teacher);
    EXPECT_NE(j.findText(fullName(teacher), academy), nullptr) << "the teacher's chair does not name him";
    j.shot("the teacher after the month");
    journey::backToTheDesk(j, "leave the academy after the month");
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, ThePersonnelOfficesAppointmentTabLocksAnOfficeInTheOfficeList)
{
    journey::Journey j("office_locks");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(camp, nullptr);

    ASSERT_TRUE(j.pressPath("plate2009", "personnel office plate"));
    j.settle();
    ASSERT_TRUE(j.pressText("Appointment", "appointment tab"));
    CAppointmentUI* page = CAppointmentUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(page->modeTab(CAppointmentUI::kRankMode), "official ranks tab"));
    ASSERT_EQ(page->mode(), CAppointmentUI::kRankMode);
    auto* list = static_cast<COfficialPositionSelectList*>(page->positionList());
    ASSERT_GT(list->getItemCount(), 1) << "the sample leader holds a rank";

    // The leader's own office heads the list: its box is ticked and cannot be changed.
    const COfficial* own = camp->getLeader()->getOfficial();
    cocos2d::ui::CheckBox* ownBox = nullptr;
    cocos2d::ui::CheckBox* freeBox = nullptr;
    COfficial* free = nullptr;
    for (cocos2d::Node* row : list->getRowsNode()->getChildren()) {
        auto* box = dynamic_cast<cocos2d::ui::CheckBox*>(row->getChildByTag(COfficialPositionSelectList::kLockTag));
        if (box == nullptr || !row->isVisible())
            continue;
        auto* office = static_cast<COfficial*>(box->getUserData());
        if (office == own)
            ownBox = box;
        else if (freeBox == nullptr && office != nullptr && !list->isIndexMarked(row->getTag()))
            freeBox = box, free = office;
    }
    ASSERT_NE(ownBox, nullptr);
    EXPECT_TRUE(ownBox->isSelected());
    EXPECT_FALSE(ownBox->isEnabled());
    ASSERT_NE(freeBox, nullptr) << "no free office is drawn";
    const int index = freeBox->getParent()->getTag();
    expectNoTextOverText(j, list, "the office list");
    // Every column of the rows stands under a header that names it: the holder's too.
    std::vector<std::pair<cocos2d::Rect, std::string>> headers;
    for (cocos2d::Node* child : list->getParent()->getChildren())
        if (auto* plate = dynamic_cast<cocos2d::ui::Button*>(child); plate && plate->isVisible())
            if (auto* caption = dynamic_cast<cocos2d::ui::Text*>(plate->getChildByTag(99)))
                headers.emplace_back(j.windowRect(plate), caption->getString());
    for (int tag = COfficialPositionSelectList::kNameTag; tag <= COfficialPositionSelectList::kHolderTag; ++tag) {
        const cocos2d::Node* cell = ownBox->getParent()->getChildByTag(tag);
        ASSERT_NE(cell, nullptr) << "cell " << tag;
        const float middle = j.windowRect(cell).getMidX();
        const auto over = std::find_if(headers.begin(), headers.end(), [&](const auto& h) {
            return h.first.getMinX() <= middle && middle <= h.first.getMaxX();
        });
        EXPECT_TRUE(over != headers.end() && !over->second.empty())
            << "no caption over the column of \"" << journey::Journey::textOf(cell) << "\" (cell " << tag << ")";
    }

    ASSERT_TRUE(j.press(freeBox, "lock box"));
    EXPECT_EQ(free->locked, 1);
    EXPECT_TRUE(list->isIndexMarked(index));
    j.shot("an office locked in the office list");

    // The lock outlasts the month: the office keeps its holder (or its vacancy), and the list, opened again,
    // shows its box ticked.
    const CGeneral* holder = camp->findOfficerByOffice(free);
    journey::backToTheDesk(j, "leave the personnel office");
    ASSERT_EQ(j.topScreenName(), "CMainUI");
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month of the lock"));
    EXPECT_EQ(free->locked, 1);
    EXPECT_EQ(camp->findOfficerByOffice(free), holder);
    ASSERT_TRUE(j.pressPath("plate2009", "personnel office plate after the month"));
    j.settle();
    ASSERT_TRUE(j.pressText("Appointment", "appointment tab after the month"));
    ASSERT_TRUE(j.press(page->modeTab(CAppointmentUI::kRankMode), "official ranks tab after the month"));
    list = static_cast<COfficialPositionSelectList*>(page->positionList());
    freeBox = nullptr;
    for (cocos2d::Node* row : list->getRowsNode()->getChildren()) {
        auto* box = dynamic_cast<cocos2d::ui::CheckBox*>(row->getChildByTag(COfficialPositionSelectList::kLockTag));
        if (box != nullptr && row->isVisible() && box->getUserData() == free)
            freeBox = box;
    }
    ASSERT_NE(freeBox, nullptr) << "the locked office is not drawn after the month";
    EXPECT_TRUE(freeBox->isSelected());
    EXPECT_TRUE(list->isIndexMarked(index));
    j.shot("the office still locked after the month");
    ASSERT_TRUE(j.press(freeBox, "lock box again"));
    EXPECT_EQ(free->locked, 0);
    EXPECT_FALSE(list->isIndexMarked(index));
    EXPECT_EQ(j.missingTexts(), 0u);
}
