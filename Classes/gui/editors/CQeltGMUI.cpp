/*
 * Takes a typed command line from the platform's input box, runs it through the interpreter, shows
 * the result in the talk box and appends the log lines to a file. The class is also the
 * interpreter's World: m_interpreter is built on *this, so a running command can reach
 * addCampItem, queryCampId and readFile on the same object. The two int methods answer 0 for
 * success and -1 for a refusal. Control runs from openCommandInput through the input callback to
 * onCommandEntered, which ends in writeLog.
 */
#include "gui/editors/CQeltGMUI.h"

#include "common/SoundManager.h"
#include "game/orders/Treasury.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "platform/CCFileUtils.h"
#include "platform/CPlatformSdk.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <cstdio>
#include <ctime>
#include <new>

using namespace cocos2d;

namespace {

CQeltGMUI* s_gmConsole = nullptr;

constexpr int kGMCloseTag = 5;
constexpr int kGMFrameTag = 193;
constexpr int kGMInputLength = 100;

} // namespace

CQeltGMUI* CQeltGMUI::getInstance()
{
    return screenSingleton(
        s_gmConsole, [] { return new (std::nothrow) CQeltGMUI(); }, [](CQeltGMUI* page) { return page->initScreen(); });
}

void CQeltGMUI::destroyInstance()
{
    dropScreenSingleton(s_gmConsole);
}

// Joining the public layer is the last step, so a screen that fails on its layout file or its
// close button returns false without having been attached. The frame is optional and merely
// adjusted when found, while the close button is required.
bool CQeltGMUI::initScreen()
{
    if (!Layer::init())
        return false;
    const ScreenNodes nodes = loadScreenNodes(this, kScreenFile);
    if (!nodes.complete())
        return false;
    fitBackdropAndPanel(nodes.backdrop, nodes.panel);
    if (auto* frame = dynamic_cast<ui::Widget*>(nodes.panel->getChildByTag(kGMFrameTag)))
        frame->ignoreContentAdaptWithSize(true);
    auto* closeButton = dynamic_cast<ui::Button*>(nodes.panel->getChildByTag(kGMCloseTag));
    if (closeButton == nullptr)
        return false;
    closeButton->addClickEventListener([this](Ref*) { close(); });
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CQeltGMUI::openCommandInput()
{
    TInputBoxInfo request;
    request.title = "Input Command";
    request.hint = "Input Command";
    request.maxLength = kGMInputLength;
    // The callback captures this and runs when the input box delivers its text, so the console has
    // to outlive the request.
    request.onResult = [this](const std::string& text) { onCommandEntered(text); };
    CPlatformSdk::getInstance()->showSingleLineInput(request);
}

// The player's camp stands for a loaded campaign: while it is null the request is dropped
// silently.
void CQeltGMUI::openCommandInputInGame()
{
    if (CCampManager::getInstance()->getPlayerCamp() != nullptr)
        openCommandInput();
}

void CQeltGMUI::onCommandEntered(const std::string& text)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct instead of the static buffer that localtime
    // shares.
    localtime_r(&now, &local);
    m_interpreter.runTyped(text, local);
    if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
        talk->setSpeakerById(nullptr, 0);
        talk->setText(m_interpreter.resultText().c_str());
        talk->show(nullptr, false);
    }
    // Logging stands outside the talk box check, so a command is logged even when there is no box
    // to show its result.
    writeLog();
}

void CQeltGMUI::writeLog() const
{
    const std::string path = FileUtils::getInstance()->getWritablePath() + gm::kLogFileName;
    // Append mode keeps the lines of earlier commands.
    std::FILE* file = std::fopen(path.c_str(), "a");
    // A log that cannot be written costs the command nothing.
    if (file == nullptr)
        return;
    for (const std::string& line : m_interpreter.logLines) {
        std::fputs(line.c_str(), file);
        std::fputc('\n', file);
        // Flushing after each line hands it to the system at once, so lines already written are
        // not lost with the buffer if the game dies later.
        std::fflush(file);
    }
    std::fclose(file);
}

void CQeltGMUI::close()
{
    setVisible(false);
    removeOpenScreen(this);
    SoundManager::getInstance()->playUISound(1);
}

void CQeltGMUI::onMouseRightUp(EventMouse*, int)
{
    close();
}

int CQeltGMUI::addCampItem(int campId, int itemId, int count, std::string& message)
{
    CCamp* camp = CCampManager::getInstance()->findCampById(campId);
    CGameItem* item = CGameItemManager::getInstance()->findItem(itemId);
    if (camp == nullptr || item == nullptr) {
        message = " campID error or  itemID error";
        return -1;
    }
    // An id past the game items' range is refused before anything is stored.
    if (itemId >= kMaxGameItemId) {
        message = " MINGAMEITEMID<= itemId ";
        return -1;
    }
    // A unique item exists once: a request for 5 stores 1, and one that already belongs to a valid
    // camp or has an owner is refused.
    int amount = count;
    if (item->unique != 0) {
        if (CCamp::isValid(item->getOwnerCamp()) || item->getOwner() != nullptr)
            return -1;
        amount = 1;
    }
    orders::storeItem(orders::TStoreOrder{camp, item, amount});
    return 0;
}

// The caller must fold the name beforehand, because only the leader's full name is folded here
// before the exact comparison. The first match decides: a leader whose camp id is 7 gives "CampID
// = 7" and 0, while a matching camp with an id of 0 or less ends the search with the error.
int CQeltGMUI::queryCampId(const std::string& foldedName, std::string& message)
{
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay()) {
        // A camp without a leader has no name to match.
        if (camp == nullptr || camp->getLeader() == nullptr)
            continue;
        char name[256] = "";
        const char* full = camp->getLeader()->getFullName(name, sizeof name);
        if (full == nullptr || gm::foldName(full) != foldedName)
            continue;
        if (camp->id > 0) {
            message = "CampID = " + std::to_string(camp->id);
            return 0;
        }
        break;
    }
    message = " error camp name";
    return -1;
}

// The name is checked before it is joined to the writable folder. On false, contents keeps what
// the caller passed; an existing but empty file still counts as read.
bool CQeltGMUI::readFile(const std::string& name, std::string& contents)
{
    if (!gm::isPlainFileName(name))
        return false;
    const std::string path = FileUtils::getInstance()->getWritablePath() + name;
    if (!FileUtils::getInstance()->isFileExist(path))
        return false;
    contents = FileUtils::getInstance()->getStringFromFile(path);
    return true;
}
