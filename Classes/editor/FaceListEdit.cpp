/*
 * Edits face records in memory and turns a list of them into XML text and back. Each face holds
 * one candidate index per slot, and candidateCount gives the upper bound that reading, stepping
 * and partner slots are checked against, with 0 as the fallback. The functions keep no state;
 * faces and layers belong to the caller.
 */
#include "editor/FaceListEdit.h"

#include "platform/FileIO.h"
#include "common/TextBuffer.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>

namespace face_edit {

namespace {

constexpr int kFirstShared = 12;
constexpr int kLastShared = 21;

// Slots a sex never draws: a woman's face has no 5, 8, 9, 22, 24, 25; a man's no 7 and 11.
constexpr bool kAvailable[2][kFaceLayerCount] = {
    {1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};

// Index 0 is exempt, so several shared slots may show it at once and the search in steppedChoice
// has a place to end.
bool sharedIndexTaken(const TFaceRecord& face, int slot, int index)
{
    if (index == 0)
        return false;
    for (int k = kFirstShared; k <= kLastShared; ++k)
        if (k != slot && face.choice[k] == index)
            return true;
    return false;
}

bool validSex(int sex)
{
    return sex == 0 || sex == 1;
}

} // namespace

bool isSlotAvailable(int sex, int slot)
{
    return validSex(sex) && slot >= 0 && slot < kFaceLayerCount && kAvailable[sex][slot];
}

int candidateCount(const Layers& layers, int slot, int sex)
{
    // Slot and sex index arrays below, so they are checked first. A face of any other sex has 0
    // candidates everywhere, and readFaces sets all its choices to 0.
    if (!validSex(sex) || slot < 0 || slot >= kFaceLayerCount)
        return 0;
    return static_cast<int>(layers[static_cast<std::size_t>(slot)].bySex[sex].size());
}

int newFaceId(const std::vector<TFaceRecord>& faces)
{
    std::set<int> taken;
    for (const TFaceRecord& f : faces)
        taken.insert(f.id);
    // Gaps are filled: with 10000, 10001 and 10003 taken, the new id is 10002.
    int id = kFirstFaceId;
    while (taken.count(id) != 0)
        ++id;
    return id;
}

std::size_t addNewFace(std::vector<TFaceRecord>& faces)
{
    TFaceRecord face;
    face.id = newFaceId(faces);
    face.sex = 1;
    // A list sorted by id stays sorted. Faces from the returned position on move up by one, so
    // positions remembered from before may no longer fit.
    auto at = std::find_if(faces.begin(), faces.end(), [&](const TFaceRecord& f) { return f.id > face.id; });
    // The insert may move the list: its start is read only after it.
    const auto inserted = faces.insert(at, face);
    return static_cast<std::size_t>(inserted - faces.begin());
}

bool readFaces(const char* text, const Layers& layers, std::vector<TFaceRecord>& out)
{
    std::vector<TFaceRecord> faces;
    if (!readFaceList(text, faces, FaceListReading::InFileOrder))
        return false;
    for (TFaceRecord& face : faces)
        for (int k = 0; k < kFaceLayerCount; ++k)
            if (face.choice[k] < 0 || face.choice[k] >= candidateCount(layers, k, face.sex))
                face.choice[k] = 0;
    // The faces are added behind those already in out, which is not cleared.
    out.insert(out.end(), faces.begin(), faces.end());
    return true;
}

std::string writeFaces(const std::vector<TFaceRecord>& faces)
{
    std::string text;
    char line[96];
    std::snprintf(line, sizeof line, "<GeneralFace count=\"%zu\">\n", faces.size());
    text += line;
    for (const TFaceRecord& face : faces) {
        std::snprintf(line, sizeof line, "<FaceItem id=\"%d\" sex=\"%d\">\n", face.id, face.sex);
        text += line;
        for (int k = 0; k < kFaceLayerCount; ++k) {
            std::snprintf(line, sizeof line, "   <Component id=\"%d\" item=\"%d\"/>\n", k, face.choice[k]);
            text += line;
        }
        text += "</FaceItem>\n";
    }
    text += "</GeneralFace>\n";
    return text;
}

bool saveFaces(const std::vector<TFaceRecord>& faces, const std::string& path, std::string* why)
{
    CTextBuffer buffer;
    const std::string text = writeFaces(faces);
    buffer.append(text.data(), text.size());
    return buffer.writeToFile(path, false, why) == CTextBuffer::kWriteOk;
}

std::string faceListPath()
{
    return writablePath() + kFaceListFile;
}

void resetChoices(TFaceRecord& face)
{
    std::fill(std::begin(face.choice), std::end(face.choice), 0);
}

void setSex(TFaceRecord& face, int sex)
{
    // Any nonzero value becomes 1, because sex serves as an array index.
    face.sex = sex != 0 ? 1 : 0;
    resetChoices(face);
}

int steppedChoice(const TFaceRecord& face, const Layers& layers, int slot, bool next)
{
    const int n = candidateCount(layers, slot, face.sex);
    // This also guards the access below, since a slot out of range has no candidates.
    if (n <= 0)
        return 0;
    int index = face.choice[slot];
    if (index < 0 || index >= n)
        index = 0;
    index = next ? (index + 1 >= n ? 0 : index + 1) : (index - 1 < 0 ? n - 1 : index - 1);
    // Both directions lead to 0, where the loop ends. With 5 candidates and index 2 shown by
    // another shared slot, next from 1 gives 3, and next from 4 gives 0.
    if (slot >= kFirstShared && slot <= kLastShared)
        while (index != 0 && sharedIndexTaken(face, slot, index))
            index = next ? (index + 1 >= n ? 0 : index + 1) : index - 1;
    return index;
}

void setChoice(TFaceRecord& face, const Layers& layers, int slot, int index)
{
    if (slot < 0 || slot >= kFaceLayerCount)
        return;
    // Stored as given, so the index must already be a candidate of this slot. Only the partner is
    // checked: slot 6 set to 4 gives slot 23 a 4 if that has at least 5 candidates, else 0.
    face.choice[slot] = index;
    auto follow = [&](int partner) {
        face.choice[partner] = index >= 0 && index < candidateCount(layers, partner, face.sex) ? index : 0;
    };
    if (slot == 6)
        follow(23);
    else if (slot == 8)
        follow(24);
}

} // namespace face_edit
