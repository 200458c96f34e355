#pragma once

#include "general/FaceComponents.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The face editor's rules on its list of composed faces, apart from the screen: which slots a sex uses, the
// stepping of a slot through its candidates, the ids of new faces, and the file the portraits read.
namespace face_edit {

inline constexpr int kFirstFaceId = 10000;
inline constexpr const char* kFaceListFile = "generalfacelist.xml";
using Layers = std::array<TFaceLayer, kFaceLayerCount>;

// Whether a slot (0..25) is used by faces of the sex (0 or 1).
bool isSlotAvailable(int sex, int slot);

// The lowest id from 10,000 that no face of the list holds.
int newFaceId(const std::vector<TFaceRecord>& faces);
// Adds a new face (sex 1, every slot 0) with that id before the first face of a larger id, or at the end;
// returns its position.
std::size_t addNewFace(std::vector<TFaceRecord>& faces);

// The faces of a list text in file order. A choice outside its slot's candidates for the face's sex reads
// as 0. False (out untouched) when the text does not parse.
bool readFaces(const char* text, const Layers& layers, std::vector<TFaceRecord>& out);
// The list text: a head with the count, every face with all 26 slots, a tail.
std::string writeFaces(const std::vector<TFaceRecord>& faces);
// Writes the list to path, replacing the file only when the whole text is written; false otherwise.
bool saveFaces(const std::vector<TFaceRecord>& faces, const std::string& path, std::string* why = nullptr);
// The writable folder followed by the list's name.
std::string faceListPath();

// A new sex starts every slot over at 0.
void setSex(TFaceRecord& face, int sex);
void resetChoices(TFaceRecord& face);
// The index the left (next false) or right arrow gives slot k; slots 12..21 skip indexes another of them
// shows, index 0 always allowed.
int steppedChoice(const TFaceRecord& face, const Layers& layers, int slot, bool next);
// Sets slot k; slot 6 carries its index to slot 23 and slot 8 to slot 24 where those have that many
// candidates, else they take 0.
void setChoice(TFaceRecord& face, const Layers& layers, int slot, int index);
// The number of candidates of a slot for a sex.
int candidateCount(const Layers& layers, int slot, int sex);

} // namespace face_edit
