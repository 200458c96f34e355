/*
 * Composes a face in memory from component pictures. The component table is sorted into 26 layers
 * with one list per sex, a face record read from XML holds an index into the list of each layer,
 * and composeFaceCanvas blends the chosen pictures over a background in a fixed order. The layers
 * point into the table, so it must outlive them and stay unchanged. A stored choice is only a
 * position, so reordering the table changes how saved faces look.
 */
#include "general/FaceComponents.h"

#include "general/StoryFolderName.h"

#include "common/ConfigTable.h"
#include "platform/FileIO.h"
#include "common/DebugLog.h"
#include "common/XMLDocment.h"

#include "base/CCConsole.h"
#include "platform/CCImage.h"

#include <cstring>
#include <map>

namespace {

constexpr const char* kComponentTablePath = "config/general/generaliconcomponent.txt";
constexpr int kFirstFaceId = 10000;
// The face editor keeps a few hundred faces at most; a list far longer is not one of its files.
constexpr std::size_t kMaxFaces = 20000;

// The type selects components by their Type; head puts the table's first record at the front of
// the layer's lists.
struct TLayerSpec {
    int type;
    bool head;
};
// The position in this array is the layer number used by face files and by faceDrawOrder, so
// entries must keep their places. Types repeat on purpose of the lookup: layers 12 to 21 all offer
// type 1, so one face can carry ten parts of it.
constexpr TLayerSpec kLayers[kFaceLayerCount] = {
    {14, false}, {7, false}, {5, false}, {4, false}, {6, false}, {8, true},  {3, true},  {12, true}, {0, true},
    {2, true},   {9, true},  {13, true}, {1, true},  {1, true},  {1, true},  {1, true},  {1, true},  {1, true},
    {1, true},   {1, true},  {1, true},  {1, true},  {15, true}, {10, true}, {11, true}, {2, true},
};

// The byte count also rejects a picture of the right size in another pixel format: 128 x 128 at
// three bytes a pixel is 49,152 bytes, not 65,536, and the blend would read past its end.
bool isFacePicture(cocos2d::Image& image)
{
    return image.getWidth() == kFaceSide && image.getHeight() == kFaceSide && image.getData() &&
           static_cast<std::size_t>(image.getDataLen()) == kFaceCanvasBytes;
}

// A picture loaded with the premultiplication switch off, as the blend expects straight colour.
cocos2d::Image* loadStraight(const std::string& path)
{
    auto* image = new cocos2d::Image();
    // The switch is shared by all image loading, so its former value is put back right after the
    // load, before success is tested.
    const bool previous = cocos2d::Image::isPNGPremultipliedAlphaEnabled();
    cocos2d::Image::setPNGPremultipliedAlphaEnabled(false);
    const bool ok = image->initWithImageFile(path);
    cocos2d::Image::setPNGPremultipliedAlphaEnabled(previous);
    if (!ok) {
        image->release();
        return nullptr;
    }
    return image;
}

} // namespace

bool loadFaceComponents(std::string_view text, std::vector<TFaceComponent>& out)
{
    CConfigTable table;
    if (!table.parse(text))
        return false;
    for (int i = 0; i < table.rowCount(); ++i) {
        CConfigRow row = table.row(i);
        if (!row.has("FileName"))
            continue;
        TFaceComponent c;
        c.ID = row.getInt("ID");
        c.FileName = row.getText("FileName");
        c.Type = row.getInt("Type");
        c.Sex = row.getInt("Sex");
        out.push_back(std::move(c));
    }
    return true;
}

const std::vector<TFaceComponent>& getFaceComponentTable()
{
    // Built once, on the first call, and constant afterwards, so pointers taken into it by
    // makeFaceLayers stay valid.
    static const std::vector<TFaceComponent> table = [] {
        std::vector<TFaceComponent> loaded;
        // A shipped table that does not parse is a broken install, not a game without faces.
        fatalFileError(resourceFileExists(kComponentTablePath) &&
                           !loadFaceComponents(readResourceText(kComponentTablePath), loaded),
                       kComponentTablePath, "not a table of face components (not JSON, or no list)");
        return loaded;
    }();
    return table;
}

std::array<TFaceLayer, kFaceLayerCount> makeFaceLayers(const std::vector<TFaceComponent>& table)
{
    std::array<TFaceLayer, kFaceLayerCount> layers;
    for (int c = 0; c < kFaceLayerCount; ++c) {
        TFaceLayer& layer = layers[static_cast<std::size_t>(c)];
        layer.type = kLayers[c].type;
        // The head goes into both lists whatever its own Type and Sex. It shifts the rest by one:
        // the first matching component is choice 1 on such a layer and choice 0 on the others.
        if (kLayers[c].head && !table.empty())
            for (auto& list : layer.bySex)
                list.push_back(&table.front());
        for (int sex = 0; sex < 2; ++sex)
            for (const TFaceComponent& component : table)
                if (component.Type == layer.type && component.Sex == sex)
                    layer.bySex[sex].push_back(&component);
    }
    return layers;
}

// The numbers are layer indices, not component types. A layer left out of a list, such as 7 for
// sex 1, is not drawn whatever its choice says.
const std::vector<int>& faceDrawOrder(int sex)
{
    static const std::vector<int> male = {23, 0, 10, 2, 1, 3, 4, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 6, 11, 7};
    static const std::vector<int> female = {24, 23, 0,  10, 5,  1,  4,  2,  3,  6,  22, 9,
                                            25, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 8};
    return sex == 1 ? female : male;
}

bool readFaceList(const char* text, std::vector<TFaceRecord>& out, FaceListReading reading)
{
    const bool byId = reading == FaceListReading::ById;
    CXMLDocment document(text ? text : "");
    if (!document.loaded())
        return false;
    CXMLNode root = document.firstElement("GeneralFace");
    std::map<int, std::size_t> place; // face id -> its index in out
    // Faces already in out take part, so reading a second list by id into the same vector replaces
    // faces of the first.
    for (std::size_t i = 0; i < out.size(); ++i)
        place.emplace(out[i].id, i);
    for (CXMLNode e = root.firstChildAny(); e; e = e.nextSibling()) {
        TFaceRecord face;
        face.id = e.attributeInt("id", 0);
        face.sex = e.attributeInt("sex", 0);
        if ((byId && face.id < kFirstFaceId) || (face.sex != 0 && face.sex != 1)) {
            cocos2d::log("face list: face %d of sex %d skipped", face.id, face.sex);
            continue;
        }
        for (CXMLNode part = e.firstChildAny(); part; part = part.nextSibling()) {
            const int layer = part.attributeInt("id", 0);
            if (layer < 0 || layer >= kFaceLayerCount) {
                cocos2d::log("face list: face %d names layer %d; skipped", face.id, layer);
                continue;
            }
            // A layer the file does not mention keeps choice 0, which on a head layer is the
            // table's first record.
            face.choice[layer] = part.attributeInt("item", 0);
        }
        // out.size() is the index the face gets if it is appended below. Replacing is tried before
        // the bound is tested, since it does not make the list longer.
        auto [at, fresh] = place.emplace(face.id, out.size());
        if (!fresh && byId) {
            out[at->second] = face;
        } else if (out.size() >= kMaxFaces) {
            cocos2d::log("face list: more than %zu faces; the rest is not read", kMaxFaces);
            break;
        } else {
            out.push_back(face);
        }
    }
    return true;
}

bool copyFaceBackground(std::vector<unsigned char>& canvas, cocos2d::Image& background)
{
    if (canvas.size() != kFaceCanvasBytes || !isFacePicture(background))
        return false;
    const unsigned char* src = background.getData();
    std::memcpy(canvas.data(), src, kFaceCanvasBytes);
    return true;
}

bool blendFaceLayer(std::vector<unsigned char>& canvas, cocos2d::Image& layer)
{
    if (canvas.size() != kFaceCanvasBytes || !isFacePicture(layer))
        return false;
    const unsigned char* src = layer.getData();
    // Four bytes a pixel: red, green, blue, then alpha.
    for (std::size_t p = 0; p < kFaceCanvasBytes; p += 4) {
        const unsigned a = src[p + 3];
        if (a == 0)
            continue;
        // For example, source 200 with alpha 128 over canvas 100 gives f of about 0.502 and 100.4
        // + 49.8 = 150.2, cut to 150. Alpha 255 gives f = 1 and the source colour itself.
        const float f = static_cast<float>(a) / 255.0f;
        for (std::size_t k = 0; k < 3; ++k)
            canvas[p + k] = static_cast<unsigned char>(
                static_cast<int>(static_cast<float>(src[p + k]) * f + static_cast<float>(canvas[p + k]) * (1.0f - f)));
    }
    return true;
}

// A refused name gives null like a failed load, so composeFaceCanvas passes over that part and
// goes on.
cocos2d::Image* loadFacePicture(const std::string& fileName)
{
    if (!isSingleFolderName(fileName))
        return nullptr;
    return loadStraight("res/generalfacecomponent/" + fileName);
}

std::vector<unsigned char> composeFaceCanvas(const TFaceRecord& face,
                                             const std::array<TFaceLayer, kFaceLayerCount>& layers,
                                             FacePictureLoader load)
{
    std::vector<unsigned char> canvas(kFaceCanvasBytes, 0);
    // The sex indexes bySex below, so any other value must leave here, with an all-zero canvas.
    if (face.sex != 0 && face.sex != 1)
        return canvas;
    // The background is copied with its alpha, and blending never changes alpha, so the background
    // alone decides how opaque the finished face is.
    if (cocos2d::Image* background = load("bk.png")) {
        if (!copyFaceBackground(canvas, *background))
            cocos2d::log("face %d: bk.png is not a 128 x 128 picture; left transparent", face.id);
        // Each loaded picture is released here after use, so the loader must hand over a reference
        // of its own.
        background->release();
    }
    for (int c : faceDrawOrder(face.sex)) {
        const auto& list = layers[static_cast<std::size_t>(c)].bySex[face.sex];
        const int choice = face.choice[c];
        // The choice comes from a file and may be any number. An empty list refuses even choice 0.
        if (choice < 0 || static_cast<std::size_t>(choice) >= list.size()) {
            cocos2d::log("face %d: choice %d of layer %d outside its list; skipped", face.id, choice, c);
            continue;
        }
        const TFaceComponent* component = list[static_cast<std::size_t>(choice)];
        // Tested before loading, so the file name of a record that draws nothing is not used.
        if (component->ID == 0)
            continue;
        cocos2d::Image* picture = load(component->FileName);
        if (!picture)
            continue;
        if (!blendFaceLayer(canvas, *picture))
            cocos2d::log("face %d: %s is not a 128 x 128 picture; skipped", face.id, component->FileName.c_str());
        picture->release();
    }
    return canvas;
}
