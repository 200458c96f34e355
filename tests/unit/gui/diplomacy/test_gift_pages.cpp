// The persuasion and inciting pages: who may be a target, the gift rule for medicines, the previews (the
// loyalty a gift costs, the chance) equal to what the works apply, and the confirms.
#include "../RecruitPageSupport.h"

#include "common/XMLDocment.h"
#include "general/CWork.h"
#include "game/DiplomacyChances.h"
#include "game/RecruitChances.h"
#include "general/RelationRules.h"
#include "world/SettingFactor.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneralManager.h"
#include "general/CItemManager.h"
#include "gui/diplomacy/CCajoleUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/diplomacy/CIncitesatrapUI.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageColumns.h"
#include "gui/widgets/MyRichText.h"
#include "gui/pages/TabFrameMenus.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"

#include <algorithm>
#include <string>

namespace {

using recruittest::clickItem;
using recruittest::itemsOf;

// Medicines of first effect 7, 11, 12 and 13 (ids 61..64), a mount of level 3 (class 1), a gift of level 2
// (class 8), a card (class 11) and a horse-breeding record (class 12).
constexpr const char* kItems = R"({"items": [
  {"ID": 61, "Name": 77061, "Class": 9, "Type": 30, "Level": 1, "Unique": 0},
  {"ID": 62, "Name": 77062, "Class": 9, "Type": 30, "Level": 1, "Unique": 0},
  {"ID": 63, "Name": 77063, "Class": 9, "Type": 30, "Level": 1, "Unique": 0},
  {"ID": 64, "Name": 77064, "Class": 9, "Type": 30, "Level": 1, "Unique": 0},
  {"ID": 31, "Name": 77031, "Class": 1, "Type": 19, "Level": 3, "Unique": 1},
  {"ID": 90, "Name": 77090, "Class": 8, "Type": 46, "Level": 2, "Unique": 1},
  {"ID": 95, "Name": 77095, "Class": 11, "Type": 47, "Level": 1, "Unique": 1},
  {"ID": 96, "Name": 77096, "Class": 12, "Type": 48, "Level": 1, "Unique": 1}
]})";
constexpr int kMedicineEffects[][2] = {{61, 7}, {62, 11}, {63, 12}, {64, 13}};

CGameItemManager* items()
{
    return CGameItemManager::getInstance();
}

class GiftPages : public recruittest::CandidateWorld {
protected:
    void SetUp() override
    {
        CandidateWorld::SetUp();
        CItemManager::getInstance();
        items()->releaseAll();
        ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(kItems, R"({"s": []})", R"({"c": []})"));
        std::string xml = "<gameiteminfo>";
        for (int id : {61, 62, 63, 64, 31, 90, 95, 96})
            xml += "<gameitem id=\"" + std::to_string(id) + "\" modeid=\"" + std::to_string(id) + "\"/>";
        xml += "</gameiteminfo>";
        CXMLDocment doc(xml.c_str());
        items()->loadItems(doc.rootElement());
        for (const auto& [id, effect] : kMedicineEffects)
            items()->findItem(id)->effect[0] = effect;
        for (int id : {61, 62, 63, 64, 31, 90, 95, 96})
            camp(0)->addItemById(id, 1);
        city(1)->setMoney(10000);
        CCajoleUI::registerPage();
        CIncitesatrapUI::registerPage();
    }
    void TearDown() override
    {
        for (int id : {1, 11})
            CGeneralManager::getInstance()->getGeneral(id)->getWork()->reset();
        CCajoleUI::unregisterPage();
        CIncitesatrapUI::unregisterPage();
        CCajoleUI::destroyInstance();
        CIncitesatrapUI::destroyInstance();
        items()->releaseAll();
        CandidateWorld::TearDown();
    }
    // The agent by a click on the head and the pick table.
    static void chooseAgent(CGiftOrderPage* page, CGeneral* agent)
    {
        page->onAgentHeadClicked();
        pickInTable(agent);
    }
    // The gift by a click on the picture and the item table (its rows are storehouse records).
    static std::vector<int> offeredGifts(CGiftOrderPage* page, std::vector<int>* marked = nullptr)
    {
        page->onGiftClicked();
        std::vector<int> ids;
        CGameElementList* table = CGameElementList::getItemList();
        if (!table || !table->isOpen())
            return ids;
        std::vector<void*> rows;
        table->getInnerList()->getAllItems(rows);
        for (void* row : rows)
            ids.push_back(static_cast<TItemHolderRecord*>(row)->item->id);
        if (marked) {
            std::vector<void*> marks;
            table->getInnerList()->getMarkedItems(marks);
            for (void* row : marks)
                marked->push_back(static_cast<TItemHolderRecord*>(row)->item->id);
        }
        return ids;
    }
    static void chooseGift(CGiftOrderPage* page, int itemId)
    {
        offeredGifts(page);
        CGameElementList* table = CGameElementList::getItemList();
        ASSERT_TRUE(table && table->isOpen());
        std::vector<void*> rows;
        table->getInnerList()->getAllItems(rows);
        const void* chosen = nullptr;
        for (void* row : rows)
            if (static_cast<TItemHolderRecord*>(row)->item->id == itemId)
                chosen = row;
        pickInTable(table, chosen);
    }
};

TEST_F(GiftPages, AMedicineSuitsOnlyTheIllnessItCures)
{
    // Health state against first effect: 0 and 13 none, 2 takes 11 to 13, 5 only 12 and 13, 14 only 7.
    struct Case {
        int health;
        bool takes7, takes11, takes12, takes13;
    };
    CGeneral* g = general(50);
    for (const Case& c : {Case{0, false, false, false, false}, Case{2, false, true, true, true},
                          Case{5, false, false, true, true}, Case{9, false, false, false, true},
                          Case{13, false, false, false, false}, Case{14, true, false, false, false}}) {
        g->setHealth(c.health);
        const bool takes[] = {c.takes7, c.takes11, c.takes12, c.takes13};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(g->canUseMedicine(items()->findItem(kMedicineEffects[k][0])), takes[k])
                << "health " << c.health << " effect " << kMedicineEffects[k][1];
        EXPECT_TRUE(g->canUseMedicine(items()->findItem(31))) << "other classes always suit";
    }
}

TEST_F(GiftPages, PersuasionListsTheSharedOrderLessWhomTheCapitalAlreadyPersuades)
{
    CCajoleUI* page = CCajoleUI::getInstance();
    ASSERT_NE(page, nullptr);
    page->showPage(0);
    EXPECT_EQ(itemsOf(page->list()), expectedOrder());
    officer(1)->startCajoleWork(free42, 0, -1, 0);
    page->showPage(0);
    std::vector<void*> expected = expectedOrder();
    expected.erase(std::find(expected.begin(), expected.end(), free42));
    EXPECT_EQ(itemsOf(page->list()), expected);
}

TEST_F(GiftPages, PersuasionWithoutAGiftCannotBeConfirmedAndTheGiftTableMarksUselessMedicines)
{
    CCajoleUI* page = CCajoleUI::getInstance();
    page->showPage(0);
    ASSERT_TRUE(clickItem(page->list(), officer(5)));
    chooseAgent(page, officer(1));
    ASSERT_EQ(page->agent(), officer(1));
    EXPECT_EQ(page->lineText(1), "-0");
    EXPECT_EQ(page->lineText(2), "+0");
    EXPECT_FALSE(page->confirmAllowed()) << "target, agent and money, but no gift";
    officer(5)->setHealth(0);
    std::vector<int> marked;
    std::vector<int> offered = offeredGifts(page, &marked);
    CGameElementList::getItemList()->cancel();
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<int>{31, 61, 62, 63, 64, 90, 96})) << "cards are never gifts";
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, (std::vector<int>{61, 62, 63, 64})) << "a healthy target has no use for medicine";
    chooseGift(page, 90);
    EXPECT_EQ(page->gift(), 90);
    EXPECT_TRUE(page->confirmAllowed());
    page->onClearGiftClicked();
    EXPECT_EQ(page->gift(), -1);
    EXPECT_FALSE(page->confirmAllowed());
}

TEST_F(GiftPages, TheLoyaltyPreviewOfAMedicineIsTheLossThePersuasionApplies)
{
    CCajoleUI* page = CCajoleUI::getInstance();
    page->showPage(0);
    ASSERT_TRUE(clickItem(page->list(), officer(5)));
    chooseAgent(page, officer(1));
    struct Case {
        int health, medicine, loss;
    };
    // Health 1..3 cost 3, 4..6 cost 6, 7..12 cost 8, whatever the gift rule of other classes would give.
    for (const Case& c : {Case{2, 62, 3}, Case{5, 63, 6}, Case{9, 64, 8}}) {
        officer(5)->setHealth(c.health);
        chooseGift(page, c.medicine);
        ASSERT_EQ(page->gift(), c.medicine);
        const ItemTraits traits{9, 1};
        EXPECT_EQ(persuasionLoyaltyLoss(officer(1), officer(5), &traits), c.loss);
        EXPECT_EQ(page->lineText(1), "-" + std::to_string(c.loss)) << "health " << c.health;
        // The work takes a medicine that cures without weighing the chance.
        EXPECT_EQ(page->panelText({2, 2, 14}), "100.0%") << "health " << c.health;
    }
    officer(5)->setHealth(0);
    chooseGift(page, 31);
    const ItemTraits mount{1, 3};
    EXPECT_EQ(page->lineText(1),
              "-" + std::to_string(static_cast<int>(giftLoyaltyLoss(officer(1), officer(5), &mount))));
    EXPECT_EQ(page->panelText({2, 2, 14}),
              pagetext::formatPlain("%.1f%%", getCajoleRate(officer(1), officer(5), &mount) * 100.0f));
    // The confirm sends the agent with the cost and the gift, and announces it.
    page->confirmPage(0);
    EXPECT_EQ(officer(1)->getWork()->getType(), CCajoleUI::kPersuasionWork);
    EXPECT_EQ(officer(1)->getWork()->getTargetGeneral(), officer(5));
    EXPECT_EQ(illustrations.shown, std::vector<int>{112});
    EXPECT_EQ(page->target(), nullptr);
    EXPECT_EQ(page->gift(), -1);
}

class InciteCamps : public GiftPages {
protected:
    void SetUp() override
    {
        GiftPages::SetUp();
        m_peace = CCampManager::getInstance()->getSetting(kInitialPeaceTime);
        CCampManager::getInstance()->setSetting(kInitialPeaceTime, 9); // no first peace
    }
    void TearDown() override
    {
        CCampManager::getInstance()->setSetting(kInitialPeaceTime, m_peace);
        GiftPages::TearDown();
    }
    // Camp 1 takes cities 5 and 6 and an extra city: five cities, 3 its capital, 4 its capital's neighbour.
    void growCampOne()
    {
        for (int c : {5, 6}) {
            camp(2)->removeCity(city(c));
            camp(1)->addCity(city(c));
            officer(c)->setCamp(camp(1));
            city(c)->setSatrap(officer(c));
        }
        camp(1)->addCity(addExtraCity(110, 1, 1));
        city(4)->setSatrap(officer(4));
    }
    int m_peace = 0;
};

TEST_F(InciteCamps, OnlyCampsOfMoreThanFourCitiesOfferGovernorsAwayFromTheirCapital)
{
    CIncitesatrapUI* page = CIncitesatrapUI::getInstance();
    ASSERT_NE(page, nullptr);
    page->showPage(0);
    EXPECT_TRUE(itemsOf(page->list()).empty()) << "every camp holds two cities";
    growCampOne();
    page->showPage(0);
    // 4 borders the capital, the extra city has no governor; 5 and 6 in the shared order (loyalty 50, by id).
    EXPECT_EQ(itemsOf(page->list()), (std::vector<void*>{officer(5), officer(6)}));
    city(6)->siege = 1;
    page->showPage(0);
    EXPECT_EQ(itemsOf(page->list()), std::vector<void*>{officer(5)}) << "a besieged city is left out";
    city(6)->siege = 0;
}

TEST_F(InciteCamps, DuringTheFirstPeaceEveryTargetIsRefused)
{
    growCampOne();
    CCampManager::getInstance()->setSetting(kInitialPeaceTime, 1);
    const int months = CCampManager::getInstance()->getPeaceMonthsLeft();
    ASSERT_GT(months, 0);
    CIncitesatrapUI* page = CIncitesatrapUI::getInstance();
    page->showPage(0);
    ASSERT_TRUE(clickItem(page->list(), officer(5)));
    EXPECT_EQ(page->target(), nullptr);
    EXPECT_EQ(talkShown(), "shown");
    EXPECT_EQ(recruittest::talkWords(), pagetext::formatTextPlain(CIncitesatrapUI::kPeaceText, months));
}

TEST_F(InciteCamps, TheChanceShownIsTheOneTheWorkDrawsForGiftsOfEveryClass)
{
    growCampOne();
    for (int n = 0; n < 4; ++n)
        city(5)->addOfficer(general(60 + n)); // a city of three officers or fewer cannot rebel
    CGeneral* governor = officer(5);
    governor->setAbilityTotal(26, 64);
    governor->individuality[0] = 0;
    governor->individuality[1] = 20; // restless enough to be stirred at all
    governor->interest[1] = 10;
    governor->interest[3] = 20;
    CIncitesatrapUI* page = CIncitesatrapUI::getInstance();
    page->showPage(0);
    ASSERT_TRUE(clickItem(page->list(), governor));
    chooseAgent(page, officer(1));
    const float base = getRebellionRate(city(5));
    ASSERT_GT(base, 0.f);
    const float s = getSettingFactor(17, 1);
    // A level-3 mount for interest 10 and ability 26 of 64: m = (10 x 3 / 100 + 1) x 64 / 512 = 0.1625.
    chooseGift(page, 31);
    EXPECT_FLOAT_EQ(page->chance(), std::min(1.0f, s * (0.1625f + 1.0f) * base));
    // A class-8 gift takes the interest of slot 3 in the page and in the work's draw alike.
    chooseGift(page, 90);
    const ItemTraits gift{8, 2};
    EXPECT_FLOAT_EQ(page->chance(), getInciteChance(officer(1), governor, city(5), &gift));
    const float m = (20.0f * 2 / 100 + 1) * 64 / 512;
    EXPECT_FLOAT_EQ(page->chance(), std::min(1.0f, s * (m + 1.0f) * base));
    // A medicine has no interest slot: it counts as an interest of 0.
    governor->setHealth(14);
    chooseGift(page, 61);
    // (Illness lowers his abilities: the term reads what he has now.)
    const float ill = static_cast<float>(governor->getAbility(26)) / 512;
    EXPECT_FLOAT_EQ(page->chance(), std::min(1.0f, s * (ill + 1.0f) * getRebellionRate(city(5))));
    page->confirmPage(0);
    EXPECT_EQ(officer(1)->getWork()->getType(), 37);
    EXPECT_EQ(officer(1)->getWork()->getTargetGeneral(), governor);
    EXPECT_EQ(illustrations.shown, std::vector<int>{112});
}

// A target's city line names the road days to the capital, or, where the road table knows no road (the capital
// itself, a city beyond the neighbours), the city alone: never an empty bracket.
TEST_F(GiftPages, ATargetsCityLineGivesTheRoadDaysOrTheCityAlone)
{
    CCajoleUI* page = CCajoleUI::getInstance();
    ASSERT_NE(page, nullptr);
    auto cityLine = [page](CGeneral* g) {
        std::vector<RichTextSegment> out;
        page->writeTargetCell(g, 4, out);
        return out.empty() ? std::string() : out[0].text;
    };
    const std::string days = cityLine(free41); // in city 2, 40 road steps from the capital
    EXPECT_NE(days.find(pagetext::markupText(pagetext::formatTextPlain(1609, 20))), std::string::npos) << days;
    EXPECT_NE(days.find(pagetext::markupText(pagetext::cellText(free41, 13)) + "("), std::string::npos) << days;
    const std::string alone = cityLine(free42); // in the capital
    EXPECT_NE(alone.find(pagetext::markupText(pagetext::cellText(free42, 13))), std::string::npos) << alone;
    EXPECT_EQ(alone.find('('), std::string::npos) << alone;
}

TEST_F(GiftPages, TheFramesGetThePagesByKind)
{
    for (int kind : {CCajoleUI::kPageKind, CIncitesatrapUI::kPageKind}) {
        cocos2d::Node* node = nullptr;
        CComboProtocol* pageInterface = nullptr;
        createTabPage(kind, node, pageInterface);
        EXPECT_NE(node, nullptr) << kind;
        EXPECT_NE(pageInterface, nullptr) << kind;
    }
}

} // namespace
