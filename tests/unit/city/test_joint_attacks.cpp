// The joint cities of a dispatch: each composes its own force against the target or says it has none; one talk
// box of all the lines, spoken by the last city's camp.
#include "MilitaryFixture.h"

#include "city/JointAttacks.h"
#include "common/GrowingFormat.h"
#include "common/LanguageManager.h"
#include "general/CWork.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "ui/UIText.h"

using militarytest::MilitaryTest;

namespace {

// The camp AI composes a force for one city only.
class OneCityComposes final : public ICampAiAnswers {
public:
    int chooseTroops(CCity* city, CCity*, CWork*, int, int, int, int, int, std::vector<TArmyChoice>& out) override
    {
        if (city == composer)
            out.push_back(choice);
        return static_cast<int>(out.size());
    }
    CCity* composer = nullptr;
    TArmyChoice choice;
};

std::string talkBoxWords()
{
    std::string words;
    for (const auto& line : CCommonTalkUI::getInstance()->textLog()->lines().lines())
        for (const auto& run : line)
            words += run.style.text;
    return words;
}

std::string generalName(const CGeneral* g)
{
    char name[1024] = "";
    return g->getFullName(name, sizeof name);
}

class JointAttacks : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        setCampAiAnswers(&answers);
        CArmyUnit& slot = city(5)->getArmySlot(kInfantry);
        slot.armyType = kInfantry;
        slot.soldiers = 6000;
        answers.composer = city(5);
        answers.choice.general = officer(5);
        answers.choice.armyType = kInfantry;
        answers.choice.soldiers = 2000;
        camp(0)->setDs(gen(21));
        camp(2)->setDs(officer(6));
        officer(6)->strsurname = "Dara";
        officer(6)->strname = "Vel";
    }
    void TearDown() override
    {
        setCampAiAnswers(&ai);
        officer(5)->getWork()->reset();
        CCommonTalkUI::getInstance()->hide();
        MilitaryTest::TearDown();
    }
    OneCityComposes answers;
};

TEST_F(JointAttacks, ACityWithoutTroopsSpeaksFirstAndTheLastCitysCampHasTheWord)
{
    // A city without a satrap is named by its own name, here one longer than any fixed line: the line and the
    // list's markup stay whole.
    CGeneral* satrap = city(2)->getSatrap();
    const std::string name = city(2)->strname;
    city(2)->setSatrap(nullptr);
    city(2)->strname = std::string(700, 'W');
    launchJointAttacks(city(3), city(2), city(5));
    city(2)->setSatrap(satrap);
    city(2)->strname = name;
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    ASSERT_TRUE(talk->isVisible());
    const std::string expected =
        formatString(CLanguageManager::getInstance()->getText(8903), std::string(700, 'W').c_str()) +
        formatString(CLanguageManager::getInstance()->getText(8902), generalName(officer(5)).c_str());
    EXPECT_EQ(talkBoxWords(), expected);
    EXPECT_EQ(talk->nameText()->getString(), generalName(officer(6))) << "the ds officer of the second city's camp";
    EXPECT_EQ(officer(5)->getWork()->getType(), 6);
    EXPECT_EQ(officer(5)->getWork()->getTargetCity(), city(3));
}

TEST_F(JointAttacks, NoJointCityShowsNothing)
{
    CCommonTalkUI::getInstance()->hide();
    launchJointAttacks(city(3), nullptr, nullptr);
    EXPECT_FALSE(CCommonTalkUI::getInstance()->isVisible());
}

} // namespace
