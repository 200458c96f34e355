#pragma once

#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
namespace experimental {

// What the audio engine needs of a sound output. Voices are the backend's own handles.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Decodes (or finds cached) the file at this full path; its length in seconds, or a
    // negative value when it cannot be read or decoded.
    virtual float load(const std::string& fullPath) = 0;
    virtual void unload(const std::string& fullPath) = 0;
    virtual void unloadAll() = 0;

    // Starts a loaded file; a voice handle, or -1 when no voice is free.
    virtual int start(const std::string& fullPath, bool loop, float volume) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    virtual void stop(int voice) = 0;

    // True when the output itself tells when a voice ends; otherwise the engine ends each
    // voice by the clock, after the file's length.
    virtual bool reportsEnds() const = 0;
    // Voices that ended by themselves since the last call (main thread).
    virtual void takeEnded(std::vector<int>& voices) = 0;
};

// The SDL mixer on a real device; null when the device cannot be opened or the dummy driver
// is asked for.
std::unique_ptr<AudioBackend> makeMixerBackend();
// Keeps no sound data: it only reads each file's length from its header.
std::unique_ptr<AudioBackend> makeNullAudioBackend();

} // namespace experimental
} // namespace cocos2d
