// The title's "Editor tools" first open the face editor: a new face, one of its components stepped with the
// row's arrows, the list saved and the editor closed; opened again, it reads the face back as saved.
// Then a custom item from its making to its use: the title's "Editor tools" and "Item editor" make a template with
// a bonus and save it into the data folder's newitemlist.xml; a new game's camp selection imports it for the
// player's camp with editing switched on; the desk's "Items" list it, and "System", "New items" and its row
// open the game item editor, whose level change and "Close" are kept, mark the campaign as edited and reach
// the save written from the desk.
#include "JourneyHarness.h"

#include "general/CGameItem.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "editor/FaceListEdit.h"
#include "gui/editors/CEditorFaceUI.h"
#include "gui/editors/CEditorGameItemUI.h"
#include "gui/editors/CEditorItemUI.h"
#include "gui/editors/CItemImportUI.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/RecordCellText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include "CampaignSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string customItemFileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The newest file of that name below the folder, empty when there is none.
std::string foundBelow(const std::string& folder, const std::string& name)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().filename() == name)
            return entry.path().string();
    return {};
}

// Presses the row that shows the text in the open table, then its OK.
bool pickInTable(journey::Journey& j, CGameElementList* table, const std::string& text, const std::string& step)
{
    if (table == nullptr || !table->isOpen()) {
        ADD_FAILURE() << step << ": no table; top " << j.topScreenName();
        return false;
    }
    return j.press(j.findText(text, table), step + " row") && j.press(table->getConfirmButton(), step + " OK");
}

// The face editor's buttons and the arrows of a component's row, as its layout tags them.
constexpr int kNewFaceButton = 92;
constexpr int kSaveFacesButton = 93;
constexpr int kCloseFacesButton = 97;
// The eyes' row on the first page, by name: its arrows carry the slot's number as their tag.
constexpr int kEyesSlot = 2;
const std::string kEyesRow = "CEditorFaceUI/panel/page101/slot" + std::to_string(kEyesSlot);

// The face editor's close: no second save, then leaving.
bool closeTheFaceEditor(journey::Journey& j, const std::string& tag)
{
    CEditorFaceUI* editor = CEditorFaceUI::existing();
    return editor && j.press(editor->panelButton(kCloseFacesButton), tag + " close") &&
           j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kCancelTag), tag + " no save") &&
           j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), tag + " leave");
}

} // namespace

TEST(Journey, ACustomItemIsMadeImportedAndEditedInTheCampaign)
{
    journey::Journey j("custom_item");
    ASSERT_TRUE(j.started());

    // ---- the face editor: a new face, its eyes stepped on and back with the row's arrows, saved
    ASSERT_TRUE(j.pressText("Editor tools", "title editor tools"));
    ASSERT_TRUE(j.pressText("Face editor", "face editor"));
    ASSERT_EQ(j.topScreenName(), "CEditorFaceUI");
    CEditorFaceUI* faces = CEditorFaceUI::existing();
    ASSERT_NE(faces, nullptr);
    ASSERT_TRUE(faces->faces().empty()) << "a fresh data folder holds faces";
    EXPECT_FALSE(faces->isSlotEnabled(kEyesSlot)) << "the arrows work with no face to edit";
    ASSERT_TRUE(j.press(faces->panelButton(kNewFaceButton), "new face"));
    ASSERT_EQ(faces->faces().size(), 1u);
    ASSERT_NE(faces->currentFace(), nullptr);
    const int faceId = faces->currentFace()->id;
    EXPECT_EQ(faces->faceIdText(), std::to_string(faceId));
    ASSERT_TRUE(faces->isSlotEnabled(kEyesSlot));
    const int firstEyes = faces->slotIndex(kEyesSlot);
    const std::string firstEyesText = faces->slotValueText(kEyesSlot);
    ASSERT_NE(j.lastShot(), nullptr);
    cocos2d::Image* plain = j.lastShot();
    plain->retain();
    ASSERT_TRUE(j.pressPath(kEyesRow + "/next", "next eyes"));
    const int nextEyes = faces->slotIndex(kEyesSlot);
    EXPECT_NE(nextEyes, firstEyes);
    EXPECT_EQ(faces->currentFace()->choice[kEyesSlot], nextEyes) << "the face keeps other eyes";
    EXPECT_EQ(journey::Journey::textOf(j.find(kEyesRow + "/value")), faces->slotValueText(kEyesSlot));
    EXPECT_NE(faces->slotValueText(kEyesSlot), firstEyesText);
    EXPECT_GT(journey::changedInBox(plain, j.lastShot(), j.windowRect(j.find("CEditorFaceUI/panel/preview"))), 0)
        << "the preview looks the same with other eyes";
    plain->release();
    ASSERT_TRUE(j.pressPath(kEyesRow + "/prev", "eyes back"));
    EXPECT_EQ(faces->slotIndex(kEyesSlot), firstEyes);
    EXPECT_EQ(journey::Journey::textOf(j.find(kEyesRow + "/value")), firstEyesText);
    ASSERT_TRUE(j.pressPath(kEyesRow + "/next", "next eyes again"));
    ASSERT_EQ(faces->slotIndex(kEyesSlot), nextEyes);
    ASSERT_TRUE(j.press(faces->panelButton(kSaveFacesButton), "save faces"));
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), "save faces OK"));
    EXPECT_EQ(faces->lastFailureText(), 0);
    const std::string faceList = foundBelow(j.dataFolder(), face_edit::kFaceListFile);
    ASSERT_FALSE(faceList.empty()) << "no " << face_edit::kFaceListFile << " below " << j.dataFolder();
    EXPECT_NE(customItemFileText(faceList).find(std::to_string(faceId)), std::string::npos);
    ASSERT_TRUE(closeTheFaceEditor(j, "face editor"));
    ASSERT_EQ(j.topScreenName(), "CLaunchUI");
    // Opened again, the editor reads the saved list: the face with its stepped eyes.
    ASSERT_TRUE(j.pressText("Editor tools", "title editor tools again"));
    ASSERT_TRUE(j.pressText("Face editor", "face editor again"));
    faces = CEditorFaceUI::existing();
    ASSERT_NE(faces, nullptr);
    ASSERT_EQ(faces->faces().size(), 1u);
    EXPECT_EQ(faces->faces().front().id, faceId);
    EXPECT_EQ(faces->faceIdText(), std::to_string(faceId));
    EXPECT_EQ(faces->slotIndex(kEyesSlot), nextEyes);
    ASSERT_TRUE(closeTheFaceEditor(j, "face editor again"));
    ASSERT_EQ(j.topScreenName(), "CLaunchUI");

    // The item editor: a new template, its first ability chosen, saved after the question.
    ASSERT_TRUE(j.pressText("Editor tools", "title editor tools"));
    ASSERT_TRUE(j.pressText("Item editor", "item editor"));
    ASSERT_EQ(j.topScreenName(), "CEditorItemUI");
    CEditorItemUI* editor = CEditorItemUI::existing();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(j.pressPath("CEditorItemUI/panel/new", "new template"));
    ASSERT_NE(editor->current(), nullptr);
    EXPECT_EQ(editor->current()->id, 200000);
    const std::string name = editor->current()->namestr;
    EXPECT_NE(j.findText(name, editor), nullptr) << "the list shows the new template";
    ASSERT_TRUE(j.press(editor->bonusButton(0, 1), "first ability"));
    CGameElementList* choices = CGameElementList::getEditorList();
    ASSERT_TRUE(choices && choices->isOpen()) << "top " << j.topScreenName();
    ASSERT_GE(choices->getInnerList()->getItemCount(), 2);
    auto* ability = static_cast<TPickEntry*>(choices->getInnerList()->getItem(0));
    const int chosenAbility = ability->index;
    char abilityName[256] = "";
    ASSERT_TRUE(j.press(j.findText(getTextRecordCellText(ability, CEditorItemUI::kChoiceSortColumn, abilityName,
                                                         sizeof abilityName),
                                   choices),
                        "ability row"));
    ASSERT_TRUE(j.press(choices->getConfirmButton(), "ability OK"));
    EXPECT_FALSE(choices->isOpen());
    EXPECT_EQ(editor->current()->abilityId[0], chosenAbility);
    EXPECT_EQ(editor->current()->abilityValue[0], 1);
    ASSERT_TRUE(j.pressPath("CEditorItemUI/panel/save", "save"));
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), "save question OK"));
    const std::string list = foundBelow(j.dataFolder(), "newitemlist.xml");
    ASSERT_FALSE(list.empty()) << "no newitemlist.xml below " << j.dataFolder();
    const std::string written = customItemFileText(list);
    EXPECT_NE(written.find("200000"), std::string::npos) << written;
    // The talk box that says so closes by itself.
    ASSERT_TRUE(j.runUntil([] { return !CCommonTalkUI::getInstance()->isVisible(); }, 20.f));
    ASSERT_TRUE(j.pressPath("CEditorItemUI/panel/close", "close the editor"));
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kCancelTag), "no second save"));
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), "leave the editor"));
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(j.topScreenName(), "CLaunchUI");

    // The camp selection: the template imported for the first camp, editing on in the campaign settings.
    ASSERT_TRUE(j.pressText("New game", "title new game"));
    ASSERT_TRUE(j.pressPath("CScriptselectUI/lower_area/start", "scenario selection start"));
    const std::vector<CCamp*>& camps = CCampManager::getInstance()->getCampsInPlay();
    ASSERT_FALSE(camps.empty());
    CCity* capital = camps.front()->getCapital();
    ASSERT_NE(capital, nullptr);
    ASSERT_TRUE(j.press(capital->getMapNode(), "camp selection capital"));
    char campName[256] = "";
    const std::string chosenCamp = camps.front()->getName(campName, sizeof campName);
    ASSERT_TRUE(j.pressText("Import items", "import items"));
    ASSERT_EQ(j.topScreenName(), "CItemImportUI");
    ASSERT_TRUE(j.pressText("Choose items", "choose items"));
    ASSERT_TRUE(pickInTable(j, CGameElementList::getEditorList(), name, "choose the template"));
    ASSERT_TRUE(j.pressText("Give list", "give list"));
    ASSERT_TRUE(pickInTable(j, CGameElementList::getEditorList(), name, "give the template"));
    ASSERT_TRUE(j.pressText("Give to camp", "give to camp"));
    ASSERT_TRUE(pickInTable(j, CGameElementList::getCampList(), chosenCamp, "the first camp"));
    CItemImportUI* import = CItemImportUI::existing();
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->allotmentRowCount(), 1);
    ASSERT_TRUE(j.pressPath("CItemImportUI/panel/ok", "import OK"));
    ASSERT_EQ(j.topScreenName(), "CCampSelectUI");
    ASSERT_TRUE(journey::startChosenCampWithEditing(j));
    ASSERT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(achievementsOff(), 0) << "a new game starts unedited";

    // The desk's "Items" list the imported item.
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CGameItem* imported = nullptr;
    for (const CampItemEntry& entry : player->getItemList())
        if (entry.item != nullptr && entry.item->isnew != 0)
            imported = entry.item;
    ASSERT_NE(imported, nullptr) << "the storehouse holds no imported item";
    ASSERT_TRUE(j.pressText("Items", "camp items"));
    CGameElementList* items = CGameElementList::getEquipList();
    ASSERT_TRUE(items && items->isOpen()) << "top " << j.topScreenName();
    EXPECT_NE(j.findText(name, items), nullptr) << "the items table does not list the imported item";
    ASSERT_TRUE(j.press(j.findText("Cancel", items), "close camp items"));

    // "System", "New items" and the item's row: its level raised and kept by "Close".
    const int level = imported->getLevel();
    ASSERT_TRUE(j.pressText("System", "system"));
    ASSERT_TRUE(j.pressPath("qingbao_ui3/newitems", "new items"));
    ASSERT_TRUE(items->isOpen()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(j.findText(name, items), "new item row"));
    CEditorGameItemUI* gameEditor = CEditorGameItemUI::existing();
    ASSERT_TRUE(gameEditor && gameEditor->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(gameEditor->currentGameItem(), imported);
    ASSERT_TRUE(j.pressPath("CEditorGameItemUI/card/level/up", "level up"));
    ASSERT_TRUE(j.pressPath("CEditorGameItemUI/panel/close", "close the game item editor"));
    EXPECT_FALSE(gameEditor->isVisible());
    EXPECT_EQ(imported->getLevel(), level + 1);
    EXPECT_EQ(achievementsOff(), 1) << "an edited item marks the campaign";
    if (items->isOpen()) {
        ASSERT_TRUE(j.press(j.findText("Cancel", items), "close new items"));
    }
    if (j.topScreenName() != "CMainUI") {
        ASSERT_TRUE(j.pressPath("qingbao_ui3/close", "close system"));
    }

    // The desk's save holds the level in the item's element and the campaign's mark.
    const std::string saved = journey::saveFromSet(j, 1);
    ASSERT_FALSE(saved.empty());
    const std::size_t block = saved.find("<newgameiteminfo>");
    ASSERT_NE(block, std::string::npos);
    const std::size_t element = saved.find("<gameitem id=\"" + std::to_string(imported->id) + "\"", block);
    ASSERT_NE(element, std::string::npos) << "the item is not in <newgameiteminfo>";
    const std::string tag = saved.substr(element, saved.find('>', element) - element);
    EXPECT_NE(tag.find("level=\"" + std::to_string(level + 1) + "\""), std::string::npos) << tag;
    EXPECT_NE(saved.find("iswidow=\"1\""), std::string::npos);
    EXPECT_EQ(j.missingTexts(), 0u);
}
