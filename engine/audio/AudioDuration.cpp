#include "audio/AudioDuration.h"

#include <cstdint>
#include <cstring>

namespace cocos2d {
namespace experimental {

namespace {

constexpr float kUnknown = -1.0f;

uint32_t le16(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t le32(const unsigned char* p) { return le16(p) | le16(p + 2) << 16; }
uint64_t le64(const unsigned char* p) { return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32; }

bool startsWith(const unsigned char* data, size_t size, const char* tag)
{
    size_t n = std::strlen(tag);
    return size >= n && std::memcmp(data, tag, n) == 0;
}

// RIFF chunks; the "fmt " chunk gives the byte rate and the "data" chunk the sample bytes.
// A data chunk that claims more than the file holds (a truncated or streamed file) counts
// only what is there.
float wavDuration(const unsigned char* data, size_t size)
{
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= size) {
        const unsigned char* chunk = data + pos;
        uint64_t chunkSize = le32(chunk + 4);
        size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || body + 16 > size) {
                return kUnknown;
            }
            byteRate = le32(data + body + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byteRate == 0) {
                return kUnknown;
            }
            uint64_t available = size - body;
            uint64_t bytes = chunkSize < available ? chunkSize : available;
            return float(double(bytes) / double(byteRate));
        }
        pos = body + chunkSize + (chunkSize & 1);
        if (pos < body) {
            return kUnknown;
        }
    }
    return kUnknown;
}

struct OggPage {
    uint64_t granule = 0;
    uint32_t serial = 0;
    size_t bodyOffset = 0;
    size_t bodySize = 0;
    size_t next = 0;
};

bool readOggPage(const unsigned char* data, size_t size, size_t pos, OggPage& page)
{
    if (pos + 27 > size || std::memcmp(data + pos, "OggS", 4) != 0 || data[pos + 4] != 0) {
        return false;
    }
    page.granule = le64(data + pos + 6);
    page.serial = le32(data + pos + 14);
    size_t segments = data[pos + 26];
    if (pos + 27 + segments > size) {
        return false;
    }
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) {
        body += data[pos + 27 + i];
    }
    page.bodyOffset = pos + 27 + segments;
    page.bodySize = body;
    page.next = page.bodyOffset + body;
    return page.next <= size;
}

// The first page carries the Vorbis identification header (sample rate); the last page of
// that stream carries the granule position, the count of samples per channel.
float oggDuration(const unsigned char* data, size_t size)
{
    OggPage page;
    if (!readOggPage(data, size, 0, page) || page.bodySize < 16 ||
        std::memcmp(data + page.bodyOffset, "\x01vorbis", 7) != 0) {
        return kUnknown;
    }
    uint32_t rate = le32(data + page.bodyOffset + 12);
    if (rate == 0) {
        return kUnknown;
    }
    uint32_t serial = page.serial;
    uint64_t lastGranule = 0;
    bool sawAudio = false;
    size_t pos = page.next;
    while (pos < size) {
        OggPage next;
        if (!readOggPage(data, size, pos, next)) {
            break; // a damaged tail: count what came before it
        }
        // -1 marks a page on which no packet ends.
        if (next.serial == serial && next.granule != UINT64_MAX) {
            lastGranule = next.granule;
            sawAudio = true;
        }
        pos = next.next;
    }
    if (!sawAudio) {
        return kUnknown;
    }
    return float(double(lastGranule) / double(rate));
}

struct Mp3Frame {
    size_t length = 0;
    uint32_t samples = 0;
    uint32_t rate = 0;
};

bool readMp3Frame(const unsigned char* p, size_t available, Mp3Frame& frame)
{
    static const uint16_t kBitrates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // MPEG-1 layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // MPEG-1 layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // MPEG-1 layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // MPEG-2 layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},         // MPEG-2 layers II, III
    };
    static const uint32_t kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    if (available < 4 || p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) {
        return false;
    }
    unsigned version = (p[1] >> 3) & 3; // 0: 2.5, 2: 2, 3: 1
    unsigned layer = 4 - ((p[1] >> 1) & 3);
    unsigned bitrateIndex = p[2] >> 4;
    unsigned rateIndex = (p[2] >> 2) & 3;
    unsigned padding = (p[2] >> 1) & 1;
    if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
        return false; // reserved values, or a free-format stream whose frame length is not in the header
    }
    bool mpeg1 = version == 3;
    unsigned table = mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
    uint32_t bitrate = kBitrates[table][bitrateIndex] * 1000u;
    frame.rate = kRates[mpeg1 ? 0 : (version == 2 ? 1 : 2)][rateIndex];
    if (layer == 1) {
        frame.samples = 384;
        frame.length = (12 * bitrate / frame.rate + padding) * 4;
    } else {
        frame.samples = (layer == 3 && !mpeg1) ? 576 : 1152;
        frame.length = frame.samples / 8 * bitrate / frame.rate + padding;
    }
    return frame.length >= 4;
}

// Walks every frame, which also covers variable bit rates. An ID3v2 tag in front is skipped;
// the walk stops at the first thing that is not a frame (an ID3v1 tag, a damaged tail).
float mp3Duration(const unsigned char* data, size_t size)
{
    size_t pos = 0;
    if (startsWith(data, size, "ID3") && size >= 10) {
        size_t tag = (size_t(data[6] & 0x7F) << 21) | (size_t(data[7] & 0x7F) << 14) |
                     (size_t(data[8] & 0x7F) << 7) | size_t(data[9] & 0x7F);
        pos = 10 + tag + ((data[5] & 0x10) ? 10 : 0);
    }
    double seconds = 0.0;
    size_t frames = 0;
    Mp3Frame frame;
    while (pos < size && readMp3Frame(data + pos, size - pos, frame)) {
        seconds += double(frame.samples) / double(frame.rate);
        ++frames;
        pos += frame.length;
    }
    // One lone frame header is as likely to be chance bytes as a sound.
    if (frames < 2 && !(frames == 1 && pos == size)) {
        return kUnknown;
    }
    return float(seconds);
}

} // namespace

float audioDurationFromBytes(const unsigned char* data, size_t size)
{
    if (data == nullptr || size == 0) {
        return kUnknown;
    }
    if (startsWith(data, size, "RIFF") && size >= 12 && std::memcmp(data + 8, "WAVE", 4) == 0) {
        return wavDuration(data, size);
    }
    if (startsWith(data, size, "OggS")) {
        return oggDuration(data, size);
    }
    return mp3Duration(data, size);
}

} // namespace experimental
} // namespace cocos2d
