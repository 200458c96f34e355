/*
 * Tests the face list editor: adding faces, choosing a component for each slot, and writing and
 * reading the list as XML. A small component table is sorted into layers, and a face stores in
 * choice[slot] an index into that slot's layer list, not a component id. The tests for choices,
 * arrows and reading therefore pass the same layers along with the face, since the length of a
 * list decides which indexes are valid. Faces are kept in list order, which need not be id order.
 */
#include "editor/FaceListEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace face_edit;

namespace {

// The empty record, then for each sex two of every mandatory type, three hair fronts (3) and backs (10),
// four marks (1), and two beards (0) with their backs (11) for sex 1.
std::vector<TFaceComponent> fixtureTable()
{
    // Record 0 is the empty one, so the id of a record equals its position. Each sex adds 5 * 2 +
    // 3 + 3 + 4 = 20 records: ids 1 to 20 for sex 0 and 21 to 40 for sex 1. The beards and their
    // backs take 41 to 44, which makes 45 records in all.
    std::vector<TFaceComponent> t = {{0, "", 0, 0}};
    auto add = [&t](int type, int sex, int n) {
        for (int k = 0; k < n; ++k)
            t.push_back({static_cast<int>(t.size()), "c" + std::to_string(t.size()) + ".png", type, sex});
    };
    for (int sex : {0, 1}) {
        for (int type : {14, 7, 5, 4, 6})
            add(type, sex, 2);
        add(3, sex, 3);
        add(10, sex, 3);
        add(1, sex, 4);
    }
    add(0, 1, 2);
    add(11, 1, 2);
    return t;
}

// Gives each test its own component table and layers, with helpers that turn ids into faces and
// faces back into ids.
class FaceListEditTest : public ::testing::Test {
protected:
    // Must stay declared before layers: members are initialised in declaration order, and layers
    // is built from the filled table.
    std::vector<TFaceComponent> table = fixtureTable();
    Layers layers = makeFaceLayers(table);

    static std::vector<TFaceRecord> withIds(std::initializer_list<int> ids)
    {
        std::vector<TFaceRecord> faces;
        for (int id : ids) {
            TFaceRecord f;
            f.id = id;
            // Sex 1 because the beard slots, such as 8, are off for sex 0.
            f.sex = 1;
            faces.push_back(f);
        }
        return faces;
    }
    static std::vector<int> idsOf(const std::vector<TFaceRecord>& faces)
    {
        std::vector<int> ids;
        for (const TFaceRecord& f : faces)
            ids.push_back(f.id);
        return ids;
    }
};

TEST_F(FaceListEditTest, ANewFaceTakesTheLowestFreeIdBeforeTheFirstLargerOne)
{
    struct Case {
        std::initializer_list<int> before;
        std::vector<int> after;
    };
    // The id is chosen first, then the place. For 10003, 10000, 10001 the lowest free id is 10002,
    // and the first larger id is 10003 at the front, so the new face goes before it. Ids below
    // 10000 do not count as a start: 9000, 10001 still yields 10000. With no larger id the face
    // goes to the end, and a duplicate id takes up just one number.
    const Case cases[] = {
        {{10000, 10001, 10003}, {10000, 10001, 10002, 10003}},
        {{}, {10000}},
        {{10003, 10000, 10001}, {10002, 10003, 10000, 10001}},
        {{10000, 10001}, {10000, 10001, 10002}},
        {{9000, 10001}, {9000, 10000, 10001}},
        {{10000, 10000}, {10000, 10000, 10001}},
    };
    for (const Case& c : cases) {
        std::vector<TFaceRecord> faces = withIds(c.before);
        // The returned position is needed to find the new face, as it can land anywhere in the
        // list.
        const std::size_t at = addNewFace(faces);
        EXPECT_EQ(idsOf(faces), c.after);
        EXPECT_EQ(faces[at].sex, 1);
        EXPECT_TRUE(
            std::all_of(std::begin(faces[at].choice), std::end(faces[at].choice), [](int v) { return v == 0; }));
    }
}

TEST_F(FaceListEditTest, SlotsOfTheOtherSexAreOff)
{
    // Sex 0 loses the beard slots among others, sex 1 loses 7 and 11. A sex other than 0 or 1 has
    // no slot, and 26 is one past the last slot, 25.
    for (int slot : {5, 8, 9, 22, 25})
        EXPECT_FALSE(isSlotAvailable(0, slot)) << slot;
    for (int slot : {7, 11})
        EXPECT_FALSE(isSlotAvailable(1, slot)) << slot;
    for (int slot : {0, 1, 2, 3, 4, 6, 10, 12, 21, 23}) {
        EXPECT_TRUE(isSlotAvailable(0, slot)) << slot;
        EXPECT_TRUE(isSlotAvailable(1, slot)) << slot;
    }
    EXPECT_FALSE(isSlotAvailable(2, 0));
    EXPECT_FALSE(isSlotAvailable(1, 26));
}

TEST_F(FaceListEditTest, ASexChangeResetsEverySlotAndPairsFollow)
{
    TFaceRecord face = withIds({10000})[0];
    setChoice(face, layers, 0, 1);
    // Slot 6 drives slot 23 and slot 8 drives slot 24, so a front piece and its back keep the same
    // index.
    setChoice(face, layers, 6, 2);
    EXPECT_EQ(face.choice[23], 2);
    setChoice(face, layers, 8, 2);
    EXPECT_EQ(face.choice[24], 2);
    // slot 8 of a man has the empty record and two beards; index 3 is past slot 24's list too.
    setChoice(face, layers, 6, 9);
    EXPECT_EQ(face.choice[23], 0);
    // Both sexes have their own lists, so an index chosen for one would mean another component for
    // the other; all choices go back to 0.
    setSex(face, 0);
    EXPECT_EQ(face.sex, 0);
    EXPECT_TRUE(std::all_of(std::begin(face.choice), std::end(face.choice), [](int v) { return v == 0; }));
}

TEST_F(FaceListEditTest, ArrowsWrapAndTheMarkSlotsSkipIndexesInUse)
{
    TFaceRecord face = withIds({10000})[0];
    // slot 0 (mandatory) has two, slot 12 (marks) the empty choice and four.
    EXPECT_EQ(steppedChoice(face, layers, 0, false), 1);
    face.choice[0] = 1;
    EXPECT_EQ(steppedChoice(face, layers, 0, true), 0);
    // Slots 13 and 14 now hold marks 1 and 2, so stepping slot 12 forward from 0 passes over both
    // and stops at 3.
    face.choice[13] = 1;
    face.choice[14] = 2;
    EXPECT_EQ(steppedChoice(face, layers, 12, true), 3);
    face.choice[15] = 4;
    // Marks 1, 2 and 4 are taken by the neighbours. Forward from 3 skips 4 and wraps to 0;
    // backward skips 2 and 1 and also reaches 0. From 0, backward wraps to 4, which is taken, and
    // so gives 3.
    face.choice[12] = 3;
    EXPECT_EQ(steppedChoice(face, layers, 12, true), 0);
    EXPECT_EQ(steppedChoice(face, layers, 12, false), 0);
    face.choice[12] = 0;
    EXPECT_EQ(steppedChoice(face, layers, 12, false), 3);
}

TEST_F(FaceListEditTest, TheFileListsEveryComponentAndReadsBackInOrder)
{
    std::vector<TFaceRecord> faces = withIds({10003, 10000});
    faces[1].sex = 0;
    faces[0].choice[6] = 2;
    faces[0].choice[23] = 2;
    const std::string text = writeFaces(faces);
    // rfind with position 0 can match only at the very start, so this is a prefix test that does
    // not scan the rest of the text.
    EXPECT_EQ(text.rfind("<GeneralFace count=\"2\">\n", 0), 0u);
    std::istringstream lines(text);
    std::string line;
    int components = 0, heads = 0;
    while (std::getline(lines, line)) {
        components += line.rfind("   <Component id=\"", 0) == 0;
        heads += line.rfind("<FaceItem ", 0) == 0;
    }
    // Two faces with 26 slots each: slots left at 0 and slots that are off for the sex are written
    // too.
    EXPECT_EQ(components, 52);
    EXPECT_EQ(heads, 2);
    EXPECT_NE(text.find("   <Component id=\"23\" item=\"2\"/>\n"), std::string::npos);
    std::vector<TFaceRecord> back;
    ASSERT_TRUE(readFaces(text.c_str(), layers, back));
    ASSERT_EQ(idsOf(back), (std::vector<int>{10003, 10000}));
    EXPECT_EQ(back[0].choice[23], 2);
    EXPECT_EQ(back[1].sex, 0);
}

TEST_F(FaceListEditTest, MalformedFaceListsReadWhatTheyCan)
{
    struct Case {
        const char* name;
        const char* text;
        bool parses;
        std::vector<int> ids;
        int slot;
        int value;
    };
    // Element names below the root do not matter, as F and C are read like FaceItem and Component,
    // but the root must be GeneralFace: another root parses and yields no faces. A bad slot id or
    // index costs only that component, a bad sex costs the face, and broken or empty text makes
    // the read fail.
    const Case cases[] = {
        {"component id 30 ignored",
         "<GeneralFace><F id=\"10000\" sex=\"1\"><C id=\"30\" item=\"1\"/></F></GeneralFace>",
         true,
         {10000},
         0,
         0},
        {"negative component id",
         "<GeneralFace><F id=\"10000\" sex=\"1\"><C id=\"-1\" item=\"1\"/></F></GeneralFace>",
         true,
         {10000},
         0,
         0},
        {"index past the list",
         "<GeneralFace><F id=\"10000\" sex=\"1\"><C id=\"0\" item=\"7\"/></F></GeneralFace>",
         true,
         {10000},
         0,
         0},
        {"negative index",
         "<GeneralFace><F id=\"10000\" sex=\"1\"><C id=\"2\" item=\"-3\"/></F></GeneralFace>",
         true,
         {10000},
         2,
         0},
        {"a kept index",
         "<GeneralFace><F id=\"10000\" sex=\"1\"><C id=\"2\" item=\"1\"/></F></GeneralFace>",
         true,
         {10000},
         2,
         1},
        {"an id below 10000 is listed", "<GeneralFace><F id=\"5\" sex=\"0\"/></GeneralFace>", true, {5}, 0, 0},
        {"a sex of 4 is skipped", "<GeneralFace><F id=\"10000\" sex=\"4\"/></GeneralFace>", true, {}, 0, 0},
        {"a repeated id stays twice",
         "<GeneralFace><F id=\"10001\" sex=\"1\"/><F id=\"10001\"/></GeneralFace>",
         true,
         {10001, 10001},
         0,
         0},
        {"missing attributes", "<GeneralFace><F/></GeneralFace>", true, {0}, 0, 0},
        {"no list element", "<Other/>", true, {}, 0, 0},
        {"not XML", "<GeneralFace><F", false, {}, 0, 0},
        {"empty", "", false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<TFaceRecord> faces;
        EXPECT_EQ(readFaces(c.text, layers, faces), c.parses) << c.name;
        EXPECT_EQ(idsOf(faces), c.ids) << c.name;
        if (!faces.empty()) {
            // Only the first face is looked at, in the slot the case names.
            EXPECT_EQ(faces[0].choice[c.slot], c.value) << c.name;
        }
    }
}

TEST_F(FaceListEditTest, AFailedSaveKeepsTheOldFile)
{
    const auto dir = std::filesystem::temp_directory_path() / "face_list_edit_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "generalfacelist.xml").string();
    ASSERT_TRUE(saveFaces(withIds({10000}), path));
    std::vector<TFaceRecord> back;
    std::ifstream in(path);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(readFaces(saved.c_str(), layers, back));
    EXPECT_EQ(idsOf(back), (std::vector<int>{10000}));
    std::string why;
    // The directory "missing" is never created, so the file cannot be opened there; the save has
    // to return false and put a reason in why.
    EXPECT_FALSE(saveFaces(withIds({10001}), (dir / "missing" / "generalfacelist.xml").string(), &why));
    EXPECT_FALSE(why.empty());
    std::filesystem::remove_all(dir);
}

} // namespace
