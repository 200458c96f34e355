// The new game's screens at the player's window size: the scenario selection on its official tab and on the
// custom tab with a scenario of the writable folder (its share button), the camp selection over the world
// map with the first camp chosen, and the camp selection while the custom-general editor waits for a city click.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "journey/ScreenCheck.h"
#include "editor/CustomGenerals.h"
#include "gui/editors/CNewEditorUI.h"
#include "gui/elements/CGameElementList.h"
#include "bigmap/CWorldMapUI.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/flow/CCampSelectUI.h"
#include "gui/flow/CScriptList.h"
#include "gui/flow/CScriptselectUI.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "launch/GeneralEditorHooks.h"
#include "launch/StageGame.h"
#include "launch/StartupTables.h"
#include "platform/CPlatformSdk.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "2d/CCScene.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <filesystem>
#include <fstream>

using cocos2d::Image;
using cocos2d::Node;
using cocos2d::Rect;
using cocos2d::Scene;

namespace {

// Points the game's writable folder at a directory of the test, so the custom scenarios come from
// files that SetUp writes there.
class FolderPlatform : public CPlatformSdk {
public:
    std::string folder;
    std::string getWritablePath() const override { return folder; }
};

// A node's box on the window, origin bottom left.
Rect windowBox(const Node* node)
{
    // The two corners are sorted with min and abs below, so a parent that mirrors its children
    // still yields a box with positive width and height.
    const cocos2d::Vec2 low = node->convertToWorldSpace(cocos2d::Vec2::ZERO);
    const cocos2d::Vec2 high =
        node->convertToWorldSpace(cocos2d::Vec2(node->getContentSize().width, node->getContentSize().height));
    return Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y));
}

// Pixels of a node's box (window coordinates, the image's rows from the top) that differ from the box's corner.
int drawnIn(Image* image, const Node* node)
{
    const Rect box = windowBox(node);
    const int x0 = static_cast<int>(box.getMinX()) + 1, x1 = static_cast<int>(box.getMaxX()) - 1;
    // Window y grows upwards and image rows grow downwards, so top and bottom swap. In a 720 high
    // image a box from y 100 to 150 covers rows 571 to 619; the one pixel taken off each side
    // keeps the neighbours of the box out of the count.
    const int y0 = image->getHeight() - static_cast<int>(box.getMaxY()) + 1;
    const int y1 = image->getHeight() - static_cast<int>(box.getMinY()) - 1;
    return renderharness::drawnOverFrame(image, x0, y0, x1, y1);
}

bool insideWindow(const Node* node)
{
    // Checks against a 1280 x 720 window with half a pixel of slack for rounding: a right edge at
    // 1280.4 passes, one at 1281 fails.
    const Rect box = windowBox(node);
    return box.getMinX() >= -0.5f && box.getMinY() >= -0.5f && box.getMaxX() <= 1280.5f && box.getMaxY() <= 720.5f;
}

class NewGameRender : public ::testing::Test {
protected:
    renderharness::GameSizedWindow window;
    void SetUp() override
    {
        renderharness::prepareScreens();
        loadStartupTables();
        platform.folder = renderharness::assetPath("new-game-user") + "/";
        // Leftovers of an earlier run would add rows to the custom tab, where the scenario test
        // expects exactly one.
        std::filesystem::remove_all(platform.folder);
        std::filesystem::create_directories(platform.folder + "my_border_war");
        // Both streams are temporaries that close at the end of their statement, so the files are
        // complete before any screen reads the folder.
        std::ofstream(platform.folder + "my_border_war/stage.xml") << "<stage/>";
        std::ofstream(platform.folder + "my_border_war/summary.xml")
            << "<kestrumqeltstage><header storyname=\"The Border War\" author=\"Ada &lt;Quill&gt;\" "
               "versionstring=\"0.3\" versioncode=\"3\" year=\"2026\" month=\"12\" day=\"1\" "
               "descript=\"Two camps and a river between them.\"/></kestrumqeltstage>";
        // The platform is a member of the fixture and is handed over as a bare pointer, so
        // TearDown must put the previous one back before the fixture goes away.
        m_previous = CPlatformSdk::setInstance(&platform);
    }
    void TearDown() override
    {
        CCampSelectUI::destroyInstance();
        CPlatformSdk::setInstance(m_previous);
        resetOpenScreenStack();
        StyleTables::get().clear();
    }

    // The sample stage's camp selection in a scene of its own with the first camp chosen.
    void openCampSelection()
    {
        // A fixed time keeps the started game independent of the machine's clock.
        platform::LocalTime time;
        time.year = 2000;
        time.month = 1;
        time.day = 1;
        // A failed ASSERT leaves only this helper, not the test that called it. That is why the
        // tests wrap the call in ASSERT_NO_FATAL_FAILURE; without it they would go on with null
        // members.
        ASSERT_EQ(startStageGameAt("varkelm_first", 1, time), kLoadDone);
        m_scene = Scene::create();
        // create() returns an autoreleased scene, so this reference keeps it alive until
        // closeCampSelection() releases it.
        m_scene->retain();
        CPublicLayer::getInstance()->moveToScene(m_scene);
        m_camps = CCampSelectUI::getInstance();
        ASSERT_NE(m_camps, nullptr);
        m_camps->show(1);
        m_camps->setScenario(true, "varkelm_first");
        m_first = CCampManager::getInstance()->getCampsInPlay().front();
        m_camps->selectCamp(m_first);
    }
    void closeCampSelection()
    {
        // The order matters: the selection closes while its scene still exists, the shared public
        // layer moves off the scene before the release that may destroy it, and the world state is
        // reset last, once no screen of the test shows it.
        m_camps->closeSelection();
        CPublicLayer::getInstance()->moveToScene(nullptr);
        m_scene->release();
        m_scene = nullptr;
        resetWorldState();
    }

    // Only m_scene is owned here, through its retain. The selection and the camp are borrowed
    // pointers, valid between openCampSelection() and closeCampSelection().
    FolderPlatform platform;
    Scene* m_scene = nullptr;
    CCampSelectUI* m_camps = nullptr;
    CCamp* m_first = nullptr;

private:
    CPlatformSdk* m_previous = nullptr;
};

} // namespace

// On the map of the camp selection, drawn small, no town's name plate lies over the banner of another town's
// owner (the camp a player picks by it), nor over another's plate.
TEST_F(NewGameRender, NoTownsPlateLiesOverAnotherTownsBannerOnTheCampSelectionsMap)
{
    ASSERT_NO_FATAL_FAILURE(openCampSelection());
    // As the scenario selection leaves it, with the owners' markers shown again.
    CCampManager::getInstance()->refreshWorld();
    Image* shot = renderharness::renderScene(m_scene, "new_game_camp_selection_plates");
    ASSERT_NE(shot, nullptr);
    shot->release();
    Node* root = CWorldMapUI::getInstance()->mapRoot();
    ASSERT_NE(root, nullptr);
    Node* buttons = root->getChildByTag(1);
    ASSERT_NE(buttons, nullptr);
    // The id is the button's tag, which findCity() accepts as a city id. The banner stays an empty
    // box for a town whose flag is missing or hidden, and an empty box at the origin never yields
    // an overlap.
    struct Town {
        int id;
        Rect plate, banner;
    };
    std::vector<Town> towns;
    for (Node* child : buttons->getChildren()) {
        auto* button = dynamic_cast<cocos2d::ui::Button*>(child);
        if (button == nullptr || !button->isVisible())
            continue;
        Town town{button->getTag(), windowBox(button), Rect::ZERO};
        Node* flag = button->getChildByTag(1);
        auto* badge = flag ? dynamic_cast<CCampFlagIcon*>(flag->getChildByTag(1)) : nullptr;
        if (flag && flag->isVisible() && badge && badge->isVisible())
            town.banner = windowBox(badge->getColourLayer());
        towns.push_back(town);
    }
    // Guards the loops below, which would pass without checking anything if the list were empty.
    ASSERT_GT(towns.size(), 60u);
    // The area two boxes share beyond a sliver of their edges: plates whose frames touch still show both names.
    const auto overlap = [](const Rect& a, const Rect& b, float edge = 1.f) {
        // Both the shared width and the shared height must exceed the edge. Boxes sharing 2.5 x 10
        // pixels give 25 with an edge of 1, but 0 with the edge of 3 used between plates. Boxes
        // that lie apart give a negative width or height and so 0 as well.
        const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
        const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
        return w > edge && h > edge ? w * h : 0.f;
    };
    const auto nameOf = [](int id) { return std::string(CCityManager::getInstance()->findCity(id)->getName()); };
    int banners = 0;
    for (const Town& a : towns) {
        banners += a.banner.size.width > 0;
        // Plate over banner depends on which town is which, so every ordered pair is visited.
        // Plate over plate is symmetric and is tested once, when a.id is the smaller. A town's own
        // banner may touch its own plate.
        for (const Town& b : towns) {
            if (a.id == b.id)
                continue;
            EXPECT_EQ(overlap(a.plate, b.banner), 0.f)
                << "the plate of " << nameOf(a.id) << " over the banner of " << nameOf(b.id);
            if (a.id < b.id) {
                EXPECT_EQ(overlap(a.plate, b.plate, 3.f), 0.f)
                    << "the plates of " << nameOf(a.id) << " and " << nameOf(b.id);
            }
        }
    }
    // Without enough visible banners the plate checks above would have compared against empty
    // boxes and proved little.
    EXPECT_GT(banners, 30) << "the owners' banners";
    closeCampSelection();
}

// The camp selection comes first: its stage start drops the pictures no node holds, and the other test's
// labels would leave their glyph pages to it.
TEST_F(NewGameRender, TheCampSelectionOverTheWorldMap)
{
    ASSERT_NO_FATAL_FAILURE(openCampSelection());
    CCampSelectUI* camps = m_camps;
    CCamp* first = m_first;
    Image* shot = renderharness::renderScene(m_scene, "new_game_camp_selection");
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(first->getCapital(), nullptr);
    Node* capital = first->getCapital()->getMapNode();
    ASSERT_NE(capital, nullptr);
    EXPECT_TRUE(insideWindow(capital)) << "the capital's button on the map";
    // drawnIn() counts pixels unlike the box's corner, so this shows that something is drawn
    // there, not that it is the right picture.
    EXPECT_GT(drawnIn(shot, capital), 50) << "the capital's button";
    EXPECT_TRUE(insideWindow(camps->summary()));
    EXPECT_GT(drawnIn(shot, camps->summaryText(11)), 20) << "the money figure";
    EXPECT_TRUE(insideWindow(camps->button(CCampSelectUI::kStartTag)));
    // The map is drawn at half its design size, yet its city names read at the text scale's smallest size and
    // none covers another.
    std::vector<journey::ScreenFault> faults = journey::screenFaults(camps);
    const std::vector<journey::ScreenFault> look = journey::textLookFaults(camps);
    faults.insert(faults.end(), look.begin(), look.end());
    for (const journey::ScreenFault& fault : faults) {
        ADD_FAILURE() << fault.rule << ": " << fault.where;
    }
    shot->release();
    closeCampSelection();
}

TEST_F(NewGameRender, TheCampSelectionWhileTheCustomGeneralEditorWaitsForACityClick)
{
    ASSERT_NO_FATAL_FAILURE(openCampSelection());
    CCampSelectUI* camps = m_camps;
    CCamp* first = m_first;
    installGeneralEditorHooks();
    const char* list = "<peopleinfo><people id=\"2000\" surname=\"Corwen\" name=\"Vell\" birth=\"150\" "
                       "deathyear=\"300\" icon=\"3\"/></peopleinfo>";
    // Exactly one general must load, since the table opened by the commands below is filled by
    // selecting all its rows.
    ASSERT_EQ(custom_generals::loadCustomGeneralText(list, "render").loaded, 1);
    CNewEditorUI* editor = CNewEditorUI::getInstance();
    ASSERT_NE(editor, nullptr);
    editor->open();
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_NE(table, nullptr);
    // The participants, then the placing: the editor gives way to the selection's map.
    for (int command : {CNewEditorUI::kParticipantsTag, CNewEditorUI::kPlaceTag}) {
        // Both commands use the same main table, so it must be open again on the second pass
        // before its rows are selected and confirmed.
        editor->onCommandButton(command);
        ASSERT_TRUE(table->isOpen()) << "command " << command;
        table->onSelectAll(true);
        table->confirm(false);
    }
    EXPECT_FALSE(editor->isVisible()) << "the editor stays over the map";
    EXPECT_TRUE(camps->isVisible());
    Image* shot = renderharness::renderScene(m_scene, "new_game_camp_selection_city_pick");
    ASSERT_NE(shot, nullptr);
    Node* back = camps->button(CCampSelectUI::kReturnToEditorTag);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible() && insideWindow(back));
    EXPECT_GT(drawnIn(shot, back), 20) << "the way back to the editor";
    // While the map waits for a city, the selection's own buttons must be hidden; only the way
    // back to the editor and the hint are expected.
    for (int own : {CCampSelectUI::kStartTag, CCampSelectUI::kBackTag, CCampSelectUI::kGeneralEditorTag})
        EXPECT_FALSE(camps->button(own)->isVisible()) << "button " << own << " shown while the map waits";
    ASSERT_NE(camps->hint(), nullptr);
    EXPECT_GT(drawnIn(shot, camps->hint()), 20) << "the editor's hint";
    ASSERT_NE(first->getCapital(), nullptr);
    Node* capital = first->getCapital()->getMapNode();
    ASSERT_NE(capital, nullptr);
    EXPECT_TRUE(insideWindow(capital)) << "the capital's button on the map";
    EXPECT_GT(drawnIn(shot, capital), 50) << "the capital's button";
    shot->release();
    // The editor goes first, then the camp selection given to it is emptied so that a later test
    // does not inherit it, and only then does the selection itself close.
    CNewEditorUI::destroyInstance();
    CNewEditorUI::setCampSelection({});
    closeCampSelection();
}

TEST_F(NewGameRender, TheScenarioSelectionOnTheOfficialAndTheCustomTab)
{
    Scene* scene = CScriptselectUI::createScene();
    // The test holds its own reference across both renders and drops it at the end, after the
    // public layer has left the scene.
    scene->retain();
    CPublicLayer::getInstance()->moveToScene(scene);
    CScriptselectUI* screen = CScriptselectUI::shown();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->list()->rows().size(), 1u);
    Image* official = renderharness::renderScene(scene, "new_game_scenarios_official");
    ASSERT_NE(official, nullptr);
    EXPECT_GT(drawnIn(official, screen->officialTitle()), 200) << "the story's title";
    EXPECT_GT(drawnIn(official, screen->startButton()), 200) << "the start button";
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(insideWindow(screen->tab(n))) << "tab " << n;
    official->release();

    // Tab 2 lists the scenarios of the writable folder. SetUp emptied that folder and wrote one
    // scenario, hence one row, and its folder name is the current scenario's.
    screen->onTabClicked(screen->tab(2));
    ASSERT_EQ(screen->list()->rows().size(), 1u);
    EXPECT_EQ(screen->currentScenario().folder, "my_border_war");
    // No frame has been drawn since the tab changed, so the rows are brought up to date by hand
    // before their cells are searched for the button.
    screen->list()->innerList()->updateRows(true);
    Node* share = nullptr;
    for (Node* cell : screen->list()->innerList()->getRowsNode()->getChildren())
        if (Node* button = cell->getChildByTag(CScriptList::kShareButtonTag); button && button->isVisible())
            share = button;
    ASSERT_NE(share, nullptr) << "the writable folder's scenario carries a share button";
    Image* custom = renderharness::renderScene(scene, "new_game_scenarios_custom");
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(insideWindow(share));
    EXPECT_GT(drawnIn(custom, share), 200) << "the share button";
    EXPECT_GT(drawnIn(custom, screen->customPanel()), 500) << "the scenario's details";
    custom->release();
    CPublicLayer::getInstance()->moveToScene(nullptr);
    scene->release();
}
