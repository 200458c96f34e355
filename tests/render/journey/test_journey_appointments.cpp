// A governor and a teacher appointed as a player reaches their pages: the events panel's appointment page on
// the single-page frame, a city of the camp and one of the officers offered for it; then the city scene's
// academy plate, the building frame's teachers tab, a teacher's head, the pick table and the frame's OK. The
// records change, and every step keeps its screenshot.
#include "JourneyHarness.h"

#include "general/CGeneral.h"
#include "gui/buildings/CAcademyUI.h"
#include "gui/officers/CAppointmentUI.h"
#include "gui/lists/CCityListVertical.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/dialogs/CIllustrationsUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
        j.runUntil([page] { return !page->isVisible(); }, 3.f);
    }
    j.settle();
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
    auto* teacher = static_cast<CGeneral*>(table->getInnerList()->getItem(0));
    ASSERT_NE(teacher, nullptr);
    ASSERT_TRUE(j.press(j.findText(fullName(teacher), table), "teacher " + fullName(teacher)));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "pick table OK"));
    EXPECT_EQ(academy->slot(kSlot).general, teacher);
    ASSERT_TRUE(j.press(getFrameButton(0), "academy OK"));
    dismissAnnouncement(j);
    j.settle();
    EXPECT_EQ(camp->getTeacher(kSlot), teacher);
    j.shot("teacher appointed");
    EXPECT_EQ(j.missingTexts(), 0u);
}
