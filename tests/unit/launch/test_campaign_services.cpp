// The game as main starts it and the headless campaign as varkelm-autoplay starts it hold the same real
// services in every seam; they differ only where the window shows a screen and the headless run answers
// quietly. The seams that still hold a stand-in are the ones the README lists.
#include "SectionFixture.h"
#include "../story/AchievementFixture.h"

#include "ai/CampAiAnswers.h"
#include "ai/CampAttackPower.h"
#include "ai/CampExpedition.h"
#include "ai/CampFightDay.h"
#include "autoplay/HeadlessCampaign.h"
#include "bigmap/BigMapMenuCalls.h"
#include "bigmap/BigMapPopmenuLink.h"
#include "city/MilitaryLinks.h"
#include "common/IllustrationManager.h"
#include "common/InputDialogs.h"
#include "platform/FileIO.h"
#include "game/AffairsServices.h"
#include "game/CFightWorkServices.h"
#include "game/DayEvents.h"
#include "game/RulerQuestions.h"
#include "game/TurnServices.h"
#include "game/works/AwayServices.h"
#include "general/CGameItemManager.h"
#include "general/WorkRules.h"
#include "common/ElementColumns.h"
#include "gui/pages/TabFrameMenus.h"
#include "launch/AppDelegate.h"
#include "launch/CampaignServices.h"
#include "map/IBattleMenuScreens.h"
#include "map/IBattleRoundParts.h"
#include "map/IBattleRounds.h"
#include "map/IBattleUnitAi.h"
#include "map/mapsprite/UnitWorld.h"
#include "platform/CCFileCalls.h"
#include "launch/StartupTables.h"
#include "platform/Platform.h"
#include "vm/SystemCalls.h"
#include "world/WorldNotices.h"

#include "base/CCDirector.h"
#include "platform/CCGLViewHeadless.h"

#include <functional>
#include <map>
#include <string>

namespace {

// What a seam must hold once the campaign has started.
enum class Holds {
    Real,    // the campaign's own service, not the default
    BuiltIn, // the default is the real service
    Quiet,   // the quiet default: no window to show a screen in
    StandIn, // still the default stand-in: its subsystem is not built (listed in the README)
};

// A marker for seams whose holder is a function object: whether one is installed.
const int kInstalledHook = 0;

template <class Hook> const void* hookState(Hook (*set)(Hook))
{
    Hook current = set(Hook{});
    const bool installed = static_cast<bool>(current);
    set(std::move(current));
    return installed ? &kInstalledHook : nullptr;
}

const void* expeditionLauncher()
{
    const ExpeditionLauncher current = setExpeditionLauncher(nullptr);
    setExpeditionLauncher(current);
    return reinterpret_cast<const void*>(current);
}

struct Seam {
    const char* name;
    std::function<const void*()> holder;
    Holds window;
    Holds headless;
};

const Seam kSeams[] = {
    {"computer camps' affairs", [] { return static_cast<const void*>(affairsservices::ai()); }, Holds::Real,
     Holds::Real},
    {"camp AI answers", [] { return static_cast<const void*>(&campAiAnswers()); }, Holds::Real, Holds::Real},
    {"fight services", [] { return static_cast<const void*>(fightworkservices::get()); }, Holds::Real, Holds::Real},
    {"away rules", [] { return static_cast<const void*>(awayservices::rules()); }, Holds::Real, Holds::Real},
    {"achievement notes", [] { return static_cast<const void*>(CWorldNotices::achievementNotes()); }, Holds::Real,
     Holds::Real},
    {"month steps", [] { return static_cast<const void*>(turnservices::steps()); }, Holds::BuiltIn, Holds::BuiltIn},
    {"work steps", [] { return static_cast<const void*>(turnservices::works()); }, Holds::BuiltIn, Holds::BuiltIn},
    {"turn sound", [] { return static_cast<const void*>(turnservices::sound()); }, Holds::BuiltIn, Holds::Real},
    {"turn screens", [] { return static_cast<const void*>(turnservices::screens()); }, Holds::Real, Holds::Quiet},
    {"proposal box", [] { return static_cast<const void*>(&dayevents::proposalScreen()); }, Holds::Real, Holds::Quiet},
    {"away screens", [] { return static_cast<const void*>(awayservices::screens()); }, Holds::Real, Holds::Quiet},
    {"text input", [] { return static_cast<const void*>(getInputDialogRunner()); }, Holds::Real, Holds::Quiet},
    {"message box", [] { return hookState(&platform::setMessageBoxHandler); }, Holds::Real, Holds::Quiet},
    {"frame talk line", [] { return hookState(&setFrameTalkHook); }, Holds::Real, Holds::Quiet},
    {"camp AI expeditions", expeditionLauncher, Holds::Real, Holds::Real},
    // The camp module's fight exchange is the command's own answer.
    {"camp AI fight day", [] { return static_cast<const void*>(&campFightDay()); }, Holds::BuiltIn, Holds::BuiltIn},
    // The records reach the rules above them through these: an army unit's attack power, the module's formula,
    // and a work's cancel, route and load, the work types' rules.
    {"camp AI attack power", [] { return static_cast<const void*>(&campAttackPower()); }, Holds::Real, Holds::Real},
    {"work types' rules", [] { return static_cast<const void*>(workRules()); }, Holds::Real, Holds::Real},
    {"battle menu screens", [] { return static_cast<const void*>(battleMenuScreens()); }, Holds::Real, Holds::Quiet},
    {"battle rounds", [] { return static_cast<const void*>(battleRounds()); }, Holds::Real, Holds::Real},
    {"battle rounds' campaign", [] { return static_cast<const void*>(battleRoundWorld()); }, Holds::Real, Holds::Real},
    {"dispatch mission battles", [] { return static_cast<const void*>(&militaryui::missionBattles()); }, Holds::Real,
     Holds::Real},
    {"battle player's phase", [] { return static_cast<const void*>(battlePlayerPhase()); }, Holds::Real, Holds::Real},
    {"battle units' round actions", [] { return static_cast<const void*>(battleRoundParts()); }, Holds::Real,
     Holds::Real},
    {"battle units' campaign", [] { return static_cast<const void*>(battleUnitWorld()); }, Holds::Real, Holds::Real},
    // The computer side's and the appointed units' turns; a layer without one leaves them to the round parts.
    {"battle AI", [] { return static_cast<const void*>(battleUnitAi()); }, Holds::Real, Holds::Real},
    // The pictures of a work's scene; the headless run's stand-in marks each one shown at once.
    {"pictures' screen",
     [] { return static_cast<const void*>(CIllustrationManager::getInstance()->installedScreen()); }, Holds::Real,
     Holds::Quiet},
    // The month's city marks and sprites; the window's world puts the big-map screen in their place.
    {"world map calls", [] { return static_cast<const void*>(turnservices::bigMap()); }, Holds::Real, Holds::Real},
    // The big map's command menu; nobody taps the map of the headless run.
    {"big-map popup menu", [] { return static_cast<const void*>(&bigMapPopmenu()); }, Holds::Real, Holds::Quiet},
    {"big-map menu's desk calls", [] { return static_cast<const void*>(&bigMapMenuCalls()); }, Holds::Real,
     Holds::Quiet},
    // The battle screen and its loading screens; the headless run builds them on the quiet renderer.
    {"battle map", [] { return static_cast<const void*>(turnservices::battle()); }, Holds::Real, Holds::Real},
    {"battle screen", [] { return static_cast<const void*>(affairsservices::battleScreen()); }, Holds::Real,
     Holds::Real},
    // The stand-ins the README names.
    {"ruler screens", [] { return static_cast<const void*>(&rulerquestions::currentScreens()); }, Holds::StandIn,
     Holds::StandIn},
};

std::map<std::string, const void*> holders()
{
    std::map<std::string, const void*> out;
    for (const Seam& seam : kSeams)
        out[seam.name] = seam.holder();
    return out;
}

void expectSeams(const std::map<std::string, const void*>& defaults, bool window)
{
    for (const Seam& seam : kSeams) {
        const Holds wanted = window ? seam.window : seam.headless;
        const bool onDefault = seam.holder() == defaults.at(seam.name);
        const bool shouldBeDefault = wanted != Holds::Real;
        EXPECT_EQ(onDefault, shouldBeDefault) << (window ? "game: " : "headless: ") << seam.name;
    }
}

class CampaignServices : public SectionFixture {
protected:
    void SetUp() override
    {
        SectionFixture::SetUp();
        removeCampaignServices();
        defaults = holders();
    }
    void TearDown() override
    {
        removeCampaignServices();
        SectionFixture::TearDown();
    }
    std::map<std::string, const void*> defaults;
};

} // namespace

TEST_F(CampaignServices, TheGameAndTheHeadlessRunHoldTheRealServicesExceptTheListedStandIns)
{
    {
        // As main starts the game: the launch on a window of its own.
        cocos2d::Director::getInstance()->reset();
        cocos2d::Director::getInstance()->setOpenGLView(nullptr);
        AppDelegate app;
        app.setWindowOpeners([](const std::string&, int, int) -> cocos2d::GLView* { return nullptr; },
                             [](const std::string& title, const cocos2d::Rect& rect) -> cocos2d::GLView* {
                                 return cocos2d::GLViewHeadless::create(title, rect.size.width, rect.size.height);
                             });
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        expectSeams(defaults, true);
    }
    // The game's end puts every seam back.
    EXPECT_EQ(holders(), defaults);
    {
        // As varkelm-autoplay starts its run.
        autoplay::HeadlessCampaign campaign;
        EXPECT_TRUE(startupTablesLoaded());
        expectSeams(defaults, false);
    }
    EXPECT_EQ(holders(), defaults);
}

// A test that injected failing disk calls and left them in place must not reach a game: the start-up puts in
// the system's own.
TEST_F(CampaignServices, TheStartUpReadsAndWritesThroughTheSystemsOwnFileCalls)
{
    const cocos2d::FileCalls failing{[](int, void*, std::size_t) -> ssize_t { return -1; },
                                     [](int, const void*, std::size_t) -> ssize_t { return -1; },
                                     [](char*) { return -1; }};
    loadStartupTables(); // read before the failing calls go in: the tables are read once per process
    const cocos2d::FileCalls before = cocos2d::setFileCalls(failing);
    {
        autoplay::HeadlessCampaign campaign;
        EXPECT_EQ(cocos2d::fileCalls().read, cocos2d::systemFileCalls().read);
        EXPECT_EQ(cocos2d::fileCalls().write, cocos2d::systemFileCalls().write);
        EXPECT_EQ(cocos2d::fileCalls().makeTemporary, cocos2d::systemFileCalls().makeTemporary);
    }
    cocos2d::setFileCalls(before);
}

TEST_F(CampaignServices, TheAwayRulesReadTheShippedTables)
{
    autoplay::HeadlessCampaign campaign;
    // A dispatched task's companions are away as long as the task table says; the default gave 0 months.
    // The tables come with the content switch of a stage; this test reads them itself.
    TDispatchTables& tables = CGameItemManager::getInstance()->getDispatchTables();
    const TDispatchTables kept = tables;
    tables.load([](const char* path) { return readResourceText(path); });
    const auto& tasks = tables.dispatchTasks;
    ASSERT_FALSE(tasks.empty());
    for (const auto& [id, task] : tasks)
        EXPECT_EQ(awayservices::rules()->dispatchTaskDuration(id), task.duration) << "task " << id;
    EXPECT_GT(tasks.begin()->second.duration, 0);
    EXPECT_EQ(awayservices::rules()->dispatchTaskDuration(-1), 0);
    tables = kept;
    char caption[64] = "";
    awayservices::rules()->columnCaption(74, caption, sizeof caption); // a search reports an ability by it
    char expected[64] = "";
    EXPECT_STREQ(caption, getColumnCaption(74, expected, sizeof expected));
}

// The AI programs' system calls are bound when the application delegate is made (before the engine starts)
// and by the headless run, which has no delegate: numbers 10 to 120 and nothing else.
TEST_F(CampaignServices, TheGameAndTheHeadlessRunBindSystemCallsTenToOneHundredTwenty)
{
    auto expectBound = [](const char* who) {
        ASSERT_TRUE(systemCallsRegistered()) << who;
        for (int n = 0; n < kSystemCallSlots; ++n)
            EXPECT_EQ(systemCallHandler(n) != nullptr, n >= kFirstSystemCall && n <= kLastSystemCall)
                << who << ": number " << n;
    };
    releaseSystemCalls();
    {
        AppDelegate app;
        expectBound("game");
    }
    releaseSystemCalls();
    {
        autoplay::HeadlessCampaign campaign;
        expectBound("headless");
    }
    registerSystemCalls(); // the table lives for the whole run
}

// A person found by a searcher of the capital, a city the player takes and a camp he ends count through the
// campaign's hooks.
TEST_F(CampaignServices, TheWorldsHooksCountTheAchievements)
{
    autoplay::HeadlessCampaign campaign;
    AchievementState state;
    state.begin();
    CAchievementManager* m = state.manager;
    for (int id : {0, 121, 155})
        m->achievements[id].target = 5;
    awayservices::rules()->noteSearchFind(12);
    CWorldNotices::getInstance()->noteCityTaken();
    CWorldNotices::getInstance()->noteCampEnded();
    EXPECT_EQ(m->achievements[0].value, 1);
    EXPECT_EQ(m->achievements[121].value, 1);
    EXPECT_EQ(m->achievements[155].value, 1);
    state.end();
}
