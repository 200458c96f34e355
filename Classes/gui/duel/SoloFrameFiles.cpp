/*
 * Turns a model folder's plist sheets and anchor file into a play-ordered list of frame records.
 * The plist readers fill a map from frame name to sheet; readSoloAnchors then walks a clip list,
 * picks the letter for each clip and lets readClip append the frames found in that map. The sheets
 * must therefore be read first, since a frame missing from the map yields no record.
 */
#include "gui/duel/SoloFrameFiles.h"

#include "common/XMLDocment.h"
#include "duel/DuelTables.h"

#include "platform/CCFileUtils.h"

#include <cmath>
#include <cstdio>

namespace {

char otherLetter(char letter)
{
    return letter == 'r' ? 'b' : 'r';
}

// "x,y"; 0, 0 when the attribute is missing or empty; a part that is no finite number reads as 0.
void readAnchor(const CXMLNode& node, float& x, float& y)
{
    // Both start at 0 because sscanf leaves a part alone when it cannot read it: "5" gives 5, 0.
    x = y = 0.0f;
    const char* value = node.attribute("value");
    if (!value || !*value)
        return;
    std::sscanf(value, "%f,%f", &x, &y);
    if (!std::isfinite(x))
        x = 0.0f;
    if (!std::isfinite(y))
        y = 0.0f;
}

void readClip(const CXMLDocment& doc, const std::string& folder, const std::string& clipName, int frames,
              const SoloFrameSheets& names, std::vector<SoloFrameRecord>& out)
{
    const CXMLNode element = doc.firstElement(clipName.c_str());
    if (element.isNull() || frames <= 0 || element.childCount() != frames)
        return;
    CXMLNode child = element.firstChild("header");
    for (int c = 0; c < frames && !child.isNull(); ++c) {
        char frameName[160];
        std::snprintf(frameName, sizeof frameName, "%s/%s/bin/%03d.png", folder.c_str(), clipName.c_str(), c);
        const auto sheet = names.find(frameName);
        // A frame no sheet lists is left out and its anchor stays for the next frame, as the files have it.
        if (sheet == names.end())
            continue;
        SoloFrameRecord record;
        // The index counts positions in the clip, not records, so it can have gaps: with frame 1
        // of 3 unlisted the records carry 0 and 2, and frame 2 takes the second child's anchor.
        record.index = c;
        record.frameName = frameName;
        record.plistFile = sheet->second;
        readAnchor(child, record.anchorX, record.anchorY);
        out.push_back(std::move(record));
        child = child.nextSibling();
    }
}

} // namespace

bool isPlainSoloModelFolder(const std::string& folder)
{
    return !folder.empty() && folder.find('/') == std::string::npos && folder.find('\\') == std::string::npos &&
           folder.find("..") == std::string::npos && folder.find('\0') == std::string::npos;
}

void readPlistFrameNamesFromText(const std::string& text, const std::string& plistPath, SoloFrameSheets& names)
{
    if (text.empty())
        return;
    CXMLDocment doc(text.c_str());
    if (!doc.loaded())
        return;
    const CXMLNode frames = doc.firstElement("plist").firstChild("dict").firstChild("dict");
    if (frames.isNull())
        return;
    // Keys alternate with their values in a plist dictionary, so the walk goes by name; emplace
    // keeps the sheet read first when two list the same frame.
    for (CXMLNode key = frames.firstChild("key"); !key.isNull(); key = key.nextSiblingNamed("key")) {
        const char* name = key.text();
        if (name)
            names.emplace(name, plistPath);
    }
}

void readPlistFrameNames(const std::string& plistPath, SoloFrameSheets& names)
{
    readPlistFrameNamesFromText(cocos2d::FileUtils::getInstance()->getStringFromFile(plistPath), plistPath, names);
}

std::vector<SoloFrameRecord> readSoloAnchors(const std::string& anchorText, const std::string& folder, char letter,
                                             const std::vector<int>& clips, const SoloFrameSheets& names)
{
    std::vector<SoloFrameRecord> out;
    if (anchorText.empty())
        return out;
    CXMLDocment doc(anchorText.c_str());
    if (!doc.loaded())
        return out;
    for (int clip : clips) {
        if (clip == kSoloRoundMarker) {
            // The marker flips the letter for the rest of the list, while a clip of the other set
            // borrows the opposite letter for itself alone: starting from r, such a clip after one
            // marker reads r.
            letter = otherLetter(letter);
            continue;
        }
        const char* name = soloClipName(clip);
        if (!name)
            continue;
        const char set = soloClipUsesOtherSet(clip) ? otherLetter(letter) : letter;
        readClip(doc, folder, std::string(1, set) + "_" + name, soloClipFrames(clip), names, out);
    }
    return out;
}
