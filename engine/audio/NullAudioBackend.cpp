/*
 * Stands in for a sound device: it works out how long each file lasts and hands out voice numbers,
 * but outputs nothing. Since reportsEnds is false, AudioEngineImpl::update ends its sounds by
 * comparing their clocks with the length load returned.
 */
#include "audio/AudioBackend.h"

#include <unordered_map>

#include "audio/AudioDuration.h"
#include "base/CCConsole.h"
#include "platform/CCFileCalls.h"

namespace cocos2d {
namespace experimental {

namespace {

class NullAudioBackend : public AudioBackend {
public:
    float load(const std::string& fullPath) override
    {
        auto it = _lengths.find(fullPath);
        if (it != _lengths.end()) {
            return it->second;
        }
        // Plain reads with each call checked: a failing disk gives "no sound", never an exception.
        std::vector<char> bytes;
        std::string why;
        if (!readRegularFile(fullPath, bytes, why)) {
            log("Audio: cannot read \"%s\": %s", fullPath.c_str(), why.c_str());
            return -1.0f;
        }
        float seconds = audioDurationFromBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        // Only successes are remembered, so a file that failed is read again on the next load.
        if (seconds >= 0.0f) {
            _lengths[fullPath] = seconds;
        }
        return seconds;
    }
    void unload(const std::string& fullPath) override { _lengths.erase(fullPath); }
    void unloadAll() override { _lengths.clear(); }

    // Needs no loaded file and sets no limit on live sounds. The first voice is 1, the next 2;
    // negative values would mean failure to the caller.
    int start(const std::string&, bool, float) override
    {
        _nextVoice = (_nextVoice + 1) & 0x7FFFFFFF;
        return _nextVoice;
    }
    void setVolume(int, float) override {}
    void pause(int) override {}
    void resume(int) override {}
    void stop(int) override {}

    bool reportsEnds() const override { return false; }
    void takeEnded(std::vector<int>&) override {}

private:
    std::unordered_map<std::string, float> _lengths;
    int _nextVoice = 0;
};

} // namespace

std::unique_ptr<AudioBackend> makeNullAudioBackend() { return std::make_unique<NullAudioBackend>(); }

} // namespace experimental
} // namespace cocos2d
