/*
 * Tests what a single item instance answers: its name, slot, horse values, effect texts, picture
 * and set, and what survives saving and loading. Instances are built from a definition, from a
 * template filled in by the test, or from save text, since several answers depend on where the
 * item came from. The last test drives numbers at the ends of an int through the readers and then
 * through the sums over a general's slots. Tests that touch shared state, such as the stage name
 * or a pooled general, set it back before they end.
 */
#include "test_item_fixture.h"

#include "platform/FileIO.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace itemtest {
namespace {

using ItemInstance = ItemWorld;

constexpr int kTallyTable = 5, kPearlTable = 7; // the stage's "hufu1" and "mingzhu1" lists

// Copies the name out of the local buffer, which is gone after the return.
std::string nameOf(const CGameItem& item)
{
    char buffer[256];
    return item.getName(buffer, sizeof buffer);
}

TEST_F(ItemInstance, NamesFromPrefixStageListsOrOwnText)
{
    // The place in a list is the name id less the list's first id: 15531 is entry 1 and 15544
    // entry 14 of a list that begins at 15530, and 15775 is entry 0 of the other.
    language()->stageNameTable(kTallyTable)[1] = "^77005";
    language()->stageNameTable(kTallyTable)[14] = "Stage Tally";
    language()->stageNameTable(kPearlTable)[0] = "";
    struct Case {
        // frontid is the text id of the prefix; 0 means none.
        int definition, frontid;
        std::string expected;
    };
    const Case cases[] = {
        {40, 3, text(3) + " " + text(15531)}, // a prefix wins over the stage list
        {40, 0, text(77005)},                 // entry 1 of the list, resolved as a key
        {41, 0, "Stage Tally"},               // 15,544: the list's last entry
        {42, 0, text(15545)},                 // 15,545: its own text
        {43, 0, text(15775)},                 // an empty stage entry falls back to the text
        {44, 0, ""},                          // no name id and no own name
        {1, 0, text(77001)},
    };
    for (const Case& c : cases) {
        CGameItem item(*definitions()->findItem(c.definition));
        item.frontid = c.frontid;
        EXPECT_EQ(nameOf(item), c.expected) << c.definition;
    }
    char buffer[64];
    EXPECT_EQ(std::string(itemNameById(3, 40, buffer, sizeof buffer)), text(3) + " " + text(15531));
    // Lookup by id does not ask the stage's list: getName gives item 40 the stage's entry above,
    // while here its own text 15531 comes back.
    EXPECT_EQ(std::string(itemNameById(0, 40, buffer, sizeof buffer)), text(15531));

    TItemTemplate custom;
    custom.id = 999;
    custom.namestr = "Keepsake of a long name that does not fit";
    CGameItem keepsake(custom);
    EXPECT_EQ(nameOf(keepsake), custom.namestr);
    // Nine bytes hold the eight letters of "Keepsake" and the terminating zero.
    char small[9];
    EXPECT_STREQ(keepsake.getName(small, sizeof small), "Keepsake"); // cut, never overrun
}

TEST_F(ItemInstance, SlotsClassesAndTypes)
{
    struct Case {
        int type, slot;
    };
    // The types sit at the edges of their runs, where a wrong bound shows: 5 and 16 both give slot
    // 0, while 4 just before gives 2 and 17 just after gives 1. Types that fit no slot give 7.
    const Case cases[] = {{0, 7},  {1, 2},  {4, 2},  {5, 0},  {16, 0}, {17, 1}, {18, 1}, {19, 3}, {20, 4},
                          {27, 4}, {28, 7}, {33, 7}, {34, 5}, {35, 5}, {36, 7}, {37, 7}, {38, 5}, {39, 5},
                          {40, 7}, {42, 7}, {43, 5}, {44, 7}, {53, 7}, {54, 4}, {55, 4}, {56, 7}, {60, 7}};
    for (const Case& c : cases) {
        TItemTemplate custom;
        custom.type = c.type;
        CGameItem item(custom);
        EXPECT_EQ(item.getEquipSlot(), c.slot) << c.type;
    }
    TItemTemplate custom;
    custom.type = 43;
    CGameItem tempered(custom);
    // The same type 43 gave slot 5 in the list above; with general 8 named on the item it gives 3,
    // so type alone does not decide the slot.
    tempered.liliangeneral = 8;
    EXPECT_EQ(tempered.getEquipSlot(), 3);
    // Type 60 and class 20 lie beyond what is accepted and read as 0, while class 14 below is
    // kept.
    custom.type = 60;
    custom.itemClass = 20;
    CGameItem odd(custom);
    EXPECT_EQ(odd.getType(), 0);
    EXPECT_EQ(odd.getClass(), 0);
    custom.itemClass = 14;
    EXPECT_EQ(CGameItem(custom).getClass(), 14);

    CGameItem blade(*definitions()->findItem(5));
    EXPECT_EQ(blade.getType(), 7); // the first row of id 5
    EXPECT_EQ(blade.getEquipSlot(), 0);
    char path[64];
    EXPECT_STREQ(blade.getSlotFramePath(path, sizeof path), "elements/a1/public_44_1.png");
    EXPECT_STREQ(itemFramePath(7), "elements/a1/public_44_6.png");
    // Slot numbers with no slot behind them still get a path, as -1 does on the next line.
    EXPECT_STREQ(emptySlotIconPath(4), "itemicon/999.jpg");
    EXPECT_STREQ(emptySlotIconPath(-1), "itemicon/1000.jpg");
}

TEST_F(ItemInstance, HorseValues)
{
    CGameItem* horse = items()->findItem(30); // level 5, rows 4, -3 and 2
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->getHorseType(), 1);
    // The index counts from 1 and the kind from 0, so index 2 is the one that belongs to kind 1.
    EXPECT_EQ(horse->getHorseValue(2), 10); // its own kind: the base, not stored
    EXPECT_EQ(horse->getHorseValue(1), 9);
    EXPECT_EQ(horse->getHorseValue(3), 9);
    // Index 1 was worked out and stored in place 0; index 2 was answered without storing, so place
    // 1 is still 0.
    EXPECT_EQ(horse->horsevalue[0], 9);
    EXPECT_EQ(horse->horsevalue[1], 0);
    EXPECT_EQ(horse->getHorseValue(7), 9); // any other index counts as 1

    CGameItem* fixed = items()->findItem(32);
    // The HorseValue columns of item 32 are returned as they stand, without any calculation.
    EXPECT_EQ(fixed->getHorseValue(1), 70);
    EXPECT_EQ(fixed->getHorseValue(3), 90);

    // A made horse works from its own values; its reduction is a draw of the game's generator.
    put({100100});
    CGameItem* foal = items()->findItem(100100);
    foal->level = 12;
    foal->horsetype = 1;
    foal->ability[4] = 20, foal->ability[5] = 10, foal->ability[6] = 5;
    // The generator is seeded twice with the same number: the first draw tells the test what
    // getHorseValue will draw after the second. No other draw may come between the second seeding
    // and the call.
    seedRandom(5);
    int reduction = randomBelow(4);
    seedRandom(5);
    // The base is the sum of the three amounts, 20 + 10 + 5 = 35. Another kind loses the draw plus
    // one, and the foal's own kind, index 2, keeps all 35.
    EXPECT_EQ(foal->getHorseValue(1), 35 - reduction - 1);
    EXPECT_EQ(foal->getHorseValue(2), 35);

    struct Kind {
        int stored, normalised;
    };
    // Stored kinds outside 0 to 2 are folded back on reading: 3 counts as 2 and 4 as 0.
    for (Kind k : {Kind{3, 2}, Kind{4, 0}, Kind{2, 2}}) {
        CGameItem made;
        made.id = 100200;
        made.horsetype = k.stored;
        EXPECT_EQ(made.getHorseType(), k.normalised) << k.stored;
    }
}

TEST_F(ItemInstance, EffectTexts)
{
    char buffer[128], expected[128];
    // Effect ids that have no text, 0 and 225 here, give dashes instead of an empty string.
    EXPECT_STREQ(effectText(0, 3, buffer, sizeof buffer), "---");
    EXPECT_STREQ(effectText(225, 3, buffer, sizeof buffer), "---");
    // The value is shown in three ways: 108 appends it to the text, 1 leaves it out, and 30 puts
    // it into the %d of its own text.
    EXPECT_EQ(std::string(effectText(108, 5, buffer, sizeof buffer)), text(6077) + " + 5");
    EXPECT_EQ(std::string(effectText(1, 9, buffer, sizeof buffer)), text(1561));
    formatText(expected, sizeof expected, text(17917).c_str(), 7);
    EXPECT_STREQ(effectText(30, 7, buffer, sizeof buffer), expected);

    CGameItem spear(*definitions()->findItem(1));
    EXPECT_EQ(std::string(spear.getEffectText(0, buffer, sizeof buffer)), text(1561));
    // An item has rows 0 to 3. Asking for row 4 must leave the caller's buffer as it was, which
    // the marker word proves.
    std::strcpy(buffer, "kept");
    EXPECT_STREQ(spear.getEffectText(4, buffer, sizeof buffer), "kept");
    EXPECT_TRUE(spear.hasEffectKind(1));
    EXPECT_FALSE(spear.hasEffectKind(2));
}

TEST_F(ItemInstance, PicturePaths)
{
    char path[512];
    EXPECT_STREQ(CGameItem(*definitions()->findItem(1)).getIconPath(path, sizeof path), "itemicon/11.jpg");
    // Icon 5003 is looked up in a folder named after the stage in play, below the writable path,
    // so the stage needs a name for this check.
    stageInPlay().name = "varkelm_first";
    EXPECT_EQ(std::string(CGameItem(*definitions()->findItem(45)).getIconPath(path, sizeof path)),
              writablePath() + "varkelm_first/itemicon/5003.jpg");
    // The stage in play is shared, and a name left there would change the paths of later tests.
    stageInPlay().name.clear();
    TItemTemplate custom;
    custom.id = 999;
    custom.icon = 8001;
    // For this template item 8001 is replaced by picture 0, while 77 below is used as it is.
    EXPECT_STREQ(CGameItem(custom).getIconPath(path, sizeof path), "itemicon/0.jpg");
    custom.icon = 77;
    EXPECT_STREQ(CGameItem(custom).getIconPath(path, sizeof path), "itemicon/77.jpg");
    // Has the same icon 77 but neither a template nor a definition 999 behind it, so its number is
    // not used and picture 0 is shown.
    CGameItem orphan;
    orphan.modeid = 999;
    orphan.icon = 77;
    EXPECT_STREQ(orphan.getIconPath(path, sizeof path), "itemicon/0.jpg");
}

TEST_F(ItemInstance, TemperedItemsFindTheirSetThroughTheGeneralsSkill)
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    CGeneral* general = generals->getPooledGeneral(5);
    ASSERT_NE(general, nullptr);
    // The slot's occupant and, below, the general's skill are kept to be restored: both managers'
    // data outlive this test.
    CGeneral* inSlot = generals->getSlots()[5];
    generals->getSlots()[5] = general; // in play
    int old = general->specialskill;
    CGameItem made;
    made.modeid = 999;
    made.liliangeneral = 5;
    // The way to the set goes from the item's liliangeneral to general 5, from his special skill
    // to the skill map, and from there to set 1.
    general->specialskill = 150;
    EXPECT_EQ(made.getSetId(), 1); // two sets name skill 150: the first wins
    ASSERT_NE(made.getItemSet(), nullptr);
    EXPECT_EQ(made.getItemSet()->effectValue[0], 10);
    // No set names skill 146, so the item has none.
    general->specialskill = 146;
    EXPECT_EQ(made.getSetId(), 0);
    general->specialskill = old;
    generals->getSlots()[5] = inSlot;
    // An ordinary item needs no general: its set comes from the TaoZhuang column of its
    // definition.
    EXPECT_EQ(CGameItem(*definitions()->findItem(2)).getSetId(), 1);
}

CXMLNode firstItem(const CXMLDocment& doc)
{
    return doc.rootElement().firstChild("gameitem");
}

TEST_F(ItemInstance, LongFormKeepsEveryOwnTextWhole)
{
    TItemTemplate custom;
    custom.id = 999;
    // Quotes, ampersand, angle brackets and a line break all have a meaning in XML or may be
    // altered by a reader, so they show whether the text is encoded properly.
    custom.namestr = "The \"Ember\" Charm & <Band>\nof Quell";
    // The length would overrun a modest fixed buffer, and the quote at the very end would be the
    // first thing lost if the text were cut.
    custom.descstr = std::string(3000, 'x') + "\"";
    custom.type = 43;
    custom.icon = 8002;
    custom.level = 4;
    custom.abilityId[0] = 3;
    custom.abilityValue[0] = 9;
    CGameItem item(custom);
    item.liliancount = 2, item.uitype = 3, item.liliantasktype = 4, item.liliangeneral = 5;
    CTextBuffer out;
    // The test writes the enclosing element itself, as saveNewItem adds only the item; firstItem
    // then looks below that root.
    out.appendText("<newgameiteminfo>\n");
    item.saveNewItem(out);
    out.appendText("</newgameiteminfo>\n");
    std::string text(out.data(), out.size());
    CXMLDocment doc(text.c_str());
    ASSERT_TRUE(doc.loaded()) << text.substr(0, 300);
    CGameItem back;
    back.loadNewItem(firstItem(doc));
    EXPECT_EQ(back.namestr, custom.namestr);
    EXPECT_EQ(back.descstr, custom.descstr);
    EXPECT_EQ(back.isnew, 1);
    EXPECT_EQ(back.etype, 43);
    EXPECT_EQ(back.icon, 8002);
    EXPECT_EQ(back.level, 4);
    EXPECT_EQ(back.ability[0], 3);
    // Ids take places 0 to 3 of the array and their amounts places 4 to 7, so the amount of row 0
    // is found at 4.
    EXPECT_EQ(back.ability[4], 9);
    EXPECT_EQ(back.liliancount, 2);
    EXPECT_EQ(back.liliangeneral, 5);
}

TEST_F(ItemInstance, ShortFormReadsWhatItFinds)
{
    CGameItem item(*definitions()->findItem(1));
    item.unique = 7;
    item.equiplevel = 2;
    item.horsetype = 2;
    CTextBuffer out;
    item.saveItem(out);
    std::string line(out.data(), out.size());
    // The instance holds 7 here, but the line carries 1, the value in the definition.
    EXPECT_NE(line.find("unique=\"1\""), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this pins the opening of
    // the line exactly, with its three spaces and no blank between the attributes.
    EXPECT_EQ(line.rfind("   <gameitem id=\"1\"frontid=\"0\"modeid=\"1\"", 0), 0u);
    CXMLDocment saved(line.c_str());
    CGameItem back;
    back.loadItem(saved.rootElement());
    EXPECT_EQ(back.equiplevel, 2);
    EXPECT_EQ(back.horsetype, 2);
    EXPECT_EQ(back.ability[4], 6);
    EXPECT_EQ(back.effect[0], 1);

    struct Case {
        const char* xml;
        int equiplevel, horsetype, effect0, effect3, skill0;
    };
    // The target starts with equiplevel 2 and horsetype 1. Left-out attributes keep these, while a
    // horsetype of 4 or -1 becomes 0. In the lists, missing places and the unreadable "x" give 0,
    // a number too large stops at the int's maximum, and a missing skill list leaves -1.
    const Case cases[] = {
        {R"(<gameitem id="5" horsetype="4"><effect>1,2,3</effect></gameitem>)", 2, 0, 1, 0, -1},
        {R"(<gameitem id="5" equiplevel="3"><effect>x,2</effect><skill>4</skill></gameitem>)", 3, 1, 0, 0, 4},
        {R"(<gameitem id="5" horsetype="-1"><effect>99999999999,5,6,7,8</effect></gameitem>)", 2, 0, 2147483647, 7, -1},
    };
    for (const Case& c : cases) {
        CGameItem target;
        target.equiplevel = 2;
        target.horsetype = 1;
        CXMLDocment doc(c.xml);
        target.loadItem(doc.rootElement());
        EXPECT_EQ(target.equiplevel, c.equiplevel) << c.xml;
        EXPECT_EQ(target.horsetype, c.horsetype) << c.xml;
        EXPECT_EQ(target.effect[0], c.effect0) << c.xml;
        EXPECT_EQ(target.effect[3], c.effect3) << c.xml;
        EXPECT_EQ(target.skill[0], c.skill0) << c.xml;
        EXPECT_EQ(target.level, 0) << c.xml; // a missing attribute reads as 0
    }
}

// An item's level, stars, effect values and ability amounts at an int's ends are read within their limits by
// every reader (the item table, a stage, the save's two forms), and what sums them over a general's six slots
// (his abilities' bonus, an effect, his prestige) stays far inside an int.
TEST_F(ItemInstance, NumbersAtAnIntsEndsAreReadWithinTheirLimitsAndTheirSumsStayWhole)
{
    constexpr int kMaxValue = CGameItem::kMaxValue;
    ASSERT_TRUE(definitions()->loadItemsFromText(R"({"items": [
        {"ID": 7, "Type": 5, "Level": 2147483647, "Effect": 108, "EffectParam": 2147483647, "Ability": 4,
         "AbilityValue": 2147483647, "HorseValue1": 2147483647, "Cost": 2147483647, "Price": -2147483648},
        {"ID": 8, "Type": 5, "Level": -2147483648, "EffectParam": -2147483648, "AbilityValue": -2147483648}]})",
                                                 kSets, kCpEquip));
    const CItem* top = definitions()->findItem(7);
    const CItem* bottom = definitions()->findItem(8);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(top->level, CGameItem::kMaxLevel);
    EXPECT_EQ(top->effectValue[0], kMaxValue);
    EXPECT_EQ(top->abilityValue[0], kMaxValue);
    EXPECT_EQ(top->horseValue[0], kMaxValue);
    EXPECT_EQ(top->cost, CGameItem::kMaxPrice);
    // The low ends differ: price and level stop at -1, while effect and ability amounts may go
    // down to -kMaxValue.
    EXPECT_EQ(top->price, -1);
    EXPECT_EQ(bottom->level, -1);
    EXPECT_EQ(bottom->effectValue[0], -kMaxValue);
    EXPECT_EQ(bottom->abilityValue[0], -kMaxValue);

    CXMLDocment stage(R"(<Item a0="110005" a4="5" a6="2147483647" a7="4" a8="2147483647" a15="108"
                          a16="-2147483648" a21="2147483647"/>)");
    CItem staged;
    // Reads the element straight into a definition, without the manager, so the reader's own
    // limits are what is tested.
    staged.readStageItem(stage.rootElement());
    EXPECT_EQ(staged.level, CGameItem::kMaxLevel);
    EXPECT_EQ(staged.abilityValue[0], kMaxValue);
    EXPECT_EQ(staged.effectValue[0], -kMaxValue);
    EXPECT_EQ(staged.cost, CGameItem::kMaxPrice);

    // The same numbers in the short and the long form. The fifth number in a list is the amount of
    // the first row, and that is the one set to the maximum.
    const char* saves[] = {
        R"(<gameitem id="5" level="2147483647" equiplevel="2147483647"><effect>108,0,0,0,2147483647,0,0,0</effect>)"
        R"(<ability>4,-1,-1,-1,2147483647,0,0,0</ability></gameitem>)",
        R"(<gameitem id="5" isnew="1" etype="5" level="2147483647"><effect>108,0,0,0,2147483647,0,0,0</effect>)"
        R"(<ability>4,-1,-1,-1,2147483647,0,0,0</ability></gameitem>)",
    };
    for (const char* text : saves) {
        SCOPED_TRACE(text);
        CXMLDocment doc(text);
        CGameItem held;
        // Only the long form has the isnew attribute, so it tells which loader the text is meant
        // for.
        if (std::strstr(text, "isnew"))
            held.loadNewItem(doc.rootElement());
        else
            held.loadItem(doc.rootElement());
        EXPECT_EQ(held.level, CGameItem::kMaxLevel);
        // An upper bound and not an exact value, because the long text gives no equiplevel.
        EXPECT_LE(held.equiplevel, CGameItem::kMaxStars);
        EXPECT_EQ(held.effect[CGameItem::kRows], kMaxValue);
        EXPECT_EQ(held.ability[CGameItem::kRows], kMaxValue);
        // A product or sum that overflowed would most likely turn negative here.
        EXPECT_GT(held.getLevelValue(), 0);
    }
    CXMLDocment low(R"(<gameitem id="5" level="-2147483648" equiplevel="-2147483648">)"
                    R"(<effect>108,0,0,0,-2147483648,0,0,0</effect><ability>4,-1,-1,-1,-2147483648,0,0,0</ability>)"
                    R"(</gameitem>)");
    CGameItem least;
    least.loadItem(low.rootElement());
    EXPECT_EQ(least.level, -1);
    // Stars stop at 0, not at -1 as the level does.
    EXPECT_EQ(least.equiplevel, 0);
    EXPECT_EQ(least.effect[CGameItem::kRows], -kMaxValue);
    EXPECT_EQ(least.ability[CGameItem::kRows], -kMaxValue);

    // Six pieces at the top on one general: the sums of their values.
    CGeneral* wearer = CGeneralManager::getInstance()->getPooledGeneral(3021);
    ASSERT_NE(wearer, nullptr);
    wearer->prestige = CGeneral::kFameLimit;
    // The vector owns the pieces; the general's slots only point at them.
    std::vector<std::unique_ptr<CGameItem>> pieces;
    for (int slot = 0; slot < CGeneral::kEquipSlots; ++slot) {
        pieces.push_back(std::make_unique<CGameItem>(*top));
        pieces.back()->equiplevel = CGameItem::kMaxStars;
        wearer->item[slot] = pieces.back().get();
    }
    // Six equal pieces must add up to exactly that many times one piece, which fails if the total
    // is cut or wraps round.
    EXPECT_EQ(wearer->getEquipmentAbilityBonus(4), CGeneral::kEquipSlots * pieces.front()->getAbilityBonus(0));
    EXPECT_EQ(wearer->getEquipmentEffect(108), static_cast<float>(CGeneral::kEquipSlots * kMaxValue));
    // His own prestige is already at its limit, and the equipment's share is added on top without
    // being cut back to it.
    EXPECT_EQ(wearer->getTotalPrestige(), CGeneral::kFameLimit + CGeneral::kEquipSlots * kMaxValue);
    EXPECT_GE(wearer->getAbility(4), 0);
    // The pooled general outlives this test, so his slots are emptied before the pieces are
    // destroyed with the vector.
    for (CGameItem*& slot : wearer->item)
        slot = nullptr;
}

} // namespace
} // namespace itemtest
