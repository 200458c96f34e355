// Save blocks and stage entries of camps, cities, the player's configuration and relations come from files
// outside the game: any text must load or be refused without a crash.
#include "common/XMLDocment.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// Cities 1..6 exist, so ids in the input can name real records.
void ensureCities()
{
    CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= 6; ++id) {
        if (cities->findCity(id))
            continue;
        auto city = std::make_unique<CCity>();
        city->id = id;
        cities->addCity(std::move(city));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureCities();
    const std::string text(reinterpret_cast<const char*>(data), size);
    CXMLDocment document(text.c_str());
    if (!document.loaded())
        return 0;
    CCampManager* camps = CCampManager::getInstance();
    camps->clearAll();
    CCampRelationManager::getInstance()->clear();
    const CXMLNode root = document.rootElement();
    for (CXMLNode node = root.firstChild("camp"); node; node = node.nextSiblingNamed("camp")) {
        CCamp* camp = camps->createCamp(node.attributeInt("id", 0));
        if (!camp)
            continue;
        if (node.attribute("a0"))
            camp->loadFromStage(node);
        else
            camp->load(node);
        camps->registerCamp(camp);
    }
    CCampRelationManager::getInstance()->loadRelations(root.firstChild("camprelationship"));
    CCampRelationManager::getInstance()->loadArmistice(root.firstChild("camparmistice"));
    for (CXMLNode node = root.firstChild("city"); node; node = node.nextSiblingNamed("city")) {
        CCity* city = CCityManager::getInstance()->findCity(1 + (node.attributeInt("id", 1) & 3));
        if (node.attribute("a0"))
            city->readStageElement(node);
        else
            city->load(node);
    }
    camps->loadPlayerConfig(root.firstChild("playerconfiginfo"));
    camps->clearAll();
    return 0;
}
