// The one fuzz program: every fuzz/fuzz_<name>.cpp is compiled into it with its entry renamed
// varkelmFuzz_<name>, and the run picks one by name. Linking the whole game with the sanitizers once instead
// of once per target saves most of the fuzz build's time and disk. The name comes from
// VARKELM_FUZZ_TARGET=<name>, or from an argument -target=<name>, or from the program's own file name when it is
// called through a link named fuzz_<name> (how a crash is replayed: fuzz_<name> crash-file).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#define VARKELM_FUZZ_TARGET(name) extern "C" int varkelmFuzz_##name(const std::uint8_t*, std::size_t);
#include "fuzz_targets.inc"
#undef VARKELM_FUZZ_TARGET

namespace {

using Entry = int (*)(const std::uint8_t*, std::size_t);

struct Target {
    const char* name;
    Entry entry;
};

#define VARKELM_FUZZ_TARGET(name) {#name, &varkelmFuzz_##name},
constexpr Target kTargets[] = {
#include "fuzz_targets.inc"
};
#undef VARKELM_FUZZ_TARGET

Entry chosen = nullptr;

// Accepts "xml" and "fuzz_xml" alike.
Entry find(std::string name)
{
    if (name.rfind("fuzz_", 0) == 0)
        name.erase(0, 5);
    for (const Target& target : kTargets)
        if (name == target.name)
            return target.entry;
    return nullptr;
}

void listAndStop(const char* asked)
{
    if (asked)
        std::fprintf(stderr, "varkelm_fuzz: no fuzz target named \"%s\"\n", asked);
    std::fprintf(stderr, "varkelm_fuzz: pick a target with VARKELM_FUZZ_TARGET=<name> or -target=<name>:\n");
    for (const Target& target : kTargets)
        std::fprintf(stderr, "  %s\n", target.name);
    std::exit(1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    std::string name;
    // The argument is taken out before the fuzzer reads its flags, and handed on through the environment so
    // that runs the fuzzer starts itself (-jobs, -fork) fuzz the same target.
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp((*argv)[i], "-target=", 8) == 0) {
            name = (*argv)[i] + 8;
            for (int j = i; j + 1 < *argc; ++j)
                (*argv)[j] = (*argv)[j + 1];
            --*argc;
            (*argv)[*argc] = nullptr;
            setenv("VARKELM_FUZZ_TARGET", name.c_str(), 1);
            break;
        }
    }
    if (name.empty())
        if (const char* fromEnv = std::getenv("VARKELM_FUZZ_TARGET"))
            name = fromEnv;
    if (name.empty() && *argc > 0) {
        const char* self = (*argv)[0];
        const char* slash = std::strrchr(self, '/');
        name = slash ? slash + 1 : self;
        if (name.rfind("fuzz_", 0) != 0)
            listAndStop(nullptr);
    }
    chosen = find(name);
    if (!chosen)
        listAndStop(name.c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return chosen(data, size);
}
