#include "HeadlessCampaign.h"
#include "BattleMapAffairs.h"

#include "battlefield/CBattleFieldManager.h"
#include "gui/framework/CPublicLayer.h"

#include "bigmap/CWorldUI_0.h"
#include "bigmap/WorldClock.h"
#include "game/CampaignSaveSource.h"
#include "common/SaveGame.h"
#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "common/LanguageManager.h"
#include "game/BattleReportList.h"
#include "game/CCampTurnController.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "game/TurnServices.h"
#include "launch/CampaignServices.h"
#include "launch/SaveRestore.h"
#include "launch/StageGame.h"
#include "common/StagePaths.h"
#include "launch/StartupTables.h"
#include "map/CCorps.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/FieldLayoutDeployment.h"
#include "platform/CPlatformSdk.h"
#include "platform/Platform.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "base/CCAutoreleasePool.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "platform/CCFileCalls.h"
#include "platform/CCFileUtils.h"

#include <algorithm>
#include <chrono>
#include "renderer/CCPictureSizes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include "BuildPaths.h"

namespace autoplay {

namespace {

namespace fs = std::filesystem;

// Saves larger than this are refused before they are read.
constexpr std::uintmax_t kMaxSaveBytes = 256u * 1024 * 1024;
// The campaign's clock on the engine's scheduler: the world screen runs it in the game; the headless run
// draws no world screen, so it reads neither the screen's file nor the map's pictures.
constexpr const char* kClockKey = "headlessWorldClock";
// A month that takes more frames than this is stuck.
constexpr int kMaxFramesPerMonth = 1000000;
constexpr int kMaxMonths = 100000;
// The rounds a battle on the battle map may last before the headless player leaves it: a guard against a
// battle that never ends, not a limit a battle meets. A round is a day, and two units of a few thousand
// soldiers each wear each other down over two to four months of them; a year of rounds (the length of the
// battle's weather plan) is far past any battle that is going anywhere.
constexpr int kRoundsBeforeLeaving = 360;

// The clock every run reads: the new game's seed and the save header's time never vary between runs.
platform::LocalTime fixedLocalTime()
{
    platform::LocalTime time;
    time.year = 2000;
    time.month = 1;
    time.day = 1;
    return time;
}

class RunPlatform final : public CPlatformSdk {
public:
    std::string writable;
    std::string getWritablePath() const override { return writable; }
};

class FixedTimeSource final : public CCampaignSaveSource {
public:
    TSaveTime localTime() const override { return TSaveTime{0, 1, 1, 0, 0, 0}; }
};

RunPlatform s_platform;

// What the readers log while a stage or a save is read: a refused one is told with their reasons (the file,
// the line and what is wrong there), not only its code. The lines still go where they went before.
class ReadReasons {
public:
    ReadReasons()
    {
        m_previous = cocos2d::setLogSink([this](const std::string& line) {
            m_lines.push_back(line);
            if (m_previous)
                m_previous(line);
        });
    }
    ~ReadReasons() { cocos2d::setLogSink(m_previous); }
    ReadReasons(const ReadReasons&) = delete;
    ReadReasons& operator=(const ReadReasons&) = delete;

    // The last few lines, each on a line of its own after ": ".
    std::string told() const
    {
        constexpr std::size_t kShown = 4;
        std::string text;
        for (std::size_t i = m_lines.size() > kShown ? m_lines.size() - kShown : 0; i < m_lines.size(); ++i)
            text += "\n  " + m_lines[i];
        return text.empty() ? std::string() : ":" + text;
    }

private:
    cocos2d::LogSink m_previous;
    std::vector<std::string> m_lines;
};

// The run's own folder under the game's writable folder: what a campaign writes beside its saves (the
// achievements, the play time) stays the run's, out of the player's files and of the system's shared temporary
// folder. Empty when the writable folder cannot be used.
std::string ownWritableFolder()
{
    auto* files = cocos2d::FileUtils::getInstance();
    const std::string base = files->getWritablePath();
    if (base.empty() || !files->isWritablePathAvailable())
        return std::string();
    const std::string folder = base + "autoplay/";
    return files->createDirectory(folder) ? folder : std::string();
}
CPlatformSdk* s_previousPlatform = nullptr;
bool s_previousSizedOnly = false;

bool parseNumber(const char* text, long long low, long long high, long long& value)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

std::string folderWithSeparator(const fs::path& folder)
{
    std::string text = folder.string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

} // namespace

bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error)
{
    bool monthsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--debug-output")
            continue; // the program itself switches the debugger output on
        if (flag == "--battle-map") {
            options.battleMap = true;
            continue;
        }
        if (flag == "--peak-memory") {
            options.peakMemory = true;
            continue;
        }
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (flag != "--stage" && flag != "--save" && flag != "--months" && flag != "--seed" && flag != "--out") {
            error = "unknown argument \"" + flag + "\"";
            return false;
        }
        if (!value) {
            error = flag + " needs a value";
            return false;
        }
        ++i;
        long long number = 0;
        if (flag == "--stage") {
            options.stageFolder = value;
        } else if (flag == "--save") {
            options.saveFile = value;
        } else if (flag == "--out") {
            options.outFile = value;
        } else if (flag == "--months") {
            if (!parseNumber(value, 0, kMaxMonths, number)) {
                error = "--months takes a whole number from 0 to " + std::to_string(kMaxMonths);
                return false;
            }
            options.months = static_cast<int>(number);
            monthsGiven = true;
        } else {
            if (!parseNumber(value, 0, 0xFFFFFFFFll, number)) {
                error = "--seed takes a whole number from 0 to 4294967295";
                return false;
            }
            options.seed = static_cast<std::uint32_t>(number);
            options.seedGiven = true;
        }
    }
    if (options.stageFolder.empty() == options.saveFile.empty()) {
        error = "give exactly one of --stage FOLDER and --save FILE";
        return false;
    }
    if (!monthsGiven) {
        error = "--months N is required";
        return false;
    }
    return true;
}

std::string describe(const BattleReport& report)
{
    char line[256];
    std::snprintf(line, sizeof line, "%d-%02d battle: camp %d (%d units) against camp %d (%d units), attacker camp %d, "
                  "%d rounds, ",
                  report.year, report.month, report.camps[0], report.units[0], report.camps[1], report.units[1],
                  report.attackerCamp, report.rounds);
    std::string text = line;
    if (report.left)
        text += "left to the automatic fight, ";
    text += report.winnerCamp ? "won by camp " + std::to_string(report.winnerCamp) : std::string("undecided");
    return text;
}

std::string describe(const MonthReport& report)
{
    // Appended as text, not through a string stream, whose set-up every month cost more than the line.
    char part[32];
    std::snprintf(part, sizeof part, "%d-%02d", report.year, report.month);
    std::string line = part;
    line += " camps ";
    line += std::to_string(report.camps.size());
    for (const auto& [id, cities] : report.camps) {
        line += " [";
        line += std::to_string(id);
        line += ':';
        for (int city : cities) {
            line += ' ';
            line += std::to_string(city);
        }
        line += ']';
    }
    std::snprintf(part, sizeof part, " %.3f ms", report.milliseconds);
    line += part;
    return line;
}

HeadlessCampaign::HeadlessCampaign()
{
    setLanguageCode("en");
    s_platform.writable = ownWritableFolder();
    s_previousPlatform = CPlatformSdk::setInstance(&s_platform);
    // Nothing is drawn: the battle map and the screens get their pictures' sizes, not their pixels.
    s_previousSizedOnly = cocos2d::picturesSizedOnly();
    cocos2d::setPicturesSizedOnly(true);
    // Nor is anything heard: a battle's sounds are timed by their files' lengths, without opening the sound
    // device (whose driver's set-up alone took a megabyte and a half). A driver the caller names is kept.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The same tables and services as the game's; only the screens and the sound stay quiet.
    loadStartupTables();
    turnservices::resetAll();
    installCampaignServices(CampaignFront::Headless);
}

HeadlessCampaign::~HeadlessCampaign()
{
    cocos2d::Director::getInstance()->getScheduler()->unschedule(kClockKey, this);
    if (m_enteredScreens)
        CPublicLayer::getInstance()->onExit();
    CWorldUI_0::destroyInstance();
    removeCampaignServices();
    CPlatformSdk::setInstance(s_previousPlatform);
    cocos2d::setPicturesSizedOnly(s_previousSizedOnly);
}

bool HeadlessCampaign::start(const Options& options, std::string& error)
{
    // As the game's start-up does: a platform that does not start ends the run.
    if (s_platform.initPlatform() != 0) {
        error = "the platform did not start";
        return false;
    }
    if (s_platform.writable.empty()) {
        error = "the folder for the run's own files cannot be used: " +
                cocos2d::FileUtils::getInstance()->getWritablePathError();
        return false;
    }
    m_seed = options.seed;
    m_battleMap = options.battleMap;
    // A stage's start already draws (the NPCs' first places and tasks): from the seed too, so that a run does
    // not depend on what the process drew before it.
    if (options.saveFile.empty())
        seedRandom(static_cast<int>(m_seed));
    const bool started =
        options.saveFile.empty() ? startStage(options.stageFolder, error) : restoreSaveFile(options.saveFile, error);
    if (!started)
        return false;
    if (options.saveFile.empty() || options.seedGiven) {
        seedRandom(static_cast<int>(m_seed));
        setRecordedSeed(m_seed);
    }
    platform::crtSrand(m_seed);
    bindComputerCamps();
    CGlobalNode::getInstance();
    // A world screen of an earlier run in this process would step the same campaign a second time.
    CWorldUI_0::destroyInstance();
    cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
    scheduler->unschedule(kClockKey, this);
    scheduler->schedule([](float dt) { worldclock::tick(dt); }, this, CWorldUI_0::kTickSeconds, false, kClockKey);
    if (m_battleMap) {
        // The screens' shared layer runs as the world scene runs it: the battle map's frames and the loading
        // screens' actions go on.
        CPublicLayer* screens = CPublicLayer::getInstance();
        if (!screens->isRunning()) {
            screens->onEnter();
            m_enteredScreens = true;
        }
        m_reportsBefore = battlereports::all().size();
    }
    return true;
}

void HeadlessCampaign::stopClock()
{
    cocos2d::Director::getInstance()->getScheduler()->unschedule(kClockKey, this);
}

bool HeadlessCampaign::startStage(const std::string& folder, std::string& error)
{
    std::error_code failed;
    const fs::path path = fs::weakly_canonical(fs::absolute(folder, failed), failed);
    if (failed || !fs::is_directory(path, failed)) {
        error = "no stage folder \"" + folder + "\"";
        return false;
    }
    if (!fs::is_regular_file(path / "stage.xml", failed)) {
        error = "the stage folder \"" + folder + "\" has no stage.xml";
        return false;
    }
    const std::string name = path.filename().string();
    std::uint64_t location = kOfficialStage;
    const fs::path official = fs::weakly_canonical(fs::path(VARKELM_DATA_DIR) / "story", failed);
    if (path.parent_path() != official) {
        // Any other folder is read as a stage of the writable folder it lies in.
        location = kStageInWritableFolder;
        s_platform.writable = folderWithSeparator(path.parent_path());
    }
    if (!isStageFolderName(name)) {
        error = "the stage folder \"" + folder + "\" has a name that cannot be a stage's";
        return false;
    }
    ReadReasons reasons;
    if (const int code = startStageGameAt(name.c_str(), location, fixedLocalTime()); code != kLoadDone) {
        error = "cannot start the stage \"" + folder + "\" (code " + std::to_string(code) + ")" + reasons.told();
        return false;
    }
    return true;
}

bool HeadlessCampaign::restoreSaveFile(const std::string& file, std::string& error)
{
    // Plain reads with each call checked: a failing disk is a message, never an exception out of a stream.
    std::vector<char> bytes;
    std::string why;
    if (!cocos2d::readRegularFile(file, bytes, why, kMaxSaveBytes)) {
        error = "cannot read the save \"" + file + "\": " + why;
        return false;
    }
    const std::string text(bytes.begin(), bytes.end());
    ReadReasons reasons;
    const int code = restoreSavedGame(text.data(), text.size());
    if (code == kSaveGameOver) {
        error = "the save \"" + file + "\" is of a game that is over: the player's camp in it has fallen";
        return false;
    }
    if (code != kLoadDone) {
        error = "the save \"" + file + "\" is truncated or malformed (code " + std::to_string(code) + ")" +
                reasons.told();
        return false;
    }
    return true;
}

void HeadlessCampaign::bindComputerCamps()
{
    CCampManager* camps = CCampManager::getInstance();
    // A save needs a player's camp: without one chosen, the first camp in play stands for him.
    if (!camps->getPlayerCamp() && !camps->getCampsInPlay().empty())
        camps->setPlayerCamp(camps->getCampsInPlay().front()->id, false);
    CTurnBased* turn = CTurnBased::getInstance();
    turn->bindCamps();
    // The player's camp keeps its place in the turn, decided like every other camp.
    CCamp* player = camps->getPlayerCamp();
    if (!player)
        return;
    campTurnController(player).init(player, false);
    if (m_battleMap) {
        // ... but takes its fights to the battle map.
        CCampTurnController& controller = campTurnController(player);
        controller.releaseAffairs();
        controller.affairs = new BattleMapAffairs;
        controller.affairs->init(player);
    }
}

bool HeadlessCampaign::runMonth(MonthReport& report)
{
    CTurnBased* turn = CTurnBased::getInstance();
    const auto begin = std::chrono::steady_clock::now();
    bool going = true;
    for (int frame = 0;; ++frame) {
        // One tick of the world screen's clock a frame. The scheduler moves the game clock with the frames too,
        // so the turn's timed waits (the city events) end.
        worldclock::resetTickCount();
        cocos2d::Director::getInstance()->getScheduler()->update(CWorldUI_0::kTickSeconds);
        if (m_battleMap)
            watchBattle();
        // What the frame made and let go is freed at its end, as the game's own loop frees it: kept, a campaign
        // on the battle map held every sprite frame its animations ever asked for.
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        if (worldclock::ticksSinceReset() > 0 && worldclock::lastTurnAnswer() == CTurnBased::kMonthDone)
            break;
        if (turn->m_state == CTurnBased::kGameOverState || frame >= kMaxFramesPerMonth) {
            going = false;
            break;
        }
    }
    const auto end = std::chrono::steady_clock::now();
    fillReport(report);
    report.milliseconds = std::chrono::duration<double, std::milli>(end - begin).count();
    return going;
}

void HeadlessCampaign::watchBattle()
{
    CMapLayer* layer = CMapLayer::GetCurrent();
    CBattleFieldManager* manager = CBattleFieldManager::getCurrent();
    const TCampaignInPlay& campaign = campaignInPlay();
    if (!m_inBattle && layer && manager && campaign.battleWork) {
        m_inBattle = true;
        m_player = AppointingPlayer();
        m_battle = BattleReport();
        m_battle.year = campaign.year;
        m_battle.month = campaign.month;
        const CWork* fight = campaign.battleWork;
        m_battle.attackerCamp = fight->getCamp() ? fight->getCamp()->id : 0;
    }
    if (!m_inBattle)
        return;
    if (layer && manager) {
        // The player's side takes the deployment as the field layout offers it, then hands his units over.
        if (auto* deployment = dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout))
            deployment->Layout()->OnPromptButton(1);
        else if (m_battle.units[0] == 0 && m_battle.units[1] == 0) {
            for (const CMapSprite* unit : layer->m_unitSprites)
                if ((unit->m_side == kSideFirst || unit->m_side == kSideSecond) && IsCombatCategory(unit->m_category))
                    ++m_battle.units[unit->m_side];
            for (int side = 0; side < 2; ++side)
                if (const CCorps* corps = layer->m_corps[static_cast<std::size_t>(side)]; corps && corps->m_camp)
                    m_battle.camps[side] = corps->m_camp->id;
        }
        m_player.Step(layer);
        // A battle the two sides' AI cannot decide within a year of rounds is left: the automatic fight
        // settles it.
        if (layer->m_round > kRoundsBeforeLeaving && !m_battle.left) {
            m_battle.left = true;
            layer->m_endRequested = 1;
            layer->RequestPhaseEnd();
        }
        m_battle.rounds = std::max(m_battle.rounds, layer->m_round);
    }
    if (campaign.battleWork || manager)
        return;
    // The fight is settled: its report names the camps and the outcome.
    m_inBattle = false;
    const auto& reports = battlereports::all();
    if (reports.size() > m_reportsBefore || (reports.size() == battlereports::kMaxReports && !reports.empty())) {
        const int result = reports.back().result;
        const int other = m_battle.camps[0] == m_battle.attackerCamp ? m_battle.camps[1] : m_battle.camps[0];
        m_battle.winnerCamp = result == 3 ? m_battle.attackerCamp : result == 2 ? other : 0;
    }
    m_reportsBefore = reports.size();
    m_battles.push_back(m_battle);
}

std::vector<BattleReport> HeadlessCampaign::takeBattles()
{
    std::vector<BattleReport> taken;
    taken.swap(m_battles);
    return taken;
}

void HeadlessCampaign::fillReport(MonthReport& report) const
{
    const TCampaignInPlay& calendar = campaignInPlay();
    report.year = calendar.year;
    report.month = calendar.month;
    report.camps.clear();
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay()) {
        if (!CCamp::isValid(camp))
            continue;
        std::vector<int> cities;
        for (const CCity* city : camp->getCities())
            cities.push_back(city->getId());
        report.camps.emplace_back(camp->id, std::move(cities));
    }
}

bool HeadlessCampaign::writeSave(const std::string& path, std::string& error) const
{
    const FixedTimeSource source;
    TSaveFailure failure;
    if (const int step = saveGame(source, path, 0, &failure)) {
        if (failure.reason == kSaveGameOverReason)
            error = "the save \"" + path + "\" is not written: " + failure.reason;
        else if (failure.reason.empty())
            error = "cannot write the save \"" + path + "\" (step " + std::to_string(step) + ")";
        else
            error =
                "cannot write the save \"" + path + "\": " + failure.reason + " (step " + std::to_string(step) + ")";
        return false;
    }
    return true;
}

} // namespace autoplay
