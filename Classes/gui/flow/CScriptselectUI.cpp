#include "gui/flow/CScriptselectUI.h"

#include "common/SoundManager.h"
#include "general/StoryFolderName.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "launch/CSection.h"
#include "launch/SaveRestore.h"
#include "launch/StageGame.h"
#include "launch/StagePaths.h"
#include "launch/StartupDialogs.h"
#include "story/CNpcInfoManager.h"
#include "platform/Platform.h"
#include "system/SetInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include "2d/CCLayerColor.h"
#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "platform/CCFileUtils.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <algorithm>
#include "BuildPaths.h"

namespace {

using namespace cocos2d;

constexpr const char* kFont = "res/font/font0.ttf";
constexpr int kMaxStages = 64;

// The list now shown, so that a stage start takes it off the open-screen stack before the loading.
CScriptselectUI* s_shown = nullptr;

ui::Button* makeButton(const std::string& title, const Vec2& position)
{
    auto* button = ui::Button::create("res/elements/a1/public_30_n.png", "", "res/elements/a1/public_30_d.png");
    button->setScale9Enabled(true);
    button->setContentSize(Size(420, 64));
    button->setTitleText(title);
    button->setTitleFontName(kFont);
    button->setTitleFontSize(28);
    button->setPosition(position);
    return button;
}

} // namespace

Scene* CScriptselectUI::createScene()
{
    Scene* scene = Scene::create();
    if (CScriptselectUI* screen = CScriptselectUI::create()) {
        scene->addChild(screen);
        showScreen(screen, screen);
    }
    return scene;
}

CScriptselectUI* CScriptselectUI::create()
{
    auto* screen = new CScriptselectUI();
    if (screen->init()) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

std::vector<std::string> CScriptselectUI::listStages()
{
    std::vector<std::string> stages;
    const std::string root = std::string(VARKELM_DATA_DIR) + "/story";
    std::vector<platform::FolderItem> items;
    if (!platform::listFolder(root, items))
        return stages;
    for (const auto& item : items) {
        if (!item.isDirectory || !isSingleFolderName(item.name))
            continue;
        if (!FileUtils::getInstance()->isFileExist(buildStagePath(kOfficialStage, item.name) + "/stage.xml"))
            continue;
        stages.push_back(item.name);
        if (static_cast<int>(stages.size()) >= kMaxStages)
            break;
    }
    std::sort(stages.begin(), stages.end());
    return stages;
}

int CScriptselectUI::chooseStage(const std::string& name)
{
    // Every way on leaves the list: the title menu or the loading.
    if (s_shown != nullptr)
        closeScreen(s_shown);
    // A stage name reaches a path: only one plain folder name is taken.
    if (!isSingleFolderName(name)) {
        startupDialogs()->showError("\"" + name + "\" is not the name of a stage folder.");
        changeSection(CSection::kLaunch);
        return kStageMissing;
    }
    const int code = startStageGame(name.c_str(), kOfficialStage);
    if (code != kLoadDone) {
        changeSection(reportLoadFailure(code));
        return code;
    }
    CCampManager* camps = CCampManager::getInstance();
    if (!camps->getCampsInPlay().empty())
        camps->setPlayerCamp(camps->getCampsInPlay().front()->id, true);
    // The NPCs choose their first tasks knowing whose cities are the player's.
    CNpcInfoManager::getInstance()->scatterNpcs();
    theSetInfo().newGameStarted = 1;
    changeSection(CSection::kLoadingGame);
    return code;
}

bool CScriptselectUI::init()
{
    if (!Layer::init())
        return false;
    s_shown = this;
    const Size win = Director::getInstance()->getWinSize();
    addChild(LayerColor::create(Color4B(28, 36, 52, 255), win.width, win.height));
    auto* title = ui::Text::create("Choose a stage", kFont, 40);
    title->setPosition(Vec2(win.width / 2, win.height - 80));
    addChild(title);
    m_stages = listStages();
    float y = win.height - 180;
    for (const std::string& stage : m_stages) {
        auto* button = makeButton(stage, Vec2(win.width / 2, y));
        button->addClickEventListener([stage](Ref*) {
            SoundManager::getInstance()->playUISound(0);
            chooseStage(stage);
        });
        addChild(button);
        y -= 84;
    }
    auto* back = makeButton("Back", Vec2(win.width / 2, 80));
    back->addClickEventListener([this](Ref*) { onBack(); });
    addChild(back);
    return true;
}

CScriptselectUI::~CScriptselectUI()
{
    if (s_shown == this)
        s_shown = nullptr;
}

void CScriptselectUI::onBack()
{
    SoundManager::getInstance()->playUISound(1);
    closeScreen(this);
    changeSection(CSection::kLaunch);
}
