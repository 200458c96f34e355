/*
 * Builds a throwaway race world around each test: a track node on the headless scene, a temporary
 * folder searched ahead of the other paths, and sprite frames put by name into the shared cache.
 * Riders are handed raw pointers to generals that the fixture owns, and each general points at a
 * horse it owns too. Setup and the add methods record the frame names and earlier search paths,
 * which teardown needs to undo the changes to process-wide state.
 */
#include "RaceFixture.h"

#include "common/MissingPictureFallbacks.h"
#include "horserace/CHRAvatarManager.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHREffectManager.h"
#include "horserace/CHRLogMgr.h"
#include "horserace/CHRSkillMgr.h"
#include "horserace/HRRaceManagers.h"

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "platform/CCFileUtils.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

void RaceFixture::SetUp()
{
    HeadlessDirectorTest::SetUp();
    track = cocos2d::Node::create();
    scene->addChild(track);
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the name, so leftovers are wiped before the folder is made.
    m_root = (fs::temp_directory_path() / ("varkelm-race-" + std::to_string(getpid()))).string();
    fs::remove_all(m_root);
    fs::create_directories(m_root);
    // Saved before the folder is added, so that teardown restores the list without it. Adding at
    // the front lets a test's file win over one with the same relative path elsewhere.
    m_previousSearchPaths = cocos2d::FileUtils::getInstance()->getSearchPaths();
    cocos2d::FileUtils::getInstance()->addSearchPath(m_root, true);
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    cache->addSpriteFrame(cocos2d::SpriteFrame::create("standby.png", kStandByRect), kStandByFrameName);
    m_frameNames.push_back(kStandByFrameName);
    installMissingPictureFallbacks();
    step();
}

void RaceFixture::TearDown()
{
    // Managers go first, while the riders and their generals are still alive, and the riders go
    // before the base class takes down the scene.
    destroyRaceManagers();
    delete CHRLogMgr::peekInstance();
    riders.clear();
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    cache->setMissingFrameProvider(nullptr);
    for (const std::string& name : m_frameNames)
        cache->removeSpriteFrameByName(name);
    cocos2d::FileUtils::getInstance()->setSearchPaths(m_previousSearchPaths);
    fs::remove_all(m_root);
    HeadlessDirectorTest::TearDown();
}

CGeneral* RaceFixture::makeGeneral(int id, int ability, int a, int b, int c, int skill)
{
    auto general = std::make_unique<CGeneral>(id);
    general->strsurname = "Rider";
    general->strname = std::to_string(id);
    general->solores = riderModel;
    general->ability[10] = ability;
    general->raceSkill = skill;
    auto horse = std::make_unique<CGameItem>();
    horse->horsevalue[0] = a;
    horse->horsevalue[1] = b;
    horse->horsevalue[2] = c;
    // A raw pointer that stays valid after the move below: the vector may grow, but the horse
    // itself keeps its heap address.
    general->raceHorse = horse.get();
    m_generals.push_back(std::move(general));
    m_horses.push_back(std::move(horse));
    return m_generals.back().get();
}

CHorseRacePlayer* RaceFixture::addRider(int lane, int ability, int a, int b, int c)
{
    // Lane 3 gives id 103; the name is then cut from "103" to "3", so it shows the lane.
    CGeneral* general = makeGeneral(100 + lane, ability, a, b, c);
    general->strname = std::to_string(lane);
    riders.push_back(std::make_unique<CHorseRacePlayer>(track, lane, general, &anchors));
    riders.back()->Init();
    return riders.back().get();
}

CHorseRacePlayer* RaceFixture::addRunner(int lane, int ability)
{
    CHorseRacePlayer* rider = addRider(lane, ability);
    rider->StartRun();
    return rider;
}

void RaceFixture::addAction(const std::string& action, int count)
{
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    std::vector<cocos2d::Vec2>& points = anchors[action];
    // Adding an action again replaces its anchors instead of appending to them.
    points.clear();
    for (int i = 0; i < count; ++i) {
        char name[128];
        std::snprintf(name, sizeof name, "%s/%s/bin/%03d.png", kModel, action.c_str(), i);
        cache->addSpriteFrame(cocos2d::SpriteFrame::create("frames.png", cocos2d::Rect(0, 0, 4, 4)), name);
        m_frameNames.push_back(name);
        // Anchor 7 is (0.07, 0.1), so a test can tell from x which frame is in use.
        points.emplace_back(static_cast<float>(i) / 100.0f, 0.1f);
    }
}

void RaceFixture::addSheet(const std::string& folder, const std::string& name, int count)
{
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    std::string plist = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    for (int i = 0; i < count; ++i) {
        char frame[128];
        std::snprintf(frame, sizeof frame, "horserace/%s/%s/%02d.png", folder.c_str(), name.c_str(), i);
        // The keys match the cached names exactly: folder "effect", name "dust" and index 3 give
        // "horserace/effect/dust/03.png" in both places.
        plist += std::string("<key>") + frame + "</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>\n";
        cache->addSpriteFrame(cocos2d::SpriteFrame::create("frames.png", cocos2d::Rect(0, 0, 4, 4)), frame);
        m_frameNames.push_back(frame);
    }
    plist += "</dict></dict></plist>\n";
    const fs::path dir = fs::path(m_root) / "res/horserace/plist";
    fs::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the sheet is fully written when
    // the method returns.
    std::ofstream(dir / ("Plist_hr_" + folder + "_" + name + ".plist")) << plist;
}

void RaceFixture::writeDataFile(const std::string& relative, const std::string& text)
{
    const fs::path path = fs::path(m_root) / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

void RaceFixture::stepRace(int n, float dt)
{
    // Each pass is one whole frame: stepRace(3, 0.1f) makes three passes of 0.1, not one of 0.3.
    for (int i = 0; i < n; ++i) {
        step(1, dt);
        for (auto& rider : riders)
            rider->Update(dt);
        CHREffectManager::getInstance()->Update();
        CHRBuffManager::getInstance()->Update(dt);
        CHRSkillMgr::getInstance()->Update(dt);
        CHRAvatarManager::getInstance()->Update(dt);
    }
}
