#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cocos2d {
class Image;
}

// One part a composed face is built from; ID 0 draws nothing.
struct TFaceComponent {
    int32_t ID = 0;
    std::string FileName; // under res/generalfacecomponent/
    int32_t Type = 0;
    int32_t Sex = 0; // the face sex that may use it: 1 a man, 0 a woman, as a person's sex
};

inline constexpr int kFaceLayerCount = 26;
inline constexpr int kFaceSide = 128;
inline constexpr std::size_t kFaceCanvasBytes = std::size_t(kFaceSide) * kFaceSide * 4;

// The process-wide component table of "config/general/generaliconcomponent.txt", loaded on first use.
const std::vector<TFaceComponent>& getFaceComponentTable();
// Parses a component table text; rows without a FileName text are skipped. False (nothing appended) when the
// text is not JSON of the table shape.
bool loadFaceComponents(std::string_view text, std::vector<TFaceComponent>& out);

// One face layer: its component type and the component lists for sex 0 and sex 1.
struct TFaceLayer {
    int type = 0;
    std::vector<const TFaceComponent*> bySex[2];
};
// The 26 layers over a table: the head record first where the layer has one, then that type's components.
std::array<TFaceLayer, kFaceLayerCount> makeFaceLayers(const std::vector<TFaceComponent>& table);
// The layers drawn for a sex, bottom first.
const std::vector<int>& faceDrawOrder(int sex);

// A composed face as the face editor stores it.
struct TFaceRecord {
    int id = 0;
    int sex = 0;
    int choice[kFaceLayerCount] = {};
};

// How a face list is kept: by id for the portraits (an id below 10,000 is skipped, a later face replaces an
// earlier one of the same id), or every face as the file lists it for the face editor.
enum class FaceListReading { ById, InFileOrder };
// Faces of "generalfacelist.xml": children in document order whatever their names; a face of a sex other than
// 0 or 1 is skipped, and so is a layer entry outside 0..25. False when the text does not parse.
bool readFaceList(const char* text, std::vector<TFaceRecord>& out, FaceListReading reading = FaceListReading::ById);

// Blends a 128 x 128 RGBA picture over the canvas: colour = source x a + canvas x (1 - a), the canvas alpha
// untouched. A picture of another size or a canvas of another length is refused (false, canvas unchanged).
bool blendFaceLayer(std::vector<unsigned char>& canvas, cocos2d::Image& layer);
// Copies a 128 x 128 RGBA background over the canvas; refused like a layer.
bool copyFaceBackground(std::vector<unsigned char>& canvas, cocos2d::Image& background);

// Loads a component picture by file name (un-premultiplied); null when it does not load.
using FacePictureLoader = cocos2d::Image* (*)(const std::string& fileName);
// Draws the face onto a 128 x 128 canvas of 65,536 bytes: bk.png, then every layer of the sex's draw order
// whose choice names a component with an ID. A choice outside its layer's list is skipped.
std::vector<unsigned char> composeFaceCanvas(const TFaceRecord& face,
                                             const std::array<TFaceLayer, kFaceLayerCount>& layers,
                                             FacePictureLoader load);
// The engine loader for res/generalfacecomponent/ (the caller releases the picture).
cocos2d::Image* loadFacePicture(const std::string& fileName);
