#pragma once

#include <string>

namespace cocos2d {

// A shared library opened where the program first needs it instead of by the dynamic linker at its start. The
// sound mixer and the web transfers each bring dozens of libraries of their own (codecs, synthesizers, TLS,
// directory services): binding them at the start cost every process some 17 ms, a quarter of a headless new
// game, which uses neither. The library stays open for the rest of the process, as it would have.
class LibraryOnDemand {
public:
    // Opens the library by its soname, found where the dynamic linker finds the program's own libraries.
    explicit LibraryOnDemand(const char* soname);
    LibraryOnDemand(const LibraryOnDemand&) = delete;
    LibraryOnDemand& operator=(const LibraryOnDemand&) = delete;

    bool opened() const { return m_handle != nullptr; }
    // Why the library or the last function asked for is missing, in the system's words.
    const std::string& error() const { return m_error; }

    // Points `call` at the library's function `name`; false (and `call` null) when it has none.
    template <class Function> bool bind(Function*& call, const char* name)
    {
        call = reinterpret_cast<Function*>(address(name));
        return call != nullptr;
    }

private:
    void* address(const char* name);

    void* m_handle = nullptr;
    std::string m_error;
};

} // namespace cocos2d
