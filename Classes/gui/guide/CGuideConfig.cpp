/*
 * Reads a tutorial file into a list of steps and plays them from the front, over the screens of
 * the running game. start() prepares the overlay and the list and registers s_link, through which
 * the main screen calls Update() each frame. Update() runs steps until one clears m_ready; a click
 * on the overlay, or m_waitNode becoming visible, sets it again. closeTutorial() is the
 * counterpart of start(): it takes the overlay down, unregisters the link and deletes the machine,
 * so code that runs later must ask existing() anew instead of keeping a pointer.
 */
#include "gui/guide/CGuideConfig.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "city/CMainUI.h"
#include "city/MainScreenLinks.h"
#include "common/ConfigTable.h"
#include "common/Delegate.h"
#include "common/GuideMode.h"
#include "common/LanguageManager.h"
#include "common/TextConvert.h"
#include "game/orders/Tutorial.h"
#include "general/CGeneralManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/guide/CGuideUI.h"
#include "gui/guide/GuideDemos.h"
#include "gui/setsystemui/SetInfoJson.h"
#include "platform/FileIO.h"
#include "system/SetInfo.h"

#include <cctype>
#include <new>

using namespace cocos2d;

namespace {

CGuideConfig* s_machine = nullptr;

// What the main screen steps every frame while guideRunning is set.
class TutorialLink final : public mainscreen::ITutorial {
public:
    int step(float seconds) override
    {
        // Looked up on each call because closeTutorial() may have deleted the machine since the
        // last frame; without one the tutorial reports itself finished.
        CGuideConfig* machine = CGuideConfig::existing();
        return machine ? machine->Update(seconds) : ITask::TASK_FINISHED;
    }
    void destroy() override { CGuideConfig::closeTutorial(); }
};
// Static, and separate from the machine, so the address given to setTutorial() stays valid after
// the machine is deleted.
TutorialLink s_link;

struct ActionName {
    const char* name;
    std::int32_t code;
};
constexpr ActionName kActions[] = {
    {"talk", kGuideTalk},         {"lock", kGuideLock},
    {"lockrange", kGuideLockRange}, {"locksel", kGuideLockSel},
    {"open", kGuideOpen},         {"close", kGuideClose},
    {"setgeneralicon", kGuideSetGeneralIcon}, {"lockandtalk", kGuideLockAndTalk},
    {"additem", kGuideAddItem},   {"openinterface", kGuideOpenInterface},
    {"quittutorial", kGuideQuitTutorial},
};

// A tutorial file is data: a text longer than its field keeps the field's first 63 bytes.
std::string paramText(const CConfigRow& row, const char* column)
{
    std::string text = row.getString(column);
    // A text of 63 bytes is kept whole, one of 64 or more is cut to 63. The limit counts bytes,
    // not characters.
    if (text.size() >= TGuideStep::kParamBytes)
        text.resize(TGuideStep::kParamBytes - 1);
    return text;
}

// Looks only at the first character that is not white space: "  {" passes, while "[1]" and a blank
// text fail. The cast is needed because isspace() is undefined for negative char values.
bool rootIsObject(std::string_view text)
{
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return c == '{';
    return false;
}

// The screens the spotlight looks through: all that stand with the main screen, else the running scene.
Node* searchRoot()
{
    // A main screen that exists but has no parent is not on show, so the search then falls back to
    // the running scene.
    if (CMainUI* desk = CMainUI::existing())
        if (desk->getParent() != nullptr)
            return desk->getParent();
    return Director::getInstance()->getRunningScene();
}

Node* findNode(const std::string& name)
{
    Node* root = searchRoot();
    return root ? findVisibleNodeByName(root, name) : nullptr;
}

const char* languageText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

} // namespace

CGuideConfig* CGuideConfig::getInstance()
{
    if (s_machine == nullptr)
        s_machine = new (std::nothrow) CGuideConfig();
    return s_machine;
}

CGuideConfig* CGuideConfig::existing()
{
    return s_machine;
}

CGuideConfig::~CGuideConfig()
{
    // Clears the shared pointer on deletion, so existing() gives null afterwards and getInstance()
    // makes a new machine.
    if (s_machine == this)
        s_machine = nullptr;
}

std::int32_t CGuideConfig::actionFromName(std::string_view name)
{
    // The match is exact and case-sensitive: "talk" gives 0, "Talk" gives kGuideNone.
    for (const ActionName& action : kActions)
        if (name == action.name)
            return action.code;
    return kGuideNone;
}

bool CGuideConfig::parseSteps(std::string_view text, std::list<TGuideStep>& steps)
{
    // Emptied before the checks, so after a failure the caller holds no steps left from an earlier
    // file.
    steps.clear();
    CConfigTable table;
    if (!rootIsObject(text) || !table.parse(text))
        return false;
    for (int n = 0; n < table.rowCount(); ++n) {
        const CConfigRow row = table.row(n);
        // Only the integer 1 switches a row on: 1.0, true and "1" leave it off.
        if (!row.hasInt("Enable") || row.getInt("Enable") != 1)
            continue;
        TGuideStep step;
        // An ID that is absent or no integer becomes 0, and the step is still kept.
        step.ID = row.hasInt("ID") ? row.getInt("ID") : 0;
        step.action = actionFromName(row.getText("Function"));
        step.Parame0 = paramText(row, "Parame0");
        step.Parame1 = paramText(row, "Parame1");
        step.Parame2 = paramText(row, "Parame2");
        step.Parame3 = paramText(row, "Parame3");
        step.Parame4 = paramText(row, "Parame4");
        steps.push_back(std::move(step));
    }
    return true;
}

void CGuideConfig::start(const char* file)
{
    // A tutorial started over a running one must first let go of the old overlay, including the
    // reference retained below.
    if (m_overlay != nullptr) {
        removeOpenScreen(m_overlay);
        m_overlay->removeFromParent();
        m_overlay->release();
        m_overlay = nullptr;
    }
    m_overlay = CGuideUI::create();
    // create() returns an autoreleased node. The machine's own reference keeps m_overlay valid
    // even if the layer drops the node, and closeTutorial() or the next start() releases it.
    if (m_overlay != nullptr)
        m_overlay->retain();
    guideMode = true;
    // The state is reset and the link registered before the file is read. A file that fails to
    // load thus leaves an empty list in state 0, and the first Update() reports the end.
    m_steps.clear();
    m_count = 0;
    m_ready = 1;
    m_waitNode = nullptr;
    m_state = 0;
    mainscreen::setTutorial(&s_link);
    // Without its overlay no step could be answered: the tutorial ends on its first frame.
    if (m_overlay == nullptr)
        return;
    const std::string text = file && resourceFileExists(file) ? readResourceText(file) : std::string();
    if (!parseSteps(text, m_steps))
        return;
    m_count = static_cast<int>(m_steps.size());
    // Reached only when the text parsed, so a missing or broken file does not use up the offer.
    theSetInfo().guideLevel = 1;
    saveSettingsFile("CGuideConfig::start");
}

// Take the steps additem, talk, lock. The first frame gives the items, goes straight on to the
// talk, finds m_ready at 0 and returns 0. Later frames return at once until a click calls
// setReady(); the next one then runs the lock. After the last step the end is reported only once
// that step is no longer waiting.
int CGuideConfig::Update(float)
{
    if (m_state == 0) {
        if (m_steps.empty())
            return TASK_FINISHED;
        executeStep();
        m_state = 1;
    }
    for (;;) {
        if (!m_ready) {
            // Only a step with a wait node ends by itself here; a talk or spotlight has none and
            // waits for setReady() from the overlay.
            if (m_waitNode != nullptr && m_waitNode->isVisible()) {
                m_ready = 1;
                m_waitNode = nullptr;
            }
            if (!m_ready)
                return 0;
        }
        // State 0 with an empty list makes further calls report the end again.
        if (m_steps.empty()) {
            m_state = 0;
            return TASK_FINISHED;
        }
        executeStep();
    }
}

void CGuideConfig::applyQuitFlag(const TGuideStep& step)
{
    if (m_overlay != nullptr)
        m_overlay->setQuitButtonVisible(textToInt(step.Parame4.c_str()) != 0);
}

void CGuideConfig::talk(int textId)
{
    if (m_overlay != nullptr) {
        m_overlay->setSpeaker(CGeneralManager::getInstance()->getGeneral(kGuideSpeaker));
        m_overlay->setTalkText(languageText(textId));
        m_overlay->showTalkPanel(true);
    }
    m_ready = 0;
}

void CGuideConfig::spotlight(int action, const std::string& first, const std::string& second)
{
    Node* a = findNode(first);
    // Only a range has a second control; for the other locks b stays null and the hole covers the
    // first control alone.
    Node* b = action == kGuideLockRange ? findNode(second) : nullptr;
    // A control that is not on screen cannot be clicked: waiting for it would hold the tutorial for good.
    if (a == nullptr || (action == kGuideLockRange && b == nullptr)) {
        log("tutorial: no visible node \"%s\"; the step is skipped",
            a == nullptr ? first.c_str() : second.c_str());
        m_ready = 1;
        return;
    }
    if (m_overlay != nullptr)
        m_overlay->highlightNodes(a, b, action == kGuideLockSel ? false : true);
    m_ready = 0;
}

void CGuideConfig::openInterface(const TGuideStep& step)
{
    switch (textToInt(step.Parame0.c_str())) {
    case 0:
        guideDemos().openNegotiation(kEnvoyGeneral, kNegotiationCamp);
        break;
    case 1:
        orders::worsenTutorialHealth(kEnvoyGeneral, kWorsenedHealth);
        break;
    case 2:
        // The two card demonstrations differ in flow: this one hands over a callback that runs the
        // next step directly, outside Update(), while the other returns and leaves its result to a
        // later step of case 3.
        if (theSetInfo().SZMS == 1) {
            guideDemos().startFlowerCards(0, kCardGeneralA, kCardGeneralB, [](int) {
                CGuideConfig* machine = CGuideConfig::existing();
                if (machine != nullptr && !machine->m_steps.empty())
                    machine->executeStep();
            });
            if (step.ID == kFlowerCardStep) {
                // The running step is still at the front, so removal begins behind it. With eight
                // steps in the list, five go and three stay, and executeStep() then drops the
                // running one, leaving two. If fewer than five follow, all of those go, and
                // m_count falls by the number really removed.
                auto from = std::next(m_steps.begin());
                int removed = 0;
                while (from != m_steps.end() && removed < kFlowerCardSkipped) {
                    from = m_steps.erase(from);
                    ++removed;
                }
                m_count -= removed;
            }
        } else {
            guideDemos().startLeafCards(0, kCardGeneralA, kCardGeneralB);
        }
        break;
    case 3:
        // Without the leaf-card screen no result panel will ever show: the step does not wait for one.
        m_waitNode = guideDemos().leafCardResultPanel();
        if (m_waitNode != nullptr)
            m_ready = 0;
        else
            log("tutorial: no card game result panel to wait for; the step is skipped");
        break;
    default:
        break;
    }
    applyQuitFlag(step);
}

void CGuideConfig::executeStep()
{
    if (m_steps.empty())
        return;
    // A step counts as finished unless its handler clears the flag, which lets Update() go on to
    // the next in the same frame.
    m_ready = 1;
    // The step stays at the front while it runs (a card game's removals count from it).
    const TGuideStep step = m_steps.front();
    switch (step.action) {
    case kGuideTalk:
        talk(textToInt(step.Parame0.c_str()));
        applyQuitFlag(step);
        break;
    case kGuideLock:
    case kGuideLockSel:
        spotlight(step.action, step.Parame0, std::string());
        applyQuitFlag(step);
        break;
    case kGuideLockRange:
        spotlight(step.action, step.Parame0, step.Parame1);
        applyQuitFlag(step);
        break;
    case kGuideLockAndTalk: {
        // Parame3 names the kind of lock, Parame0 and Parame1 the controls, and Parame2 the text.
        // With another name in Parame3 the step does nothing and is dropped without waiting.
        const std::int32_t sub = actionFromName(step.Parame3);
        if (sub != kGuideLock && sub != kGuideLockRange && sub != kGuideLockSel)
            break;
        // The talk must come first: showing its panel closes the hole and accepts clicks anywhere,
        // and the spotlight then replaces that layout. If the control is not found, the talk's
        // layout remains.
        talk(textToInt(step.Parame2.c_str()));
        spotlight(sub, step.Parame0, step.Parame1);
        // Beside a control that is not on screen the talk still takes a click anywhere.
        m_ready = 0;
        applyQuitFlag(step);
        break;
    }
    case kGuideAddItem:
        orders::giveTutorialItems(textToInt(step.Parame0.c_str()), textToInt(step.Parame1.c_str()),
                                  textToInt(step.Parame2.c_str()));
        break;
    case kGuideOpenInterface:
        openInterface(step);
        break;
    case kGuideQuitTutorial:
        quitWithTalk(textToInt(step.Parame0.c_str()));
        break;
    default:
        break;
    }
    // Tested again because the handlers above can change the list while the step runs.
    if (!m_steps.empty()) {
        m_steps.pop_front();
        --m_count;
    }
}

void CGuideConfig::closeTutorial()
{
    // With no machine the call does nothing, so it may be repeated, for instance once from the
    // link and once when the last talk closes.
    CGuideConfig* machine = s_machine;
    if (machine == nullptr)
        return;
    if (machine->m_overlay != nullptr) {
        removeOpenScreen(machine->m_overlay);
        machine->m_overlay->removeFromParent();
        machine->m_overlay->release();
        machine->m_overlay = nullptr;
    }
    // The link is withdrawn before the machine goes. The destructor then clears s_machine, and no
    // member may be used after the delete.
    mainscreen::setTutorial(nullptr);
    delete machine;
}

void CGuideConfig::quitWithTalk(int textId)
{
    guideMode = false;
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    if (box == nullptr)
        return;
    box->setSpeakerAndText(kGuideSpeaker, languageText(textId));
    // The machine may be gone by the time the talk closes (its steps ran out meanwhile): the close asks for
    // it again rather than holding it.
    box->show(new galehold::CFunctionDelegate<>([] { CGuideConfig::onQuitTalkClosed(); }), false);
}

void CGuideConfig::onQuitTalkClosed()
{
    closeTutorial();
    guideRunning = false;
    if (CMainUI* desk = CMainUI::existing())
        desk->returnToTitle(1);
}
