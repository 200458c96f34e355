/*
 * Answers the screens and rules that the away works ask for, without any window, and sets up and
 * clears the world around each test. A screen call notes its kind in `opened` and passes its
 * answer to `open`, which gives it at once or keeps it until `releaseAll`. `SetUp` hands both
 * scripted objects to `awayservices`, and `TearDown` takes them out again and restores the shared
 * tables. The run helpers then drive a work day by day until it reports its end or reaches a
 * state.
 */
#include "AwayFixture.h"

#include "ScriptedDraws.h"
#include "common/IllustrationManager.h"
#include "TestTexts.h"
#include "common/LanguageManager.h"
#include "game/OfficerRatio.h"
#include "game/TurnLists.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"
#include "story/TMissionInfo.h"

// `hold` is read when the screen opens, but the scripted value is read when the answer runs,
// because the callers capture `this`. A test can therefore change `answer` or `cardResult` between
// the opening and the release.
void ScriptedAwayScreens::open(const std::string& what, std::function<void()> answerNow)
{
    opened.push_back(what);
    if (hold)
        m_pending.push_back(std::move(answerNow));
    else
        answerNow();
}

bool ScriptedAwayScreens::releaseAll()
{
    if (m_pending.empty())
        return false;
    // The list is taken out first because an answer may open the next screen, which adds to
    // `m_pending` during the loop. That new screen stays held, so a chain of question, cards and
    // talk needs one release for each.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& answerNow : pending)
        answerNow();
    return true;
}

void ScriptedAwayScreens::askQuestion(CGeneral*, const std::string& markup, std::function<void(int)> onAnswer)
{
    texts.push_back(markup);
    open("question", [this, onAnswer] { onAnswer(answer); });
}

void ScriptedAwayScreens::startCardGame(bool, CGeneral*, CGeneral*, int, std::function<void(int)> onResult)
{
    open("cards", [this, onResult] { onResult(cardResult); });
}

void ScriptedAwayScreens::talk(CGeneral*, CCamp*, int, const std::string& markup, bool, std::function<void()> onClose)
{
    texts.push_back(markup);
    open("talk", [onClose] { onClose(); });
}

void ScriptedAwayScreens::showDuelReady(CGeneral*, CGeneral*, std::function<void(int)> onResult)
{
    open("duel", [this, onResult] { onResult(duelResult); });
}

void ScriptedAwayScreens::whenIllustrationFinished(std::function<void()> onFinished)
{
    open("illustration", [onFinished] { onFinished(); });
}

TMissionInfo* ScriptedAwayRules::findMission(int id)
{
    for (TMissionInfo* m : missions)
        if (m->id == id)
            return m;
    return nullptr;
}

int ScriptedAwayRules::satrapRebellion(CCity* city)
{
    risings.push_back(city);
    return rebellionAnswer;
}

void AwayFixture::SetUp()
{
    WorksFixture::SetUp();
    // The settings at their middle values and every office ratio 1, so that the chances are neither 0 nor 1.
    for (int s = 0; s < kGameSettingCount; ++s)
        CCampManager::getInstance()->setSetting(s, 2);
    // The ratio table is a singleton shared with other tests, so its rows are copied before the
    // uniform ones replace them.
    COfficeRatioTable* ratios = COfficeRatioTable::getInstance();
    m_savedRatios.clear();
    for (int row = 0; row < ratios->rowCount(); ++row) {
        COfficeRatioTable::Row values{};
        for (int c = 0; c < COfficeRatioTable::kColumns; ++c)
            values[static_cast<std::size_t>(c)] = ratios->value(row, c);
        m_savedRatios.push_back(values);
    }
    COfficeRatioTable::Row uniform;
    uniform.fill(1.0f);
    ratios->setRows(std::vector<COfficeRatioTable::Row>(300, uniform));
    // The services get pointers to members of this fixture, so they must be cleared before it is
    // destroyed.
    awayservices::setScreens(&screens);
    awayservices::setRules(&rules);
    turnlists::clearFoundGenerals();
    turnlists::clearRebelCities();
    CIllustrationManager::getInstance()->clearTextCallback();
    testtexts::useTexts(
        "90:coming back\n1716:%s won %s over\n1717:%s could not win %s over\n1718:%s is home\n"
        "1721:%s found %s's %s unwilling\n1799:%s in %s met %s: %s and %s gain %d\n"
        "5137:relation +%d\n5141:[%s %s %s]\n5140:[%s %s %s %s]\n5135:%s-%s %d\n5142:%s found %s %s\n"
        "9232:%s challenges %s\n9929:%s asks for a game\n9211:accepted\n9212:refused\n"
        "2302:Area0\n2303:Area1\n");
}

void AwayFixture::TearDown()
{
    // The saved rows go back whatever their number was, replacing the 300 uniform ones.
    COfficeRatioTable::getInstance()->setRows(m_savedRatios);
    releaseDraws();
    CIllustrationManager::getInstance()->clearTextCallback();
    awayservices::setScreens(nullptr);
    awayservices::setRules(nullptr);
    turnlists::clearFoundGenerals();
    turnlists::clearRebelCities();
    WorksFixture::TearDown();
}

int AwayFixture::runUntilDone(CWork& work, int from, int limit)
{
    // `day` counts on without a break while the work sees a day of the month: 30 stays 30 and 31
    // becomes 1. The returned number is the running count, so it can be above 30.
    for (int day = from; day <= limit; ++day)
        if (runDay(work, (day - 1) % 30 + 1) == 3)
            return day;
    return -1;
}

int AwayFixture::runUntilState(CWork& work, int state, int from, int limit)
{
    for (int day = from; day <= limit; ++day) {
        // The state is tested only after a day has run, so a work already in that state still
        // spends day `from`.
        runDay(work, (day - 1) % 30 + 1);
        if (work.state == state)
            return day;
    }
    return -1;
}

bool AwayFixture::reported(const std::string& part) const
{
    for (const auto& line : reports())
        if (line.text.find(part) != std::string::npos)
            return true;
    return false;
}
