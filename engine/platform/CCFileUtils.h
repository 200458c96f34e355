#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/CCData.h"
#include "base/CCValue.h"

namespace cocos2d {

// Finds and reads the game's data files through an ordered list of search paths, and reads and writes files in
// the user's writable folder. Every failure is logged with the file's name and reported to the caller (an empty
// result or false); nothing here throws or aborts.
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    virtual ~FileUtils();

    // ---- finding -----------------------------------------------------------------------------------------
    // The first search path that holds the name (file or folder) gives the full path; an absolute name is
    // returned as it is. Not found: "" (logged while popup notices are on). Found paths are cached.
    virtual std::string fullPathForFilename(const std::string& filename) const;
    virtual void purgeCachedEntries();

    // Relative search paths are taken under the default root; each ends with '/'. The default root is always
    // searched, last when the list does not name it.
    virtual void setSearchPaths(const std::vector<std::string>& searchPaths);
    void addSearchPath(const std::string& path, bool front = false);
    virtual const std::vector<std::string>& getSearchPaths() const { return _searchPathArray; }
    const std::vector<std::string>& getOriginalSearchPaths() const { return _originalSearchPaths; }
    const std::string& getDefaultResourceRootPath() const { return _defaultResRootPath; }
    void setDefaultResourceRootPath(const std::string& path);

    // Whether a missing file is reported by fullPathForFilename. Read failures are always logged.
    virtual void setPopupNotify(bool notify) { _popupNotify = notify; }
    virtual bool isPopupNotify() const { return _popupNotify; }

    // ---- reading -----------------------------------------------------------------------------------------
    virtual std::string getStringFromFile(const std::string& filename) const;
    virtual Data getDataFromFile(const std::string& filename) const;
    // A plist XML file whose top element is a dictionary; an empty map when it is missing or malformed.
    virtual ValueMap getValueMapFromFile(const std::string& filename) const;
    virtual ValueMap getValueMapFromData(const char* filedata, int filesize) const;

    // ---- files and folders -------------------------------------------------------------------------------
    // A regular file, found through the search paths when the name is relative.
    virtual bool isFileExist(const std::string& filename) const;
    virtual bool isDirectoryExist(const std::string& dirPath) const;
    virtual bool isAbsolutePath(const std::string& path) const;
    // Creates the folder and every missing parent; a relative path is taken from the working folder, as for
    // the other changes below.
    virtual bool createDirectory(const std::string& dirPath);
    virtual bool removeFile(const std::string& filepath);
    virtual bool renameFile(const std::string& path, const std::string& oldname, const std::string& name);
    virtual bool renameFile(const std::string& oldfullpath, const std::string& newfullpath);
    // Size in bytes, or -1 when the file cannot be found.
    virtual long getFileSize(const std::string& filepath) const;
    // Full paths of the folder's entries (folders end with '/'), sorted by name; "." and ".." are left out.
    virtual std::vector<std::string> listFiles(const std::string& dirPath) const;

    // ---- writing -----------------------------------------------------------------------------------------
    // Writes to a temporary file beside the target, checks every write, the flush and the close, then renames
    // it over the target: the old file stays whole until the new one is complete.
    virtual bool writeStringToFile(const std::string& dataStr, const std::string& fullPath);
    virtual bool writeDataToFile(const Data& data, const std::string& fullPath);
    // The same, with why holding the system's reason when it fails ("No space left on device"), or
    // kReadOnlyFile for a file whose mode forbids us to write it (kept as it is). A replaced file keeps its
    // mode. Before writing, temporary files that an interrupted write of the same file left are removed;
    // after the rename the folder is flushed too.
    static constexpr const char* kReadOnlyFile = "the file is read-only";
    bool writeBytesToFile(const void* bytes, size_t size, const std::string& fullPath, std::string& why);

    // ---- the writable folder -----------------------------------------------------------------------------
    // $XDG_DATA_HOME/varkelm/ (else ~/.local/share/varkelm/), with a trailing slash, created on first use.
    virtual std::string getWritablePath() const;
    // Replaces the folder (tests, or a launcher that knows better); it is created on next use.
    virtual void setWritablePath(const std::string& writablePath);
    // False when the folder could not be created or is not writable; the entry point reports it and exits.
    bool isWritablePathAvailable() const;
    // Why the folder is unavailable (the path and the system's reason), empty when it is fine.
    std::string getWritablePathError() const;

protected:
    FileUtils();
    bool init();

private:
    std::string lookupFullPath(const std::string& filename) const;
    bool readFile(const std::string& filename, std::string& fullPath, std::vector<char>& out) const;
    void ensureWritablePath() const;
    static bool entryExists(const std::string& path);
    static bool isFolder(const std::string& path);
    static bool isRegularFile(const std::string& path);

    std::string _defaultResRootPath;
    std::vector<std::string> _searchPathArray;
    std::vector<std::string> _originalSearchPaths;
    bool _popupNotify = true;

    mutable std::mutex _mutex;
    mutable std::unordered_map<std::string, std::string> _fullPathCache;

    mutable std::string _writablePath;
    mutable bool _writablePathChecked = false;
    mutable bool _writablePathAvailable = false;
    mutable std::string _writablePathError;
};

} // namespace cocos2d
