#pragma once

#include "2d/CCLayer.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <string>
#include <vector>

class CArmyListVertical;
class CArmyUnit;
class CCity;
class CGeneral;
class CGeneralListVertical;
class MyRichText;
struct RichTextSegment;

// The training page (tab page kind 4): one garrison unit of the city and up to three idle officers who train
// it, each adding his monthly experience and morale gains.
class CTrainUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "military_train.csb";
    static constexpr int kPageKind = 4;
    static constexpr int kMaxTrainers = 3;
    static constexpr int kFullTrainersText = 814;
    static constexpr int kIllustration = 31;

    static CTrainUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();
    // 3 less the city's officers training the unit (3 for a city without officers).
    static int freeTrainerSlots(CCity* city, const CArmyUnit* unit);
    // A unit fully trained: experience and morale both at 100 or more.
    static bool fullyTrained(const CArmyUnit* unit);

    void attachPage(int frameValue, CCity* city, int value2) override { m_city = city; }
    void showPage(int tabIndex) override { reload(); }
    void confirmPage(int tabIndex) override { startTraining(); }
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // The page rebuilt for its city (the player's capital when it holds none).
    void reload();
    void chooseUnit(CArmyUnit* unit);
    void takeTrainers();
    void startTraining();

    CCity* city() const { return m_city; }
    CArmyListVertical* unitList() const { return m_units; }
    CGeneralListVertical* generalList() const { return m_generals; }
    CArmyUnit* trainedUnit() const { return m_unit; }
    std::string gainsText() const;
    int lastPrompt() const { return m_lastPrompt; }
    std::string illustrationText() const { return m_caption; }

private:
    CTrainUI() = default;
    bool initPage();
    void fillUnitList();
    void fillGeneralList();
    void refresh();
    void writeUnitRow(void* unit, int line, std::vector<RichTextSegment>& out) const;
    void writeGeneralRow(void* general, int line, std::vector<RichTextSegment>& out) const;

    CGeneralListVertical* m_generals = nullptr;
    CArmyListVertical* m_units = nullptr;
    std::array<CGeneral*, kMaxTrainers> m_trainers{};
    CArmyUnit* m_unit = nullptr;
    MyRichText* m_gains = nullptr;
    cocos2d::Node* m_root = nullptr;
    CCity* m_city = nullptr;
    int m_lastPrompt = 0;
    std::string m_caption;
};
