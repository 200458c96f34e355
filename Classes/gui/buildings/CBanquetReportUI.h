#pragma once

#include "2d/CCLayer.h"
#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"

#include <list>
#include <string>
#include <vector>

class CGeneral;
class MyRichScrollView2;

// One scene of a banquet: its kind (0, 1 quarrels; 2 a drinking bout; 3, 4 toasts; 5 a guest toasting all;
// 6, 7 a guest leaving, 7 drunk) and who takes part.
struct BanquetScene {
    int kind = 0;
    std::vector<CGeneral*> participants;
};

// The report of a banquet just held: one to three random scenes among the guests, one every three seconds,
// then each guest but the leader gains relation with his leader and loyalty, and may get drunk. Closing early
// still gives the gains, without their lines, and skips the scenes not yet played.
class CBanquetReportUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "banquetreportui.csb";
    static constexpr float kFirstWait = 2.f;
    static constexpr float kSceneWait = 3.f;
    static constexpr float kHop = 0.01f;

    static CBanquetReportUI* getInstance();
    static void destroyInstance();

    // Starts the report of the guests (ids in guest order) at a banquet of the grade.
    void open(const std::list<int>& guests, int grade);
    void close(cocos2d::Ref* sender = nullptr);
    // Replaces (and deletes) the delegate told 1 when the report closes.
    void setCloseDelegate(galehold::IDelegate1<unsigned>* delegate);

    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override { close(); }

    const std::vector<BanquetScene>& scenes() const { return m_scenes; }
    int sceneIndex() const { return m_sceneIndex; }
    bool isSettled() const { return m_settled; }
    int grade() const { return m_grade; }
    const std::list<int>& availableGuests() const { return m_available; }
    MyRichScrollView2* log() const { return m_log; }
    // The lines written since the open (a long one may take more than a row of the log).
    int linesWritten() const { return m_linesWritten; }

private:
    CBanquetReportUI() = default;
    ~CBanquetReportUI() override;
    bool initScreen();

    void step();
    void scheduleStep(float delay);
    void playScene(const BanquetScene& scene);
    void settle();
    // Gives every guest but the leader his gains and his drunk roll; with lines, each is logged.
    void giveGains(bool withLines);

    // A guest drawn from the available ones who is not the leader nor the one given; null when nobody is left
    // who could be drawn.
    CGeneral* drawGuest(const CGeneral* other);
    void addPairScene(int kind);
    void addGuestScene(int kind, CGeneral* guest);
    void addFallbackScene(CGeneral* guest);
    void removeAvailable(const CGeneral* guest);
    void appendLog(const std::string& line);
    void appendLine(int textId, const CGeneral* a, const CGeneral* b, int value, int argumentCount);

    galehold::COwnedDelegate<unsigned> m_closeDelegate;
    std::list<int> m_guests;
    std::list<int> m_available;
    std::vector<BanquetScene> m_scenes;
    int m_sceneIndex = -2;
    int m_grade = 0;
    bool m_settled = false;
    int m_linesWritten = 0;
    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    MyRichScrollView2* m_log = nullptr;
};
