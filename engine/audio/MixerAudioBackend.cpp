/*
 * Plays sounds through SDL_mixer, whose functions are looked up at run time. makeMixerBackend
 * returns an open backend, or null when there is no usable device, driver or library. Files are
 * decoded whole into chunks cached by path; start puts a chunk on the first free channel, and that
 * channel number is the voice handle. Ends travel the other way: the mixer's callback queues a
 * channel with its generation, and takeEnded later drains the queue and frees the channels. The
 * queue is shared by the whole process and guarded by a mutex, while _busy belongs to the backend
 * and is not touched by the callback.
 */
#include "audio/AudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/CCConsole.h"
#include "platform/CCFileCalls.h"
#include "platform/LibraryOnDemand.h"

namespace cocos2d {
namespace experimental {

namespace {

// Also the limit on simultaneous sounds: with 32 channels busy, start returns -1 for the next one.
constexpr int kChannels = 32;

// The mixer reports a finished channel on its audio thread; the report waits here for the
// main thread. Each start of a channel bumps its generation, so a report left over from a
// stopped sound cannot end the next sound on the same channel.
struct ChannelReports {
    std::mutex mutex;
    std::vector<std::pair<int, unsigned>> ended;
    // Atomic because start bumps it without taking the mutex. Example: a sound on channel 3 has
    // generation 5 and is stopped, which queues (3, 5); the next start there makes it 6, so
    // takeEnded discards the old report.
    std::array<std::atomic<unsigned>, kChannels> generation{};
};

ChannelReports& reports()
{
    // The mixer's callback is a plain function that receives only a channel number, so its state
    // has to be reachable without a backend pointer.
    static ChannelReports r;
    return r;
}

// Halting a channel calls this as well, on the halting thread. The mutex is not recursive, so no
// code may hold it while calling into the mixer.
void onChannelFinished(int channel)
{
    if (channel < 0 || channel >= kChannels) {
        return;
    }
    ChannelReports& r = reports();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.ended.emplace_back(channel, r.generation[channel].load());
}

// The mixer's functions, from the library opened when the first sound device is: a run with no sound device
// (the headless one, the tests) never loads the mixer nor the codecs it brings.
struct MixerCalls {
    // decltype only takes the type of each function and does not use its address, so these members
    // create no link-time dependency on the mixer.
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_ChannelFinished) ChannelFinished = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
};

// Null, once logged, when the library or one of its functions is missing: the sounds then run without output.
const MixerCalls* mixerCalls()
{
    // The initializer runs once, so a failed lookup is neither retried nor logged again. The
    // library object is static so that it outlives the call and the function pointers taken from
    // it.
    static const MixerCalls* const calls = []() -> const MixerCalls* {
        static LibraryOnDemand library("libSDL2_mixer-2.0.so.0");
        static MixerCalls found;
        const bool bound = library.bind(found.Init, "Mix_Init") && library.bind(found.Quit, "Mix_Quit") &&
                           library.bind(found.OpenAudio, "Mix_OpenAudio") &&
                           library.bind(found.CloseAudio, "Mix_CloseAudio") &&
                           library.bind(found.QuerySpec, "Mix_QuerySpec") &&
                           library.bind(found.AllocateChannels, "Mix_AllocateChannels") &&
                           library.bind(found.ChannelFinished, "Mix_ChannelFinished") &&
                           library.bind(found.LoadWAV_RW, "Mix_LoadWAV_RW") &&
                           library.bind(found.FreeChunk, "Mix_FreeChunk") &&
                           library.bind(found.GetChunk, "Mix_GetChunk") &&
                           library.bind(found.PlayChannel, "Mix_PlayChannel") &&
                           library.bind(found.Volume, "Mix_Volume") && library.bind(found.Pause, "Mix_Pause") &&
                           library.bind(found.Resume, "Mix_Resume") &&
                           library.bind(found.HaltChannel, "Mix_HaltChannel");
        if (!bound) {
            log("AudioEngine: no sound mixer (%s); sounds run without output", library.error().c_str());
            return nullptr;
        }
        return &found;
    }();
    return calls;
}

// Rounds to the nearest mixer step, with MIX_MAX_VOLUME being 128: 0.7 gives 89.6, plus 0.5 is
// 90.1, cut to 90.
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

class MixerAudioBackend : public AudioBackend {
public:
    // Each failure undoes the steps that had succeeded, in reverse order, and leaves _open false,
    // so the destructor of a backend that did not open does nothing.
    bool open()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log("AudioEngine: no audio subsystem (%s); sounds run without output", SDL_GetError());
            return false;
        }
        // SDL can settle on the dummy driver by itself, so the driver in use is checked here in
        // addition to the environment check in makeMixerBackend.
        const char* driver = SDL_GetCurrentAudioDriver();
        if (driver && std::strcmp(driver, "dummy") == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        _mix = mixerCalls();
        if (!_mix) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        _mix->Init(MIX_INIT_OGG | MIX_INIT_MP3);
        if (_mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            log("AudioEngine: cannot open the sound device (%s); sounds run without output", Mix_GetError());
            _mix->Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        _mix->AllocateChannels(kChannels);
        _mix->ChannelFinished(onChannelFinished);
        int frequency = 0;
        Uint16 format = 0;
        // The device may open with a format other than the one requested, so the byte rate comes
        // from what was obtained. For 44100 Hz, 2 channels and 16 bits it is 44100 * 2 * 2 =
        // 176400.
        _mix->QuerySpec(&frequency, &format, &_channelsOut);
        _bytesPerSecond = double(frequency) * _channelsOut * (SDL_AUDIO_BITSIZE(format) / 8);
        _open = true;
        return true;
    }

    ~MixerAudioBackend() override
    {
        if (!_open) {
            return;
        }
        // The callback is removed first so that the halts below queue no more reports. Chunks are
        // freed while the mixer is still open, and the library and subsystem are shut down last.
        _mix->ChannelFinished(nullptr);
        _mix->HaltChannel(-1);
        unloadAll();
        _mix->CloseAudio();
        _mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::lock_guard<std::mutex> lock(reports().mutex);
        // The queue outlives this object, so leftovers are dropped before another backend can read
        // them.
        reports().ended.clear();
    }

    float load(const std::string& fullPath) override
    {
        Mix_Chunk* chunk = find(fullPath);
        if (!chunk) {
            // The mixer's own open would wait for good on a named pipe: the file comes through the checked
            // reader, which refuses whatever is not a plain file, and the mixer decodes the bytes.
            std::vector<char> bytes;
            std::string why;
            if (!readRegularFile(fullPath, bytes, why)) {
                logWarning("AudioEngine: cannot read %s (%s)", fullPath.c_str(), why.c_str());
                return -1.0f;
            }
            SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            // The 1 makes the mixer close the memory stream, on failure too. The chunk holds its
            // own decoded samples, so bytes may go out of scope afterwards.
            chunk = memory ? _mix->LoadWAV_RW(memory, 1) : nullptr;
            if (!chunk) {
                logWarning("AudioEngine: cannot decode %s (%s)", fullPath.c_str(), Mix_GetError());
                return -1.0f;
            }
            _chunks[fullPath] = chunk;
        }
        // Chunks are converted to the device's format on loading, so size over byte rate gives
        // seconds: 352800 bytes at 176400 per second is 2.0.
        return _bytesPerSecond > 0 ? float(chunk->alen / _bytesPerSecond) : -1.0f;
    }

    void unload(const std::string& fullPath) override
    {
        auto it = _chunks.find(fullPath);
        if (it == _chunks.end()) {
            return;
        }
        // Freeing halts the channels that still play it; their reports are dropped below
        // because those channels are no longer busy.
        for (int ch = 0; ch < kChannels; ++ch) {
            // The _busy test is needed because GetChunk still returns the last chunk of a channel
            // that has gone idle.
            if (_busy[ch] && _mix->GetChunk(ch) == it->second) {
                stop(ch);
            }
        }
        _mix->FreeChunk(it->second);
        _chunks.erase(it);
    }

    void unloadAll() override
    {
        // Every playing channel is stopped before the first chunk is freed, so none is left
        // reading freed samples.
        for (int ch = 0; ch < kChannels; ++ch) {
            if (_busy[ch]) {
                stop(ch);
            }
        }
        for (auto& [path, chunk] : _chunks) {
            _mix->FreeChunk(chunk);
        }
        _chunks.clear();
    }

    int start(const std::string& fullPath, bool loop, float volume) override
    {
        Mix_Chunk* chunk = find(fullPath);
        if (!chunk) {
            return -1;
        }
        for (int ch = 0; ch < kChannels; ++ch) {
            if (_busy[ch]) {
                continue;
            }
            // Bumped before playing, so that even a very short sound reports its end under the new
            // generation. If the start fails, the extra bump does no more than outdate older
            // reports.
            reports().generation[ch].fetch_add(1);
            _mix->Volume(ch, mixerVolume(volume));
            if (_mix->PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
                log("AudioEngine: cannot start %s (%s)", fullPath.c_str(), Mix_GetError());
                return -1;
            }
            _busy[ch] = true;
            return ch;
        }
        return -1;
    }

    void setVolume(int voice, float volume) override
    {
        if (valid(voice)) {
            _mix->Volume(voice, mixerVolume(volume));
        }
    }
    void pause(int voice) override
    {
        if (valid(voice)) {
            _mix->Pause(voice);
        }
    }
    void resume(int voice) override
    {
        if (valid(voice)) {
            _mix->Resume(voice);
        }
    }
    void stop(int voice) override
    {
        if (valid(voice)) {
            // The halt queues a report for this channel. With _busy cleared, takeEnded ignores it,
            // so a requested stop is not taken for a natural end.
            _busy[voice] = false;
            _mix->HaltChannel(voice);
        }
    }

    bool reportsEnds() const override { return true; }

    void takeEnded(std::vector<int>& voices) override
    {
        std::vector<std::pair<int, unsigned>> ended;
        {
            std::lock_guard<std::mutex> lock(reports().mutex);
            // Swapping empties the queue in one short step, so the audio thread does not wait
            // while the reports are examined.
            ended.swap(reports().ended);
        }
        for (auto [channel, generation] : ended) {
            // A channel that ended by itself stays busy until this point, so start cannot reuse it
            // before its end has been delivered.
            if (_busy[channel] && generation == reports().generation[channel].load()) {
                _busy[channel] = false;
                voices.push_back(channel);
            }
        }
    }

private:
    // The range is tested before _busy is indexed, which makes a handle such as -1 a harmless
    // no-op in the methods above.
    bool valid(int voice) const { return voice >= 0 && voice < kChannels && _busy[voice]; }
    Mix_Chunk* find(const std::string& fullPath) const
    {
        auto it = _chunks.find(fullPath);
        return it == _chunks.end() ? nullptr : it->second;
    }

    const MixerCalls* _mix = nullptr;
    bool _open = false;
    int _channelsOut = 0;
    double _bytesPerSecond = 0.0;
    std::array<bool, kChannels> _busy{};
    std::unordered_map<std::string, Mix_Chunk*> _chunks;
};

} // namespace

std::unique_ptr<AudioBackend> makeMixerBackend()
{
    const char* asked = std::getenv("SDL_AUDIODRIVER");
    if (asked && std::strcmp(asked, "dummy") == 0) {
        return nullptr; // no point in opening a device that plays nothing
    }
    auto backend = std::make_unique<MixerAudioBackend>();
    if (!backend->open()) {
        return nullptr;
    }
    return backend;
}

} // namespace experimental
} // namespace cocos2d
