#include "SectionFixture.h"

#include "gui/CMouseEventManager.h"
#include "launch/CLaunch.h"
#include "launch/CSection.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"

class Sections : public SectionFixture {};

TEST_F(Sections, OnlyTheTableKindsNameASection)
{
    const struct {
        int kind;
        bool section;
    } cases[] = {{-1, false}, {0, false}, {1, false}, {2, false}, {3, true},  {4, true},  {5, true},
                 {6, false},  {7, true},  {8, true},  {9, true},  {10, true}, {11, true}, {12, false}};
    for (const auto& c : cases)
        EXPECT_EQ(isSectionKind(c.kind), c.section) << "kind " << c.kind;
}

TEST_F(Sections, AnUnknownKindIsRefusedAndTheCurrentSectionStays)
{
    CSection* title = changeSection(CSection::kLaunch);
    ASSERT_NE(title, nullptr);
    for (int kind : {0, 1, 2, 6, 12, -5}) {
        EXPECT_EQ(changeSection(kind), nullptr) << "kind " << kind;
        EXPECT_EQ(currentSection(), title) << "kind " << kind;
    }
    EXPECT_TRUE(log->contains("no section of kind 6"));
}

TEST_F(Sections, TheFirstSwitchLeavesNothingAndItsSceneRunsNext)
{
    endCurrentSection();
    ASSERT_EQ(currentSection(), nullptr);
    CSection* logo = changeSection(CSection::kLogo);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->kind, CSection::kLogo);
    cocos2d::Scene* before = cocos2d::Director::getInstance()->getRunningScene();
    step();
    EXPECT_NE(cocos2d::Director::getInstance()->getRunningScene(), before);
}

TEST_F(Sections, EachKindEntersItsOwnSection)
{
    for (int kind : {CSection::kLaunch, CSection::kStageSelect, CSection::kLaunch, CSection::kDlc1}) {
        CSection* section = changeSection(kind);
        ASSERT_NE(section, nullptr) << "kind " << kind;
        EXPECT_EQ(section->kind, kind);
        EXPECT_EQ(currentSection(), section);
        step();
    }
}
