// Thirty-six months of the sample world run headless with a fixed seed, as varkelm-autoplay runs them: the
// computer camps act, a march on a defended city meets the force the city sends out, the report log keeps a
// heading a month and empties its pending lines, and each month step that was planted a mark leaves it.
// Everything is read from the records as the run leaves them.
#include "BorderMarch.h"
#include "SampleCampaign.h"

#include "common/GlobalNode.h"
#include "game/CTurnBased.h"
#include "game/TurnAnnouncements.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CTroops.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/ReportLog.h"
#include "gui/reports/ReportLogPages.h"
#include "gui/widgets/RichLogLines.h"
#include "launch/GameData.h"
#include "launch/StageGame.h"
#include "launch/StartupTables.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include "BuildPaths.h"

namespace {

constexpr int kCampaignMonths = 36;
constexpr int kSeed = 7;
constexpr int kGoToCityWork = 17;
constexpr int kReinforceWork = 7;
constexpr int kIdleHappeningWork = 20;
constexpr int kMaxFrames = 1000000;
const std::set<int> kStrategyWorks = {29, 30, 34, 36}; // discord, rumour, envoy, raid

std::vector<CGeneral*> generalsInPlay()
{
    std::vector<CGeneral*> out;
    for (int id = 0; id < CGeneral::kFirstSystemId; ++id)
        if (CGeneral* g = CGeneralManager::getInstance()->getGeneral(id); g && g->isOnMap())
            out.push_back(g);
    return out;
}

class CampaignMonths : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(samplecampaign::start(campaign, kSeed, error)) << error;
    }
    void TearDown() override { samplecampaign::end(); }

    // One month frame by frame; each frame the check reads the records.
    void runMonth(const std::function<void()>& eachFrame)
    {
        CTurnBased* turn = CTurnBased::getInstance();
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            CGlobalNode::getInstance()->update(CTurnBased::kBaseSpeed);
            if (turn->update(CTurnBased::kBaseSpeed) == CTurnBased::kMonthDone)
                return;
            if (eachFrame)
                eachFrame();
        }
        FAIL() << "the month did not end";
    }

    autoplay::HeadlessCampaign campaign;
};

} // namespace

namespace {

std::string recentText(const RichLogLines& tab, int rows)
{
    std::string text;
    const auto& lines = tab.lines();
    for (int i = std::max(0, static_cast<int>(lines.size()) - rows); i < static_cast<int>(lines.size()); ++i)
        for (const RichLogRun& run : lines[static_cast<std::size_t>(i)])
            text += run.style.text;
    return text;
}

// Whether one line of the tab holds both texts.
bool hasLineWith(const RichLogLines& tab, const std::string& first, const std::string& second)
{
    for (const auto& line : tab.lines()) {
        std::string text;
        for (const RichLogRun& run : line)
            text += run.style.text;
        if (text.find(first) != std::string::npos && text.find(second) != std::string::npos)
            return true;
    }
    return false;
}

// An officer of a computer camp outside its capital, bound to no post: the heir the step sends home.
CGeneral* heirAwayFromCapital(CCamp*& camp)
{
    for (CCamp* c : CCampManager::getInstance()->getCampsInPlay()) {
        if (c->isPlayerCamp() || !c->getCapital())
            continue;
        for (CCity* city : c->getCities())
            for (CGeneral* g : city->officers)
                if (city != c->getCapital() && g != city->getSatrap() && !g->isCampLeader() && g->isIdle() &&
                    !g->holdsSubcampPost(-1) && c->getDs() != g && c->getIm() != g && c->getGov() != g) {
                    camp = c;
                    return g;
                }
    }
    return nullptr;
}

} // namespace

TEST_F(CampaignMonths, ThirtySixMonthsRunWhatIsBuilt)
{
    CCampManager* camps = CCampManager::getInstance();
    CReportLog* report = CReportLog::getInstance();
    ReportLogPages* pages = ReportLogPages::getInstance(); // the log's tabs, as the start-up installs them

    // Marks for the steps to leave.
    camps->yimingzucof[0] = 80;           // the special capitals' progress decays at the month start
    camps->counters.horses[0].modeid = 1; // a horse in breeding ages a month at the month end
    camps->counters.horses[0].time = 0;
    ASSERT_EQ(camps->unionmonth, -1); // the coalition step turns "none since the start" into "none running"
    CCamp* heirCamp = nullptr;
    CGeneral* heir = heirAwayFromCapital(heirCamp);
    ASSERT_NE(heir, nullptr);
    CCamp* other =
        camps->getCampsInPlay().front() == heirCamp ? camps->getCampsInPlay().back() : camps->getCampsInPlay().front();
    CGeneral* foreignHeir = other->getLeader();
    ASSERT_NE(foreignHeir, nullptr);
    heirCamp->inheritorder[0] = heir->getId();
    heirCamp->inheritorder[1] = foreignHeir->getId(); // not of the camp: the inherit-order check drops him
    CCity* pooled = heir->getCity();
    pooled->poolReward(5, 0); // the month start empties last month's pool
    announcements::setTwoGeneralsEvent(heir, foreignHeir);
    // A small child not yet in play: the children's step puts him in his father's city.
    CGeneral* child = CGeneralManager::getInstance()->takeFreeCreatedRecord();
    ASSERT_NE(child, nullptr);
    child->birth = campaignInPlay().year - 2;
    child->father = heirCamp->getLeader();
    ASSERT_NE(child->father, nullptr);
    child->setPersonalState(CGeneral::kChild);

    runMonth(nullptr);
    EXPECT_EQ(camps->yimingzucof[0], 75);
    EXPECT_EQ(camps->counters.horses[0].time, 1);
    EXPECT_EQ(camps->unionmonth, 0);
    EXPECT_EQ(heirCamp->inheritorder[1], 0);
    EXPECT_TRUE(heir->getWork()->getType() == kGoToCityWork || heir->getCity() == heirCamp->getCapital())
        << "the heir stays in city " << heir->getCity()->getId() << " with work " << heir->getWork()->getType();
    EXPECT_TRUE(pooled->pooledRewards.empty());
    EXPECT_EQ(announcements::queues().twoGenerals[0], nullptr);
    EXPECT_EQ(child->getCity(), child->father->getCity());
    bool planned = false;
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
        if (const CCity* city = CCityManager::getInstance()->findCity(id))
            planned = planned || !city->getPlannedWorks().empty();
    EXPECT_TRUE(planned) << "no idle officer was given a development work to plan";

    // A march of one computer camp on a defended city of another: the city sends its force out to meet it.
    CCity* home = nullptr;
    CCity* target = nullptr;
    ASSERT_TRUE(bordermarch::findBorder(home, target));
    CGeneral* marcher = bordermarch::sendMarch(home, target, 8000, 40000);
    ASSERT_NE(marcher, nullptr);
    ASSERT_NE(marcher->getWork()->getType(), CWork::kIdle);

    std::set<int> worksSeen;
    bool sallied = false;
    bool idleOfficersWent = false;
    for (int month = 1; month < kCampaignMonths; ++month) {
        runMonth([&] {
            for (CGeneral* g : generalsInPlay())
                worksSeen.insert(g->getWork()->getType());
            for (CGeneral* g : target->officers)
                sallied = sallied || g->getWork()->getType() == kReinforceWork;
        });
        // The heading names the year and the month; the tabs other than the summary hold little else.
        // A busy month adds many lines after its heading, so the heading is looked for in the whole tab (a
        // heading of another year cannot pass for it).
        const char* monthName = CLanguageManager::getInstance()->getText(140 + campaignInPlay().month);
        EXPECT_TRUE(hasLineWith(pages->tab(6), std::to_string(campaignInPlay().year), monthName))
            << "month " << month << ": " << recentText(pages->tab(6), 4);
        for (int kind = 0; kind < 7; ++kind)
            EXPECT_LT(report->pending(kind).size(), 32u) << "month " << month << " kind " << kind;
        idleOfficersWent = idleOfficersWent || worksSeen.count(kIdleHappeningWork) > 0;
    }
    EXPECT_TRUE(sallied) << "the besieged city " << target->getId() << " sent no force out";
    EXPECT_TRUE(idleOfficersWent);
    EXPECT_TRUE(worksSeen.count(34)) << "no computer camp sent an envoy";
}
