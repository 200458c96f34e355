// The general editor's generation and the face editor's faces: 100 random persons of profiles cycling
// through 1..11 (each is made inside one button press; goal: 100 well under a second, so one press never
// stalls), and 100 composed faces from the shipped parts (the portraits of a full list; goal: under 100 ms
// beyond the picture loads, so every part is decoded once before the timing and lent to the composing).
#include <benchmark/benchmark.h>

#include "common/GameRandom.h"
#include "editor/CPeopleDatabase.h"
#include "editor/FaceListEdit.h"
#include "editor/PersonGenerator.h"
#include "general/FaceComponents.h"
#include "platform/CCImage.h"
#include "platform/Platform.h"

#include <map>
#include <string>
#include <vector>

namespace {

// Each part decoded once; the composer releases what the loader gives, so every loan is retained first.
std::map<std::string, cocos2d::Image*>& decodedParts()
{
    static std::map<std::string, cocos2d::Image*> parts;
    return parts;
}

cocos2d::Image* lendDecodedPart(const std::string& fileName)
{
    auto& parts = decodedParts();
    auto at = parts.find(fileName);
    if (at == parts.end())
        at = parts.emplace(fileName, loadFacePicture(fileName)).first;
    if (at->second)
        at->second->retain();
    return at->second;
}

void BM_RandomPersons(benchmark::State& state)
{
    CPeopleDatabase::destroyInstance();
    CPeopleDatabase* db = CPeopleDatabase::getInstance();
    db->loadConfiguredGenerals();
    CPeopleRecord* p = db->createCustomPerson();
    const auto portraits = [](int sex) { return std::vector<int>{1 + sex, 3, 10000}; };
    seedRandom(5);
    platform::crtSrand(5);
    for (auto _ : state)
        for (int n = 0; n < 100; ++n) {
            p->resetAsNew();
            person_gen::randomizePerson(*p, 1 + n % person_gen::kProfiles, *db, portraits);
            benchmark::DoNotOptimize(p->ability[0]);
        }
    CPeopleDatabase::destroyInstance();
}
BENCHMARK(BM_RandomPersons)->Unit(benchmark::kMillisecond);

void BM_ComposeFaces(benchmark::State& state)
{
    const auto layers = makeFaceLayers(getFaceComponentTable());
    std::vector<TFaceRecord> faces;
    for (int n = 0; n < 100; ++n) {
        face_edit::addNewFace(faces);
        TFaceRecord& face = faces.back();
        face.sex = n % 2;
        for (int slot = 0; slot < kFaceLayerCount; ++slot) {
            const int count = face_edit::candidateCount(layers, slot, face.sex);
            face_edit::setChoice(face, layers, slot, count > 0 ? n % count : 0);
        }
    }
    for (const TFaceRecord& face : faces)
        composeFaceCanvas(face, layers, &lendDecodedPart);
    for (auto _ : state)
        for (const TFaceRecord& face : faces)
            benchmark::DoNotOptimize(composeFaceCanvas(face, layers, &lendDecodedPart).data());
    for (auto& part : decodedParts())
        if (part.second)
            part.second->release();
    decodedParts().clear();
}
BENCHMARK(BM_ComposeFaces)->Unit(benchmark::kMillisecond);

} // namespace
