#pragma once

#include "general/CWork.h"

class CTextBuffer;
class CXMLNode;

// The saves and loads of the types whose steps are the record's own (the city works, conscription, the
// walks on the map, research, training, the followers ...), which the work types' table hands each type.
// A save writes its type's data; a load reads the work element and its workdata child into its type's data
// and says whether the ids and values check out; a check after the load looks at the other works read.
namespace ownworksave {

// Agriculture, business, irrigation, safety and defence (0..4), and intelligence (10), over one kind of data.
void saveDevelopment(const CWork& work, const TCityWorkData& d, CTextBuffer& out);
bool loadDevelopment(CWork& work, const CXMLNode& element, const CXMLNode& data);
void saveIntelligence(const CWork& work, const TCityWorkData& d, CTextBuffer& out);
bool loadIntelligence(CWork& work, const CXMLNode& element, const CXMLNode& data);

void saveConscription(const CWork& work, const TConscriptData& d, CTextBuffer& out);
bool loadConscription(CWork& work, const CXMLNode& element, const CXMLNode& data);
void saveReinforcement(const CWork& work, const TReinforceData& d, CTextBuffer& out);
bool loadReinforcement(CWork& work, const CXMLNode& element, const CXMLNode& data);
void saveConvoy(const CWork& work, const TConvoyData& d, CTextBuffer& out);
bool loadConvoy(CWork& work, const CXMLNode& element, const CXMLNode& data);
void saveResearch(const CWork& work, const TResearchData& d, CTextBuffer& out);
bool loadResearch(CWork& work, const CXMLNode& element, const CXMLNode& data);
void saveWalkBack(const CWork& work, const TWalkBackData& d, CTextBuffer& out);
bool loadWalkBack(CWork& work, const CXMLNode& element, const CXMLNode& data);
void saveTraining(const CWork& work, const TTrainingData& d, CTextBuffer& out);
bool loadTraining(CWork& work, const CXMLNode& element, const CXMLNode& data);
void saveGoToCity(const CWork& work, const TGoToCityData& d, CTextBuffer& out);
bool loadGoToCity(CWork& work, const CXMLNode& element, const CXMLNode& data);
void saveRelocation(const CWork& work, const TRelocationData& d, CTextBuffer& out);
bool loadRelocation(CWork& work, const CXMLNode& element, const CXMLNode& data);
void saveIdleHappening(const CWork& work, const TIdleHappeningData& d, CTextBuffer& out);
bool loadIdleHappening(CWork& work, const CXMLNode& element, const CXMLNode& data);

// The followers of a march (21), of a relocation (22) and of a research (23) name their master each its own way.
void saveFightFollower(const CWork& work, const TFollowerData& d, CTextBuffer& out);
bool loadFightFollower(CWork& work, const CXMLNode& element, const CXMLNode& data);
void saveRelocationFollower(const CWork& work, const TFollowerData& d, CTextBuffer& out);
bool loadRelocationFollower(CWork& work, const CXMLNode& element, const CXMLNode& data);
void saveResearchAssistant(const CWork& work, const TFollowerData& d, CTextBuffer& out);
bool loadResearchAssistant(CWork& work, const CXMLNode& element, const CXMLNode& data);
// After every work of the save is read, a follower whose master holds no work it can follow is dropped.
void checkFightFollower(CWork& work);
void checkRelocationFollower(CWork& work);
void checkResearchAssistant(CWork& work);

// The visitor's walk (32) and the refugees (33) walk over one kind of data; the refugees keep what they carry.
void saveVisitorWalk(const CWork& work, const TTripData& d, CTextBuffer& out);
bool loadVisitorWalk(CWork& work, const CXMLNode& element, const CXMLNode& data);
void saveRefugees(const CWork& work, const TTripData& d, CTextBuffer& out);
bool loadRefugees(CWork& work, const CXMLNode& element, const CXMLNode& data);

} // namespace ownworksave
