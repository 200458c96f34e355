/*
 * Follows a transport through its life: the start takes goods, soldiers and captives out of the
 * source city, the first update sends it off, and deliver() hands over a share set by a rate and
 * writes a report. Before it leaves it can be recalled or sent home with everything restored; once
 * under way it cannot. The last tests save the type data, load it into a second work and feed the
 * loader malformed elements. All of it runs on the carrier's own work, which is why tests reset
 * it.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "common/LanguageManager.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CWork.h"
#include "game/CWorkTransport.h"
#include "general/works/TransportWorkData.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <string>
#include <vector>

namespace {

// Camp 0 (the player's, cities 1 and 2) sends a transport from city 2 to its capital, city 1.
class Transport : public WorldFixture {
protected:
    // The source gets money, food and 4000 soldiers in slot 3, the slot that matches the army type
    // used by force(). The tests send less than that.
    void SetUp() override
    {
        WorldFixture::SetUp();
        source = city(2);
        target = city(1);
        carrier = officer(2);
        source->addCityMoney(5000, 0);
        source->addCityFood(5000, 0);
        source->getArmySlot(3).soldiers = 4000;
    }
    void TearDown() override
    {
        // The carrier's work is cleared while the world still stands, so the base TearDown comes
        // last.
        carrier->getWork()->reset();
        WorldFixture::TearDown();
    }

    // No army is added when both counts are zero, so force(100, 0, 0, 0) is a transport of money
    // alone.
    CTroops force(int money, int food, int soldiers, int wounded)
    {
        CTroops t;
        t.leader = carrier;
        t.money = money;
        t.food = food;
        if (soldiers > 0 || wounded > 0) {
            CArmyUnit unit;
            unit.armyType = 3;
            unit.soldiers = soldiers;
            unit.wounded = wounded;
            unit.exp = 50;
            unit.morale = 70;
            t.addArmy(unit);
        }
        return t;
    }

    CWork* startTransport(const CTroops& t, int returnHome = 0, std::vector<CGeneral*> captives = {})
    {
        CWork* work = carrier->getWork();
        CWorkTransport::start(*work, target, t, captives, returnHome);
        return work;
    }

    std::string lastReport() const
    {
        // An empty log gives an empty string, so a missing report fails the search in a test
        // instead of reading from an empty list.
        const auto& lines = CReportLog::getInstance()->lines();
        return lines.empty() ? std::string() : lines.back().text;
    }

    static std::string text(int id) { return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id)); }

    CCity* source = nullptr;
    CCity* target = nullptr;
    CGeneral* carrier = nullptr;
};

TEST_F(Transport, StartTakesTheForceOutOfTheCityAndCarriesTheCaptives)
{
    // The captive is entered on both sides, in the city's list and in his own record of the city.
    // The first day moves both, as checked below.
    CGeneral* captive = general(40);
    source->getCaptiveList().push_back(captive);
    captive->setCity(source);
    const int money = source->getMoney();
    CWork* work = startTransport(force(1000, 2000, 1000, 0), 1, {captive});
    EXPECT_EQ(work->getType(), 11);
    EXPECT_EQ(work->getClass(), 1);
    EXPECT_EQ(work->fightworktype, 2);
    // State 0 is started but not yet gone. The first update turns it to 1, and from then on
    // cancel() returns 0.
    EXPECT_EQ(work->getState(), 0);
    EXPECT_EQ(source->getMoney(), money - 1000);
    EXPECT_EQ(source->getArmySlot(3).soldiers, 3000);
    ASSERT_NE(CWorkTransport::data(*work), nullptr);
    EXPECT_EQ(CWorkTransport::data(*work)->source, source);
    EXPECT_EQ(work->getTargetCity(), target);
    EXPECT_EQ(work->prisoners, std::vector<CGeneral*>{captive});
    EXPECT_EQ(captive->getPersonalState(), CGeneral::kCaptiveInField);

    // The first day moves him and the captive into the target city on paper.
    work->update(1, 0.0f);
    EXPECT_EQ(carrier->getCity(), target);
    EXPECT_EQ(work->getState(), 1);
    EXPECT_EQ(captive->getCity(), target);
    EXPECT_TRUE(source->getCaptiveList().empty());
    EXPECT_EQ(target->getCaptiveList().back(), captive);
    EXPECT_EQ(work->cancel(), 0) << "a transport under way cannot be recalled";
}

TEST_F(Transport, CancelBeforeLeavingPutsTheForceBack)
{
    const int money = source->getMoney();
    const int food = source->getFood();
    CWork* work = startTransport(force(1000, 2000, 1000, 0));
    // A result of 1 reports that the recall worked. What start() took out, 1000 money, 2000 food
    // and 1000 soldiers, is back in the city.
    EXPECT_EQ(work->cancel(), 1);
    EXPECT_TRUE(work->isIdle());
    EXPECT_EQ(source->getMoney(), money);
    EXPECT_EQ(source->getFood(), food);
    EXPECT_EQ(source->getArmySlot(3).soldiers, 4000);
}

TEST_F(Transport, ATargetLostBeforeLeavingSendsTheForceHome)
{
    CWork* work = startTransport(force(1000, 0, 500, 0));
    // The city changes hands between the start and the first day, so the target has to be checked
    // again at departure.
    target->setCamp(camp(1));
    EXPECT_EQ(work->update(1, 0.0f), 3);
    EXPECT_TRUE(work->isIdle());
    EXPECT_EQ(carrier->getCity(), source);
    EXPECT_EQ(source->getArmySlot(3).soldiers, 4000);
    EXPECT_EQ(source->getMoney(), 5000);
}

TEST_F(Transport, ARateOfSixTenthsDeliversSixtyPercentOfGoodsEightyOfSoldiersAndAllWounded)
{
    CWork* work = startTransport(force(1000, 2000, 1000, 100));
    // The target's stocks are read after this first day, so the differences below come from the
    // delivery alone.
    work->update(1, 0.0f);
    const int money = target->getMoney();
    const int food = target->getFood();
    const int soldiers = target->getArmySlot(3).soldiers;
    const int wounded = target->getArmySlot(3).wounded;
    CWorkTransport::deliver(*work, 0.6f);
    EXPECT_EQ(target->getMoney() - money, 600);
    EXPECT_EQ(target->getFood() - food, 1200);
    // Goods follow the rate, 1000 to 600 and 2000 to 1200. Soldiers lose half as large a share at
    // this rate: 20 percent of 1000 instead of 40, so 800 arrive.
    EXPECT_EQ(target->getArmySlot(3).soldiers - soldiers, 800);
    EXPECT_EQ(target->getArmySlot(3).wounded - wounded, 100);
    const std::string report = lastReport();
    EXPECT_EQ(report.rfind("<codelist>", 0), 0u);
    EXPECT_NE(report.find("reached"), std::string::npos);
    // Twenty characters of the template are compared, because further on it holds places that the
    // report fills with names.
    EXPECT_NE(report.find(text(8482).substr(0, 20)), std::string::npos) << report;
    EXPECT_NE(report.find("money +600"), std::string::npos) << report;
    EXPECT_NE(report.find("food +1200"), std::string::npos) << report;
    EXPECT_NE(report.find("soldiers +800"), std::string::npos) << report;
}

TEST_F(Transport, TheHeadlineFollowsTheRateAndPartsAreJoinedOnlyWhereAnotherFollows)
{
    // 0.9 shares its headline with 0.95, so the band below the full rate includes 0.9 itself.
    const std::pair<float, int> headlines[] = {{1.0f, 8479}, {0.95f, 8480}, {0.9f, 8480}, {0.8f, 8481},
                                               {0.6f, 8482}, {0.4f, 8483},  {0.29f, 8484}};
    for (const auto& [rate, id] : headlines) {
        CWork* work = startTransport(force(100, 0, 0, 0));
        work->update(1, 0.0f);
        CWorkTransport::deliver(*work, rate);
        // Each headline names the same three things; only the wording tells them apart.
        char expected[1024];
        char sourceName[256], generalName[256], targetName[256];
        source->formatName(sourceName, sizeof sourceName);
        target->formatName(targetName, sizeof targetName);
        carrier->getFullName(generalName, sizeof generalName);
        // The text is itself the format and takes source, carrier and target in that order.
        std::snprintf(expected, sizeof expected, text(id).c_str(), sourceName, generalName, targetName);
        EXPECT_NE(lastReport().find(expected), std::string::npos) << rate;
        work->reset();
        // The first day moved the carrier into the target city, so he is put back for the next
        // round, which sends from the source again.
        carrier->setCity(source);
    }
    CWork* work = startTransport(force(1000, 0, 300, 0));
    work->update(1, 0.0f);
    CWorkTransport::deliver(*work, 1.0f);
    const std::string report = lastReport();
    const std::string tail = "money +1000" + text(8492).substr(0, 0);
    const auto moneyAt = report.find(text(8486).substr(0, 27));
    // The test has to stop here on a miss, because substr() throws when given npos.
    ASSERT_NE(moneyAt, std::string::npos) << report;
    EXPECT_EQ(report.find("food"), std::string::npos) << "no food part without food";
    const std::string joined = report.substr(moneyAt);
    // Text 8492 follows a part when another comes after it, and 8493 closes the last one. Here
    // money is followed by soldiers.
    EXPECT_NE(joined.find("money +1000</code>" + text(8492)), std::string::npos) << joined;
    EXPECT_NE(joined.find("soldiers +300</code>" + text(8493) + "</codelist>"), std::string::npos) << joined;
}

TEST_F(Transport, SaveAndLoadKeepTheTypeData)
{
    CWork* work = startTransport(force(1000, 2000, 1000, 0), 1);
    work->update(1, 0.0f);
    CWorkTransport::data(*work)->rob = 1;
    CTextBuffer out;
    CWorkTransport::save(*work, out);
    const std::string saved(out.data(), out.size());
    EXPECT_NE(saved.find("      <workdata beginposx=\""), std::string::npos) << saved;
    // The attributes stand next to each other without a space, and the load below has to accept
    // that form.
    EXPECT_NE(saved.find("\"originalcity=\"2\"targetcity=\"1\"return=\"1\"rob=\"1\"/>\n"), std::string::npos) << saved;
    // save() writes the inner elements alone, while load() is handed the work element around them.
    const std::string element = "<work>" + saved + "</work>";
    CXMLDocment doc(element.c_str());
    CWork copy;
    copy.init(general(41));
    copy.setType(11);
    ASSERT_TRUE(CWorkTransport::load(copy, doc.firstElement("work")));
    const TTransportData* d = CWorkTransport::data(copy);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->source, source);
    EXPECT_EQ(d->target, target);
    EXPECT_EQ(d->returnHome, 1);
    EXPECT_EQ(d->rob, 1);
    EXPECT_EQ(d->beginposx, CWorkTransport::data(*work)->beginposx);
    copy.reset();
}

TEST_F(Transport, MalformedWorkDataIsRefusedWithoutACrash)
{
    // The rows are no data at all, an unknown city number, ids that are negative or not numbers,
    // and a target of 1 with huge tile coordinates.
    const char* cases[] = {
        "<work/>",
        R"(<work><workdata targetcity="999"/></work>)",
        R"(<work><workdata targetcity="-4" originalcity="abc"/></work>)",
        R"(<work><workdata targetcity="1"/><transportwork><tile x="-99999" y="999999999"/></transportwork></work>)",
    };
    for (const char* c : cases) {
        CXMLDocment doc(c);
        CWork copy;
        copy.init(general(42));
        copy.setType(11);
        const bool ok = CWorkTransport::load(copy, doc.firstElement("work"));
        const TTransportData* d = CWorkTransport::data(copy);
        ASSERT_NE(d, nullptr) << c;
        // load() reports success exactly when a target was found, and the type data exists even
        // after a refusal. Which rows succeed is left open.
        EXPECT_EQ(ok, d->target != nullptr) << c;
        copy.reset();
    }
}

} // namespace
