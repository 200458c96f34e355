// The academy student page: who is a student, what can be chosen, what a strengthening gives and how the
// renaming guards the name.
#include "../PageFixture.h"

#include "ai/CampMonthDecisions.h"
#include "common/BannedWordFilter.h"
#include "common/InputDialogs.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "world/CampaignInPlay.h"
#include "general/AbilityStepTable.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/buildings/AcademyLessons.h"
#include "gui/buildings/CAcademyUI1.h"
#include "gui/framework/PageMarkup.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/TabFrameMenus.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UILoadingBar.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"

#include <algorithm>

namespace {

// Opens the student page on camp 0 with five strengthening chances and a few children around the
// age limits. The year, the chances, the banned words, the language and the dialog runner are
// shared by the whole program, so TearDown puts each of them back.
class AcademyStudentPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        m_year = campaignInPlay().year;
        m_words = bannedWords();
        campaignInPlay().year = kYear;
        m_chances = camp(0)->getStrengthenSize();
        camp(0)->setStrengthenSize(5);
        camp(0)->clearTeachers();
        // Children of 4, 5, 15 and 16, and one of 10 who is not a child in play (personal state 2).
        for (const auto& [id, age] : {std::pair{30, 4}, {31, 5}, {32, 15}, {33, 16}, {34, 10}}) {
            CGeneral* child = general(id);
            // The age follows from the campaign year: in 240 a child of 5 was born in 235. The
            // year therefore has to be fixed before the page builds its list.
            child->birth = kYear - age;
            child->camp = camp(0);
            child->city = city(1);
            child->personalstate = id == 34 ? 2 : 1;
        }
        CAcademyUI1::registerPage();
        page = CAcademyUI1::getInstance();
        ASSERT_NE(page, nullptr);
        // The frame is opened first because the page's confirm button belongs to it;
        // confirmEnabled looks it up there and reports false when there is none.
        openBaseFrameMenu(kRow, city(1), 0);
        page->showPage(0);
    }
    void TearDown() override
    {
        setInputDialogRunner(nullptr);
        setLanguageId(0);
        bannedWords() = m_words;
        camp(0)->setStrengthenSize(m_chances);
        campaignInPlay().year = m_year;
        CAcademyUI1::unregisterPage();
        CAcademyUI1::destroyInstance();
        PageTest::TearDown();
    }
    static bool confirmEnabled() { return getFrameButton(0) && getFrameButton(0)->isEnabled(); }
    std::vector<void*> listed() const
    {
        std::vector<void*> items;
        for (int i = 0; i < page->list()->getItemCount(); ++i)
            items.push_back(page->list()->getItem(i));
        return items;
    }
    // General 31 is the child of 5, so he is on the list and may be chosen as a student.
    CGeneral* child() { return CGeneralManager::getInstance()->getGeneral(31); }
    // Sets the child's effective ability to the value.
    void setAbility(int index, int value)
    {
        for (int raw = 0; raw < 400; ++raw) {
            child()->setAbilityTotal(index, raw);
            if (child()->getAbility(index) >= value)
                break;
        }
        ASSERT_EQ(child()->getAbility(index), value);
    }
    // Goes the player's way, through the rename button and a scripted dialog that answers OK with
    // the typed text. A new runner is installed for each call, because it holds a single step.
    void rename(const std::string& typed)
    {
        auto runner = std::make_unique<CScriptedInputDialogs>();
        runner->push({CScriptedInputDialogs::Step::Action::kOk, typed, true});
        setInputDialogRunner(std::move(runner));
        tap(page->renameButton());
    }

    static constexpr int kYear = 240;
    // The frame row of the academy pages.
    static constexpr int kRow = 6;
    CAcademyUI1* page = nullptr;
    int m_year = 0;
    int m_chances = 0;
    std::vector<std::u16string> m_words;
};

TEST_F(AcademyStudentPage, ChildrenOfExactly5And15AreListedAnd4And16Not)
{
    const std::vector<void*> students = listed();
    EXPECT_EQ(students.size(), 2u);
    // Counting, not just finding, also shows that no child is listed twice.
    for (int id : {31, 32})
        EXPECT_EQ(std::count(students.begin(), students.end(), CGeneralManager::getInstance()->getGeneral(id)), 1) << id;
    EXPECT_EQ(page->student(), nullptr);
    EXPECT_FALSE(confirmEnabled());
}

TEST_F(AcademyStudentPage, BeforeAPupilIsChosenHisNameStaysHiddenRatherThanABarePlaceholder)
{
    EXPECT_FALSE(page->nameText()->isVisible()) << page->nameText()->getString();
    EXPECT_FALSE(page->renameButton()->isVisible());
    page->onStudentSelected(child());
    EXPECT_TRUE(page->nameText()->isVisible());
    EXPECT_EQ(page->nameText()->getString(), pagetext::fullName(child()));
    page->onStudentSelected(nullptr);
    EXPECT_FALSE(page->nameText()->isVisible()) << "a cleared choice hides it again";
}

TEST_F(AcademyStudentPage, Ability119CanBeChosenAnd120Not)
{
    // The limit is tested on two abilities of the same child: 119 still leaves room to learn,
    // while at 120 the box is disabled and the mark for the maximum appears.
    setAbility(3, 119);
    setAbility(4, 120);
    page->onStudentSelected(child());
    EXPECT_TRUE(page->abilityBox(3)->isEnabled());
    EXPECT_FALSE(page->maxMark(3)->isVisible());
    EXPECT_FALSE(page->abilityBox(4)->isEnabled());
    EXPECT_TRUE(page->maxMark(4)->isVisible());
    page->onChoiceEvent(page->abilityBox(3), true);
    EXPECT_EQ(page->choice(), page->abilityBox(3));
    EXPECT_TRUE(confirmEnabled());
}

TEST_F(AcademyStudentPage, GradesFollowTheFloorOfTheOfficialType)
{
    struct Case {
        int ability;
        int floor;
        int grade;
    };
    // The ability sets the grade, but it may lie at most five points below the floor: 60 against
    // 65 gives grade 1, 60 against 66 gives 0. At 59 there is no grade even when the floor is met.
    for (const Case& c : {Case{59, 59, 0}, {60, 65, 1}, {60, 66, 0}, {75, 75, 5}, {85, 80, 2}, {95, 99, 3},
                          {100, 105, 4}, {100, 106, 0}})
        EXPECT_EQ(academy::abilityGrade(c.ability, c.floor), c.grade) << c.ability << " " << c.floor;
    child()->officialtype = 11;
    EXPECT_EQ(academy::abilityFloors(*child())[8], 70) << "a martial ability under type 11";
    // Where a type has no floors, the ability serves as its own floor, so the comparison can never
    // lower the grade.
    child()->officialtype = 1;
    EXPECT_EQ(academy::abilityFloors(*child())[8], child()->ability[8]) << "no floors";
}

TEST_F(AcademyStudentPage, TheExperienceGrowsWithTheCapitalLevel)
{
    CCity* capital = camp(0)->getCapital();
    const int level = capital->dim;
    // Each level up to 3 adds a tenth of the base of 300, so level 2 gives 360. Level 4 gets no
    // addition and falls back to 300.
    for (const auto& [dim, experience] : {std::pair{0, 300}, {1, 330}, {2, 360}, {3, 390}, {4, 300}}) {
        capital->dim = dim;
        EXPECT_EQ(academy::teachingExperience(camp(0), 18), experience) << dim;
    }
    capital->dim = level;
}

TEST_F(AcademyStudentPage, AnAbilityTakesTheBestTeacherOfItsGroups)
{
    CCity* capital = camp(0)->getCapital();
    const int level = capital->dim;
    // At level 0 the capital adds nothing, and with the college setting fixed as well, the
    // expected values depend on the teachers alone.
    capital->dim = 0;
    const int rate = CCampManager::getInstance()->getSetting(kPlayerGetCollegeExp);
    CCampManager::getInstance()->setSetting(kPlayerGetCollegeExp, 2);
    CGeneral* military = general(40);
    CGeneral* administration = general(41);
    for (int k = 0; k < academy::kAbilities; ++k) {
        // The two teachers get clearly different abilities, so a result shows whose value was
        // used.
        military->ability[k] = 90;
        administration->ability[k] = 40;
    }
    // Slot 1 teaches group 0 and slot 4 group 3. Ability 18 belongs to group 3 alone and gains
    // nothing from this teacher, while ability 7 belongs to both groups.
    camp(0)->setTeacher(1, military);
    EXPECT_EQ(academy::teachingExperience(camp(0), 18), 300) << "group 3 only, its teacher's slot empty";
    const int militaryValue = campdecisions::teachingValue(military, 1);
    ASSERT_GT(militaryValue, 0);
    EXPECT_EQ(academy::teachingExperience(camp(0), 7), (100 + militaryValue) * 3) << "groups 0 and 3";
    camp(0)->setTeacher(4, administration);
    // When both groups have a teacher, the better value counts and the two are not added up.
    const int best = std::max(militaryValue, campdecisions::teachingValue(administration, 4));
    EXPECT_EQ(academy::teachingExperience(camp(0), 7), (100 + best) * 3);
    EXPECT_EQ(academy::teachingExperience(camp(0), 18),
              (100 + campdecisions::teachingValue(administration, 4)) * 3);
    camp(0)->clearTeachers();
    capital->dim = level;
    CCampManager::getInstance()->setSetting(kPlayerGetCollegeExp, rate);
}

TEST_F(AcademyStudentPage, TheLastChanceLeavesNoBoxSelectedAndConfirmDisabled)
{
    camp(0)->setStrengthenSize(1);
    page->onStudentSelected(child());
    page->onChoiceEvent(page->skillBox(2), true);
    ASSERT_TRUE(confirmEnabled());
    // Level and experience are compared as a pair, because a lesson may raise the level and change
    // the experience left over; a look at one of them could miss it.
    const std::pair before{child()->getRawSkillLevel(2), child()->skillexp[2]};
    page->confirmPage(0);
    EXPECT_NE(std::pair(child()->getRawSkillLevel(2), child()->skillexp[2]), before) << "the skill was taught";
    EXPECT_EQ(camp(0)->getStrengthenSize(), 0);
    EXPECT_EQ(page->chancesText()->getString(), "0");
    EXPECT_EQ(page->choice(), nullptr);
    EXPECT_FALSE(page->skillBox(2)->isSelected());
    EXPECT_FALSE(confirmEnabled());
    // Without a chance a box is refused.
    page->onChoiceEvent(page->abilityBox(0), true);
    EXPECT_EQ(page->choice(), nullptr);
    EXPECT_FALSE(page->abilityBox(0)->isSelected());
}

TEST_F(AcademyStudentPage, WithoutAStepTheProgressBarIsFull)
{
    std::vector<int> steps;
    // The present steps are read one by one for the bases 0 to 256, so the shared table can be
    // restored after the test has replaced it.
    for (int base = 0; base < 257; ++base)
        steps.push_back(CAbilityStepTable::instance().stepAt(base));
    // A step of 0 leaves no amount to measure progress against, so the bar has to show 100 instead
    // of dividing by it.
    CAbilityStepTable::instance().setSteps(std::vector<int>(257, 0));
    page->onStudentSelected(child());
    EXPECT_FLOAT_EQ(page->abilityBar(5)->getPercent(), 100.f);
    CAbilityStepTable::instance().setSteps(steps);
}

TEST_F(AcademyStudentPage, RenamingStoresThePlainNameAndRefusesAKey)
{
    page->onStudentSelected(child());
    const std::string before = child()->strname;
    rename(before);
    EXPECT_EQ(child()->strname, before) << "the same name changes nothing";
    rename("^1026");
    EXPECT_EQ(child()->strname, before) << "a text key is refused";
    rename("Aldren");
    EXPECT_EQ(child()->strname, "Aldren");
    EXPECT_NE(page->nameText()->getString().find("Aldren"), std::string::npos);
    // The limit counts characters, not bytes.
    page->onRenameEntered("\xc3\x89l\xc3\xa9onoraaaaa");
    EXPECT_EQ(child()->strname, "\xc3\x89l\xc3\xa9onoraaaaa") << "twelve characters";
    page->onRenameEntered("Thirteenchars");
    EXPECT_EQ(child()->strname, "\xc3\x89l\xc3\xa9onoraaaaa") << "thirteen are refused";
}

TEST_F(AcademyStudentPage, ABannedNameIsMaskedOrReplaced)
{
    page->onStudentSelected(child());
    setLanguageId(6);
    // The first word can appear inside the typed name, the second only when the surname stands in
    // front of it.
    addBannedWordsFromXml("<items><item value=\"bad\"/><item value=\"Surname31Ok\"/></items>");
    struct Case {
        const char* typed;
        const char* stored;
    };
    // In xbad just the banned part is masked, which leaves x***. Ok contains no banned word, but
    // together with the surname it forms one, so the whole typed name is replaced, one star for
    // each character.
    for (const Case& c : {Case{"xbad", "x***"}, {"Ok", "**"}, {"Fine", "Fine"}}) {
        page->onRenameEntered(c.typed);
        EXPECT_EQ(child()->strname, c.stored) << c.typed;
    }
}

TEST_F(AcademyStudentPage, TheFramesCreateThePageOfKind8)
{
    cocos2d::Node* made = nullptr;
    CComboProtocol* made2 = nullptr;
    createTabPage(CAcademyUI1::kPageKind, made, made2);
    // The factory must hand out the page instance that already exists, since a second one would
    // not share the student and the choice made on the first.
    EXPECT_EQ(made, page);
}

} // namespace
