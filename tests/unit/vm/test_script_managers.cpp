// The script managers: loading an image file into a machine connected to the system-call table, and the
// tutorial manager's hooks running the shipped page guides.
#include "ScriptImage.h"

#include "ai/AiGuideServices.h"
#include "common/LanguageManager.h"
#include "general/CGeneralManager.h"
#include "vm/CByteCode1ASM.h"
#include "vm/CCampVMManager.h"
#include "vm/CNoviceGuidanceVMManager.h"
#include "vm/SystemCalls.h"

#include "platform/CCFileUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

using namespace scriptimage;

namespace {

// A script file in the writable folder, removed again.
class ScriptFile {
public:
    ScriptFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
        : m_path(cocos2d::FileUtils::getInstance()->getWritablePath() + name)
    {
        std::ofstream out(m_path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~ScriptFile() { std::remove(m_path.c_str()); }
    const char* path() const { return m_path.c_str(); }

private:
    std::string m_path;
};

// The manager is a singleton: each test leaves it empty.
class ScriptManagers : public ::testing::Test {
protected:
    void SetUp() override { registerSystemCalls(); }
    void TearDown() override { CCampVMManager::getInstance()->clear(); }
};

} // namespace

TEST_F(ScriptManagers, LoadingAgainReplacesTheImageAndTheMachine)
{
    const std::vector<std::uint8_t> first = imageOf("CONST 1, EXIT");
    const std::vector<std::uint8_t> second = imageOf("CONST 2, EXIT");
    ScriptFile a("script_first.bin", first);
    ScriptFile b("script_second.bin", second);
    CCampVMManager* manager = CCampVMManager::getInstance();
    manager->loadScriptFile(a.path(), 64, 1024);
    ASSERT_NE(manager->machine(), nullptr);
    EXPECT_EQ(manager->image(), first);
    EXPECT_EQ(manager->machine()->Run(0), 1);
    manager->loadScriptFile(b.path(), 64, 1024);
    ASSERT_NE(manager->machine(), nullptr);
    EXPECT_EQ(manager->image(), second);
    EXPECT_EQ(manager->machine()->Run(0), 2);
}

TEST_F(ScriptManagers, AMissingEmptyOrRefusedFileLeavesNeitherImageNorMachine)
{
    std::vector<std::uint8_t> refused = imageOf("CONST 1, EXIT");
    putWord(refused, 4, 2);
    const std::vector<std::uint8_t> good = imageOf("CONST 1, EXIT");
    ScriptFile goodFile("script_good.bin", good);
    ScriptFile refusedFile("script_refused.bin", refused);
    ScriptFile emptyFile("script_empty.bin", {});
    const std::string missing = cocos2d::FileUtils::getInstance()->getWritablePath() + "script_missing.bin";
    CCampVMManager* manager = CCampVMManager::getInstance();
    for (const char* path : {missing.c_str(), emptyFile.path(), refusedFile.path()}) {
        manager->loadScriptFile(goodFile.path(), 64, 1024);
        ASSERT_NE(manager->machine(), nullptr);
        manager->loadScriptFile(path, 64, 1024);
        EXPECT_EQ(manager->machine(), nullptr) << path;
        EXPECT_TRUE(manager->image().empty()) << path;
    }
    // A stack too small for the entry frame loads, but runs nothing.
    manager->loadScriptFile(goodFile.path(), 0, 8);
    ASSERT_NE(manager->machine(), nullptr);
    EXPECT_EQ(manager->machine()->Run(0), 0);
}

TEST_F(ScriptManagers, ALoadedProgramReachesTheSystemCallTable)
{
    // System call 15 allocates on the program's heap; 16 frees the block again.
    const std::vector<std::uint8_t> image =
        imageOf("ENTER 16, CONST 24, ARG 8, CONST -15, SYSTEMCALL, LEAVE 16", std::vector<std::uint8_t>(32, 0));
    ScriptFile file("script_heap.bin", image);
    CCampVMManager* manager = CCampVMManager::getInstance();
    manager->loadScriptFile(file.path(), 256, 1024);
    ASSERT_NE(manager->machine(), nullptr);
    const std::int32_t block = manager->machine()->Run(0);
    EXPECT_EQ(block, 32 + 256 - 24) << "cut from the top of the heap";
    EXPECT_EQ(manager->machine()->memory.usedBlocks().size(), 1u);
}

// The shipped page guides: the world map's help asks whether to explain the map; "Tell me" explains it and the
// next click closes the box, "Not now" closes it at once; a guide the script has nothing for shows nothing.
TEST(TutorialScriptManager, TheWorldMapsGuideAsksAndItsAnswersExplainOrClose)
{
    registerSystemCalls();
    resetGuideTalkBoxRecord();
    CGeneralManager* generals = CGeneralManager::getInstance();
    CGeneral*& speakerSlot = generals->getSlots()[9045];
    CGeneral* const slotWas = speakerSlot;
    speakerSlot = generals->getPooledGeneral(9045);
    CNoviceGuidanceVMManager* tutorial = CNoviceGuidanceVMManager::getInstance();
    tutorial->start();
    ASSERT_NE(tutorial->machine(), nullptr) << CNoviceGuidanceVMManager::kGuideScript;
    const CLanguageManager* texts = CLanguageManager::getInstance();
    const TGuideTalkBox& box = guideTalkBox();

    tutorial->startGuide(63);
    EXPECT_FALSE(box.shown) << "no guide for the sub-camp page";
    tutorial->startGuide(34);
    ASSERT_TRUE(box.shown);
    EXPECT_TRUE(box.textPanelVisible);
    EXPECT_EQ(box.speakerGeneral, speakerSlot);
    EXPECT_EQ(box.speakerText, texts->getText(86460));
    EXPECT_TRUE(box.titleShown && box.bodyShown);
    EXPECT_EQ(box.title, texts->getText(86461));
    EXPECT_EQ(box.body, texts->getText(86462));
    EXPECT_EQ(box.titleValue, 1);
    EXPECT_EQ(box.bodyValue, 2);

    tutorial->onTalkAnswer(box.titleValue);
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.speakerText, texts->getText(86463));
    EXPECT_FALSE(box.titleShown || box.bodyShown) << "the explanation asks nothing";
    tutorial->onTalkClicked();
    EXPECT_FALSE(box.shown);

    tutorial->startGuide(34);
    ASSERT_TRUE(box.shown);
    tutorial->onTalkAnswer(box.bodyValue);
    EXPECT_FALSE(box.shown);

    tutorial->clear();
    tutorial->startGuide(34);
    EXPECT_FALSE(box.shown) << "without its script a guide shows nothing";
    resetGuideTalkBoxRecord();
    speakerSlot = slotWas;
}
