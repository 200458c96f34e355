/*
 * Reads an atlas plist into a map of frames by integer key. The constructor and fromText both end
 * in read, which walks the root dict once, collecting frame rectangles and the texture size, and
 * only afterwards derives the texture coordinates, so the two sections may come in either order. A
 * text that does not load leaves the table empty. frameKey decides the key under which a frame is
 * stored, and the find methods look that key up again.
 */
#include "common/PlistFrameTable.h"

#include <cstdio>
#include <cstring>

#include "common/Hash.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "platform/CCFileUtils.h"

namespace {

// Copies at most size - 1 bytes and always terminates.
void copyBounded(char* out, std::size_t size, const char* text)
{
    std::size_t n = text ? std::strlen(text) : 0;
    if (n >= size)
        n = size - 1;
    if (n)
        std::memcpy(out, text, n);
    out[n] = '\0';
}

// Keeps what follows the last slash or backslash and cuts it at its last dot: "ui/hero.big.png"
// gives "hero.big". The cut to 63 bytes comes before the search for the dot.
void baseName(const char* keyText, char (&out)[64])
{
    const char* start = keyText;
    for (const char* p = keyText; *p; ++p)
        if (*p == '/' || *p == '\\')
            start = p + 1;
    copyBounded(out, sizeof out, start);
    if (char* dot = std::strrchr(out, '.'))
        *dot = '\0';
}

const char* textOf(const CXMLNode& node)
{
    const char* text = node ? node.text() : nullptr;
    return text ? text : "";
}

} // namespace

CPlistFrameTable::CPlistFrameTable(const std::string& path)
{
    read(cocos2d::FileUtils::getInstance()->getStringFromFile(path));
}

CPlistFrameTable CPlistFrameTable::fromText(const std::string& text)
{
    CPlistFrameTable table;
    table.read(text);
    return table;
}

std::int32_t CPlistFrameTable::frameKey(const char* keyText)
{
    char base[64];
    baseName(keyText ? keyText : "", base);
    // "ui/12.png" gives key 12, while "ui/hero.png" gives the hash of "hero". Numbers and hashes
    // share one key range.
    return isNumberText(base) ? parseId(base) : static_cast<std::int32_t>(nameHash(base));
}

void CPlistFrameTable::read(const std::string& text)
{
    CXMLDocment doc(text.c_str());
    if (!doc.loaded())
        return;
    CXMLNode plist = doc.firstElement("plist");
    CXMLNode root = plist ? plist.firstChild("dict") : CXMLNode();
    // A plist dict holds keys and values as siblings, so the last key read decides what the next
    // dict means: 1 frames, 2 texture, 0 skipped.
    int mode = 0;
    for (CXMLNode child = root ? root.firstChildAny() : CXMLNode(); child; child = child.nextSibling()) {
        const char* name = child.name();
        if (std::strcmp(name, "key") == 0) {
            const char* key = textOf(child);
            mode = std::strcmp(key, "frames") == 0 ? 1 : std::strcmp(key, "texture") == 0 ? 2 : 0;
        } else if (std::strcmp(name, "dict") == 0 && mode == 1) {
            for (CXMLNode item = child.firstChildAny(); item; item = item.nextSibling()) {
                if (std::strcmp(item.name(), "key") != 0)
                    continue;
                PlistFrame frame;
                copyBounded(frame.keyText, sizeof frame.keyText, textOf(item));
                CXMLNode body = item.nextSibling();
                if (body) {
                    // "{{2,4},{30,40}}" gives x 2, y 4, w 30, h 40. Scanning stops at the first
                    // mismatch, and the fields not reached stay 0.
                    std::sscanf(textOf(body.firstChild("string")), "{{%f,%f},{%f,%f}}", &frame.x, &frame.y, &frame.w,
                                &frame.h);
                    item = body;
                }
                // A later frame with the same key replaces the earlier one.
                _frames[frameKey(frame.keyText)] = frame;
            }
        } else if (std::strcmp(name, "dict") == 0 && mode == 2) {
            // The size is taken by position, not by key name: the children run key, width, key,
            // height.
            CXMLNode second = child.firstChildAny();
            second = second ? second.nextSibling() : second;
            CXMLNode fourth = second ? second.nextSibling() : second;
            fourth = fourth ? fourth.nextSibling() : fourth;
            _textureWidth = textToFloat(textOf(second));
            _textureHeight = textToFloat(textOf(fourth));
        }
    }
    // Without a texture size the coordinates stay 0 rather than dividing by it.
    for (auto& [key, frame] : _frames) {
        if (_textureWidth != 0) {
            // With a texture 256 wide, x 64 and w 32 give 0.25 and 0.375.
            frame.texLeft = frame.x / _textureWidth;
            frame.texRight = (frame.x + frame.w) / _textureWidth;
        }
        if (_textureHeight != 0) {
            frame.texTop = frame.y / _textureHeight;
            frame.texBottom = (frame.y + frame.h) / _textureHeight;
        }
    }
}

const PlistFrame* CPlistFrameTable::findFrame(std::int32_t key) const
{
    auto it = _frames.find(key);
    // The pointer leads into the map, so it must not outlive the table.
    return it == _frames.end() ? nullptr : &it->second;
}

const PlistFrame* CPlistFrameTable::findFrameByName(const char* name) const
{
    // The name is hashed as given: no folder or extension is removed, and a numeric name is not
    // read as a number as frameKey does.
    return findFrame(static_cast<std::int32_t>(nameHash(name ? name : "")));
}
