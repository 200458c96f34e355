// The item details popup: owner and standing as far as the player's intelligence reaches, the badge of a
// unique item by its level, the texts of a levelless class, the bonus rows, where a description comes from,
// the browse list; and the two ways in, the game's page opener and an item list's icon.
#include "../gui/PageFixture.h"

#include "2d/CCLabel.h"
#include "common/LanguageManager.h"
#include "general/CGameItem.h"
#include "general/CItem.h"
#include "general/CItemManager.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/framework/PageMarkup.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/pages/PageOpener.h"
#include "gui/state/CItemdetailinfoUI.h"
#include "launch/CommandPageOpener.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Fills two items by hand, opens the details popup on them and compares its labels as plain
// strings. showItem takes the browse table and the item to show from it, so a test changes a field
// of the sword and calls showItem again before reading. The popup's browse list hands back the
// very item addresses it was given, so the items must outlive it. The last test comes in through
// the page opener and the item list's hook instead, both shared by the whole program and reset in
// TearDown.
std::string itemLanguage(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// A missing label becomes "(none)", so an equality check fails with a readable message instead of
// dereferencing null.
std::string itemWords(cocos2d::ui::Text* text)
{
    return text ? text->getString() : "(none)";
}

// getName works in the local buffer; returning a std::string copies the name out before that
// buffer is gone.
std::string itemCampName(const CCamp* camp)
{
    char name[256] = "";
    return camp->getName(name, sizeof name);
}

class ItemDetails : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        screen = CItemdetailinfoUI::getInstance();
        ASSERT_NE(screen, nullptr);
        // Both items share these values and differ in id and name alone, so a wrong pick shows up
        // in the name. Tests rely on level 3, cost 120 and price 300 as the starting values.
        for (CGameItem* item : {&sword, &ring}) {
            item->isnew = 1;
            item->itemclass = 2;
            item->level = 3;
            item->cost = 120;
            item->price = 300;
        }
        sword.id = 300;
        sword.namestr = "Moon Sword";
        ring.id = 301;
        ring.namestr = "Jade Ring";
    }
    void TearDown() override
    {
        // The popup goes first, while the items it points to still exist as members of the
        // fixture. The openers are then put back, or a later test would inherit them.
        CItemdetailinfoUI::destroyInstance();
        pages::setPageOpener(nullptr);
        pages::recordingOpener().clear();
        CItemdetailinfoUI::removeItemListOpener();
        PageTest::TearDown();
    }

    CItemdetailinfoUI* screen = nullptr;
    CGameItem sword;
    CGameItem ring;
};

TEST_F(ItemDetails, AnOwnerOutOfThePlayersSightShowsStarsWhileTheCampIsNamed)
{
    sword.unique = 1;
    sword.setOwner(officer(3));
    sword.setOwnerCamp(camp(1));
    struct Case {
        int intelligence;
        bool known;
    } cases[] = {{0, false}, {1000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intelligence);
        // City 3's intelligence decides whether officer 3 is known: at 0 his name and standing
        // turn to stars, at 1000 both are readable. The camp's name is expected in both rounds.
        city(3)->intellige = c.intelligence;
        screen->showItem({&sword}, &sword);
        EXPECT_EQ(itemWords(screen->ownerCampText()), itemCampName(camp(1)));
        if (c.known) {
            char name[256] = "";
            EXPECT_EQ(itemWords(screen->ownerNameText()), officer(3)->getFullName(name, sizeof name));
            // The standing's wording is left open; it just may be neither the hidden form nor the
            // empty one.
            EXPECT_NE(itemWords(screen->ownerStandingText()), "***");
            EXPECT_NE(itemWords(screen->ownerStandingText()), "---");
        } else {
            EXPECT_EQ(itemWords(screen->ownerNameText()), "***");
            EXPECT_EQ(itemWords(screen->ownerStandingText()), "***");
        }
    }
}

TEST_F(ItemDetails, APlainItemNamesNoOwnerAndHasNoBadge)
{
    sword.unique = 0;
    // Owner and camp are set on purpose, so the dashes can come only from the item not being
    // unique.
    sword.setOwner(officer(3));
    sword.setOwnerCamp(camp(1));
    screen->showItem({&sword}, &sword);
    EXPECT_EQ(itemWords(screen->ownerCampText()), "---");
    EXPECT_EQ(itemWords(screen->ownerNameText()), "---");
    EXPECT_EQ(itemWords(screen->ownerStandingText()), "---");
    EXPECT_FALSE(screen->gradeBadge()->isVisible());
}

TEST_F(ItemDetails, AUniqueItemsBadgeTakesTheStyleOfItsLevel)
{
    sword.unique = 1;
    // Pairs of level and badge style. Levels 10 and 12 have styles of their own, while 11, between
    // them, shares 72 with level 3, so the style does not follow a range of levels.
    const int levels[][2] = {{10, 73}, {12, 202}, {11, 72}, {3, 72}};
    for (const auto& c : levels) {
        SCOPED_TRACE(c[0]);
        sword.level = c[0];
        screen->showItem({&sword}, &sword);
        EXPECT_TRUE(screen->gradeBadge()->isVisible());
        EXPECT_EQ(screen->badgeStyle(), c[1]);
    }
}

TEST_F(ItemDetails, CostPriceAndLevelReadDashesForTheLevellessClass)
{
    struct Case {
        int itemClass;
        // Class 11 hides all three values although the item still carries them. For class 2 the
        // cost 120 is shown with a leading space, " 120", the price 300 without one.
        std::string cost, price, level;
    } cases[] = {{11, "---", "---", "---"}, {2, " 120", "300", pagetext::formatTextPlain(412, 3)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemClass);
        sword.itemclass = c.itemClass;
        screen->showItem({&sword}, &sword);
        EXPECT_EQ(itemWords(screen->costText()), c.cost);
        EXPECT_EQ(itemWords(screen->priceText()), c.price);
        EXPECT_EQ(itemWords(screen->levelText()), c.level);
    }
}

TEST_F(ItemDetails, TwoAbilitiesShowTheirBonusesAndTheThirdADash)
{
    sword.ability[0] = 0;
    sword.ability[4] = 5;
    sword.ability[1] = 2;
    sword.ability[5] = 7;
    // -1 marks an ability slot as empty. 0 is a real ability, as slot 0 above must show a name and
    // a bonus.
    sword.ability[2] = -1;
    sword.skill[0] = -1;
    sword.effect[0] = 0;
    screen->showItem({&sword}, &sword);
    // The expected figure comes from the item's own getAbilityBonus, so this checks what the popup
    // displays and not how the bonus is worked out.
    EXPECT_EQ(screen->abilityValue(0), "+" + std::to_string(sword.getAbilityBonus(0)));
    EXPECT_EQ(screen->abilityValue(1), "+" + std::to_string(sword.getAbilityBonus(1)));
    EXPECT_NE(itemWords(screen->abilityName(0)), "---");
    EXPECT_EQ(screen->abilityValue(2), "---");
    EXPECT_EQ(itemWords(screen->abilityName(2)), "---");
    EXPECT_EQ(itemWords(screen->chipText(CItemdetailinfoUI::kSkills, 1)), "---");
    EXPECT_EQ(itemWords(screen->chipText(CItemdetailinfoUI::kEffects, 1)), "---");
}

TEST_F(ItemDetails, TheDescriptionComesFromTheLanguageTableBelowId110000AndFromTheDefinitionFrom)
{
    const auto& definitions = CItemManager::getInstance()->getDefinitions();
    ASSERT_FALSE(definitions.empty());
    // This is the shared definition itself, not a copy, so the two fields changed below are saved
    // first.
    CItem* definition = definitions.begin()->second.get();
    const int savedId = definition->descId;
    const std::string savedDesc = definition->desc;
    definition->descId = 412;
    definition->desc = "Forged in the northern hills.";
    sword.isnew = 0;
    sword.modeid = definitions.begin()->first;
    // The two ids on either side of the switch: 109999 still takes language text 412, 110000 is
    // the first to take the definition's own words.
    const std::pair<int, std::string> cases[] = {{109999, itemLanguage(412)}, {110000, "Forged in the northern hills."}};
    for (const auto& [id, shown] : cases) {
        SCOPED_TRACE(id);
        sword.id = id;
        screen->showItem({&sword}, &sword);
        EXPECT_EQ(screen->descriptionLabel()->getString(), shown);
    }
    // The checks above are EXPECTs, which do not leave the test, so this restore runs even when
    // one of them fails.
    definition->descId = savedId;
    definition->desc = savedDesc;
}

TEST_F(ItemDetails, TheBrowseListHoldsTheTableAndAPickShowsThatItem)
{
    screen->showItem({&sword}, &sword);
    EXPECT_EQ(screen->browseList()->getItemCount(), 1);
    screen->showItem({&sword, &ring}, &ring);
    // Two and not three: a new showItem replaces the earlier table instead of adding to it.
    ASSERT_EQ(screen->browseList()->getItemCount(), 2);
    EXPECT_EQ(screen->browseList()->getItem(0), &sword);
    EXPECT_EQ(itemWords(screen->nameText()), "Jade Ring");
    EXPECT_TRUE(screen->isVisible());
    // Switches the item shown without passing a table again, as a pick in the browse list does.
    screen->showDetails(&sword);
    EXPECT_EQ(itemWords(screen->nameText()), "Moon Sword");
    screen->close(1);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(screen->browseList()->getItemCount(), 0);
}

TEST_F(ItemDetails, TheTablesPageCallAndAnItemListsIconOpenThePopup)
{
    pages::setPageOpener(&gamePageOpener());
    pages::openPage("CItemdetailinfoUI::showItem", {}, {&ring}, {&sword, &ring});
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->shownItem(), &ring);
    EXPECT_EQ(screen->browseList()->getItemCount(), 2);
    // A call the game's opener cannot handle would land in the recorder, so an empty record means
    // it was handled.
    EXPECT_TRUE(pages::recordingOpener().calls().empty());
    // Closed here so that the visibility checked further down can come only from the icon click.
    screen->close(0);

    CItemdetailinfoUI::installItemListOpener();
    ASSERT_TRUE(CItemListVertical::detailsOpener);
    cocos2d::Node* icon = cocos2d::Node::create();
    // The click finds its item through the icon's user data; the list itself is given no items.
    icon->setUserData(&sword);
    CItemListVertical* list = CItemListVertical::create(0, 0, 400, 300, nullptr, nullptr);
    ASSERT_NE(list, nullptr);
    list->onIconClicked(icon);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->shownItem(), &sword);
    // Coming from an icon, the clicked item alone makes up the browse list.
    EXPECT_EQ(screen->browseList()->getItemCount(), 1);
    screen->close(1);
}

} // namespace
