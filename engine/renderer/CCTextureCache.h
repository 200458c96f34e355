#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/CCRef.h"

namespace cocos2d {

class Image;
class Texture2D;

// Textures by the full path of their file (or a caller's key), kept until removed.
class TextureCache : public Ref {
public:
    // The director's cache.
    static TextureCache* getInstance();
    static void destroyInstance();

    TextureCache();
    ~TextureCache() override;

    // Null, with the path in the log, when the file is missing or no picture.
    Texture2D* addImage(const std::string& filepath);
    Texture2D* addImage(Image* image, const std::string& key);
    // Decodes on a loading thread; the callback runs on the main thread in a later frame (at once when the
    // texture is cached already), with null when the picture did not load.
    void addImageAsync(const std::string& filepath, const std::function<void(Texture2D*)>& callback);
    void addImageAsync(const std::string& filepath, const std::function<void(Texture2D*)>& callback,
                       const std::string& callbackKey);
    // Drops the callback of a pending load (the texture is still cached when it arrives).
    void unbindImageAsync(const std::string& callbackKey);
    void unbindAllImageAsync();

    Texture2D* getTextureForKey(const std::string& key) const;
    // The keys of all cached textures in the cache's order (the order they were added).
    std::vector<std::string> getTextureKeys() const;

    void removeAllTextures();
    // Removes textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    std::string getCachedTextureInfo() const;

    // Finishes the loading thread (pending loads are dropped).
    void waitForQuit();
    // Whether the loading thread still has pictures to read: queued or being decoded. A decoded picture waits
    // for the next frame to be delivered.
    bool isDecoding();

private:
    struct AsyncRequest {
        std::string fullPath;
        std::string callbackKey;
        std::function<void(Texture2D*)> callback;
        Image* image = nullptr;
        bool ok = false;
    };

    std::string keyFor(const std::string& path) const;
    void insert(const std::string& key, Texture2D* texture);
    void loadingThread();
    void deliver(AsyncRequest* request);

    std::unordered_map<std::string, Texture2D*> _textures;
    std::vector<std::string> _order;

    std::thread _loader;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<AsyncRequest*> _pending;
    std::vector<AsyncRequest*> _inFlight;
    bool _quit = false;
    bool _decoding = false;
};

} // namespace cocos2d
