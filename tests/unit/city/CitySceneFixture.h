#pragma once

// The city scene of the test world's player capital (city 1) built from the shipped sample scene files on a
// headless director, with the sounds, menus, talk and missions around it answered by a recording double.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessDirector.h"
#include "WorldFixture.h"
#include "city/CCityScence.h"
#include "city/CFGLayoutDrawer.h"
#include "city/CitySceneServices.h"
#include "world/CampaignInPlay.h"
#include "story/TMissionInfo.h"
#include "system/SetInfo.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
#include "2d/CCScene.h"

namespace cityscenetest {

// Every call the scene makes to what lies around it, in order.
struct Services final : cityscene::ISceneServices {
    std::vector<std::string> calls;
    std::vector<TMissionInfo*> offered;
    std::map<std::string, TMissionInfo*> missions;
    int requirement = cityscene::kCanStart;
    int taskNpcs = 0;
    bool listsFilled = false;

    void playBuildingSound(const char* path) override { calls.push_back(std::string("sound ") + path); }
    void playClickSound() override { calls.push_back("click"); }
    void openBuildingMenu(int row, CCity*) override { calls.push_back("menu " + std::to_string(row)); }
    void setMenuTabEnabled(int tab, bool on) override
    {
        calls.push_back("tab " + std::to_string(tab) + (on ? " on" : " off"));
    }
    void talk(const char* text, bool) override { calls.push_back(std::string("talk ") + text); }
    std::vector<TMissionInfo*> collectOfferedMissions() override { return offered; }
    TMissionInfo* findMission(const std::string& name) override
    {
        const auto it = missions.find(name);
        return it == missions.end() ? nullptr : it->second;
    }
    void startMission(TMissionInfo* mission, const std::vector<std::string>* values) override
    {
        std::string call = "start " + mission->name;
        if (values)
            for (const std::string& v : *values)
                call += " " + v;
        calls.push_back(call);
    }
    int checkMissionRequirements(TMissionInfo*) override { return requirement; }
    void showOfferedMissions() override { calls.push_back("mission list"); }
    int countTaskNpcs(int) override { return taskNpcs; }
    bool isNpcListEmpty(int, const CCity*) override { return !listsFilled; }
};

class Director final : public HeadlessDirectorTest {
public:
    void start() { SetUp(); }
    void stop() { TearDown(); }
    void frames(int n, float dt = kFrame) { step(n, dt); }
    cocos2d::Scene* runningScene() const { return scene; }
    void TestBody() override {}
};

class CitySceneTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        director.start();
        director.frames(1);
        savedSettings = theSetInfo();
        cityscene::setServices(&services);
        parent = cocos2d::Node::create();
        director.runningScene()->addChild(parent);
        scene = std::make_unique<CCityScence>();
        scene->loadWalkerTable();
        city(1)->dim = 0;
        city(1)->AreaSurface = 0;
    }

    void TearDown() override
    {
        scene->clearScene();
        scene.reset();
        if (CFGLayoutDrawer* fg = CFGLayoutDrawer::getInstance())
            fg->stopWeather();
        parent->removeFromParent();
        cityscene::setServices(nullptr);
        theSetInfo() = savedSettings;
        director.stop();
        WorldFixture::TearDown();
    }

    // A build at the start of that month for the player's capital.
    void buildIn(int month)
    {
        campaignInPlay().month = month;
        scene->buildScene(parent, city(1));
    }
    // A build from scratch (the key reset, as after the main screen's reset).
    void rebuildIn(int month)
    {
        scene->clearScene();
        buildIn(month);
    }

    Director director;
    Services services;
    SetInfo savedSettings;
    cocos2d::Node* parent = nullptr;
    std::unique_ptr<CCityScence> scene;
};

} // namespace cityscenetest
