/*
 * Checks the length computed from a sound file's raw bytes, for WAV, MP3 and Ogg Vorbis. Inputs
 * are built in memory or encoded to a test folder, then damaged at chosen offsets, and durationOf
 * passes them to the parser. A negative result means that no length could be found, which keeps it
 * apart from a real length of zero.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "audio/AudioDuration.h"
#include "SoundFiles.h"

using cocos2d::experimental::audioDurationFromBytes;

namespace {

using Bytes = std::vector<unsigned char>;

float durationOf(const Bytes& b) { return audioDurationFromBytes(b.data(), b.size()); }

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, no padding: 417 bytes and 1152 samples a frame.
Bytes mp3Frames(int count)
{
    Bytes out;
    for (int i = 0; i < count; ++i) {
        // At 128 kbit/s and 44.1 kHz a frame takes 144 * 128000 / 44100 = 417.9 bytes, cut to 417
        // without padding. The next header must start exactly there for a parser that walks from
        // frame to frame.
        Bytes frame(417, 0);
        frame[0] = 0xFF;
        frame[1] = 0xFB;
        frame[2] = 0x90;
        frame[3] = 0x00;
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

// Splices a chunk between fmt and data, so a parser has to skip it by its size to reach the
// samples. The WAV must have its data chunk at offset 36, and tag must hold at least four
// characters.
Bytes withChunkBeforeData(const Bytes& wav, const char* tag, uint32_t size)
{
    Bytes out(wav.begin(), wav.begin() + 36); // RIFF header and fmt chunk
    out.insert(out.end(), tag, tag + 4);
    for (int i = 0; i < 4; ++i) {
        // RIFF sizes are little-endian, so the lowest byte goes first: 5 becomes 5, 0, 0, 0.
        out.push_back(static_cast<unsigned char>((size >> (8 * i)) & 0xFF));
    }
    // RIFF chunks start on even offsets, so an odd size is followed by a pad byte that the size
    // field does not count. Size 5 adds 6 filler bytes.
    out.resize(out.size() + size + (size & 1), 'x');
    out.insert(out.end(), wav.begin() + 36, wav.end());
    return out;
}

} // namespace

TEST(AudioDuration, ReadsWellFormedFiles)
{
    Bytes id3 = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20};
    // The tag is a 10-byte header plus the 20 bytes it declares, so the first MP3 frame starts at
    // offset 30.
    id3.resize(30, 0);
    Bytes taggedMp3 = id3;
    Bytes frames = mp3Frames(10);
    taggedMp3.insert(taggedMp3.end(), frames.begin(), frames.end());
    Bytes mp3WithTrailer = mp3Frames(10);
    const char trailer[] = "TAG trailing ID3v1 block";
    mp3WithTrailer.insert(mp3WithTrailer.end(), trailer, trailer + sizeof trailer);

    struct Case {
        const char* name;
        Bytes bytes;
        float seconds;
    };
    const Case cases[] = {
        {"mono 8 kHz wav", testing_sound::makeWav(0.5), 0.5f},
        {"stereo 44.1 kHz wav", testing_sound::makeWav(1.25, 44100, 2), 1.25f},
        {"odd-sized chunk before data", withChunkBeforeData(testing_sound::makeWav(0.75), "LIST", 5), 0.75f},
        {"mp3 frames", mp3Frames(10), 10 * 1152 / 44100.0f},
        {"mp3 after an ID3v2 tag", taggedMp3, 10 * 1152 / 44100.0f},
        {"mp3 with an ID3v1 trailer", mp3WithTrailer, 10 * 1152 / 44100.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(durationOf(c.bytes), c.seconds, 1e-3) << c.name;
    }
}

TEST(AudioDuration, TruncatedWavCountsOnlyTheSamplesPresent)
{
    Bytes wav = testing_sound::makeWav(1.0);
    // The header still declares the full data size, but 4000 bytes remain after it. At 16000 bytes
    // a second that is 4000 / 16000 = 0.25 s.
    wav.resize(44 + 4000); // half of the 16000 data bytes are gone
    EXPECT_NEAR(durationOf(wav), 0.25f, 1e-4);
}

TEST(AudioDuration, ReadsOggVorbisFromTheLastGranule)
{
    std::string dir = testing_sound::freshTestFolder();
    std::string path = dir + "tone.ogg";
    if (!testing_sound::makeOggFile(path, 1.5)) {
        GTEST_SKIP() << "oggenc is not installed";
    }
    std::ifstream in(path, std::ios::binary);
    Bytes ogg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NEAR(durationOf(ogg), 1.5f, 0.01f);
    // A damaged last page keeps the pages before it.
    std::string text(ogg.begin(), ogg.end());
    // Ten bytes of the last page survive, too few for its 27-byte header. If that page held all
    // the audio, only header pages with granule 0 are left, hence the check accepts a length of 0.
    Bytes cut(ogg.begin(), ogg.begin() + text.rfind("OggS") + 10);
    float partial = durationOf(cut);
    EXPECT_GE(partial, 0.0f);
    EXPECT_LT(partial, 1.5f);
}

TEST(AudioDuration, MalformedInputGivesNoLength)
{
    Bytes wav = testing_sound::makeWav(0.5);
    Bytes zeroRate = wav;
    // Bytes 28 to 31 hold the byte rate, the divisor when a data size is turned into seconds.
    zeroRate[28] = zeroRate[29] = zeroRate[30] = zeroRate[31] = 0;
    Bytes noFmt(wav.begin(), wav.begin() + 12);
    noFmt.insert(noFmt.end(), wav.begin() + 36, wav.end());
    Bytes hugeChunk = withChunkBeforeData(wav, "junk", 0);
    // The size field follows the four-byte tag at 36. Patching it to 0xFFFFFFFF after building an
    // empty chunk avoids allocating that much filler.
    hugeChunk[40] = hugeChunk[41] = hugeChunk[42] = hugeChunk[43] = 0xFF;
    // Twelve RIFF bytes and the 8-byte chunk header leave only 4 bytes of the fmt body.
    Bytes shortFmt(wav.begin(), wav.begin() + 24);
    // The last two bytes declare one segment of 200 bytes, but the input ends there.
    Bytes oggHeaderOnly = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 200};
    Bytes oggNotVorbis = oggHeaderOnly;
    // With a 16-byte segment and 16 bytes of filler the page is complete, so only the missing
    // Vorbis header can cause the refusal.
    oggNotVorbis.back() = 16;
    oggNotVorbis.resize(oggNotVorbis.size() + 16, 'z');
    Bytes oneFrameInGarbage = mp3Frames(1);
    // A lone frame header could be chance in arbitrary data; with no second header after its 417
    // bytes it must not count as MP3.
    oneFrameInGarbage.resize(oneFrameInGarbage.size() + 50, 0x11);
    // Tag sizes use 7 bits per byte, so four 0x7F bytes declare 268435455 bytes in a 10-byte
    // input.
    Bytes id3Overrun = {'I', 'D', '3', 3, 0, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F};
    Bytes badVersion = mp3Frames(3);
    for (size_t i = 0; i < badVersion.size(); i += 417) {
        badVersion[i + 1] = 0xEB; // the reserved MPEG version
    }

    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"RIFF without WAVE body", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"zero byte rate", zeroRate},
        {"data before fmt", noFmt},
        {"chunk size past the end", hugeChunk},
        {"fmt cut short", shortFmt},
        {"ogg page body past the end", oggHeaderOnly},
        {"ogg without a vorbis header", oggNotVorbis},
        {"one frame header in garbage", oneFrameInGarbage},
        {"ID3 tag larger than the file", id3Overrun},
        {"reserved mpeg version", badVersion},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
    };
    for (const Case& c : cases) {
        EXPECT_LT(durationOf(c.bytes), 0.0f) << c.name;
    }
    EXPECT_LT(audioDurationFromBytes(nullptr, 10), 0.0f);
}
