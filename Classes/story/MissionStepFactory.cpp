// The step class of each step kind.
#include "story/CADCommonTalk.h"
#include "story/CAddTaskMission.h"
#include "story/CBlockPestilence.h"
#include "story/CCommonTalk.h"
#include "story/CEndMission.h"
#include "story/CFunctionMission.h"
#include "story/CGotoMission.h"
#include "story/CIfMission.h"
#include "story/CMilitaryUIMission.h"
#include "story/CMission.h"
#include "story/COpenUIMission.h"
#include "story/CQueryTalkMission.h"
#include "story/CSelectGeneralMission.h"
#include "story/CSoloUIMission.h"
#include "story/CTalkMission.h"
#include "story/CTradeUIMission.h"
#include "story/CWeaponMakeUIMission.h"
#include "story/CWeaponType.h"
#include "story/MissionScriptReader.h"
#include "story/TMissionInfo.h"

// Maps the step's kind to its class and hands the new object to the caller, who owns it through
// the unique_ptr. Both the mission and the step are passed on by reference to the constructor, and
// the step's contents are not examined here beyond its kind.
std::unique_ptr<CSubMission> makeMissionStep(CMission& mission, const TMissionStepInfo& step)
{
    using namespace missionkind;
    // The cases follow the numbers of missionkind, so a kind added there also needs a case here.
    // Without one its steps come out as null. For example, kind 6 gives a CGotoMission, while kind
    // 5 has no case.
    switch (step.kind) {
    case kQueryTalk:
        return std::make_unique<CQueryTalkMission>(mission, step);
    case kIf:
        return std::make_unique<CIfMission>(mission, step);
    case kTalk:
        return std::make_unique<CTalkMission>(mission, step);
    case kSelectGeneral:
        return std::make_unique<CSelectGeneralMission>(mission, step);
    case kEnd:
        return std::make_unique<CEndMission>(mission, step);
    case kGoto:
        return std::make_unique<CGotoMission>(mission, step);
    case kAddMission:
        return std::make_unique<CAddTaskMission>(mission, step);
    case kFunction:
        return std::make_unique<CFunctionMission>(mission, step);
    case kCommonTalk:
        return std::make_unique<CCommonTalk>(mission, step);
    // Kinds 10 and 15 go through the same switch as the kinds a script can name, so the caller
    // needs no separate path for them.
    case kOpenUI:
        return std::make_unique<COpenUIMission>(mission, step);
    case kTradeUI:
        return std::make_unique<CTradeUIMission>(mission, step);
    case kSoloUI:
        return std::make_unique<CSoloUIMission>(mission, step);
    case kWeaponType:
        return std::make_unique<CWeaponType>(mission, step);
    case kWeaponMake:
        return std::make_unique<CWeaponMakeUIMission>(mission, step);
    case kADCommonTalk:
        return std::make_unique<CADCommonTalk>(mission, step);
    case kMilitaryUI:
        return std::make_unique<CMilitaryUIMission>(mission, step);
    case kBlockPestilence:
        return std::make_unique<CBlockPestilence>(mission, step);
    // Reached by kind 5, by negative numbers and by anything above 17. The caller must test for
    // null before using the step.
    default:
        return nullptr;
    }
}
