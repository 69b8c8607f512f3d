#pragma once
// The flags every fuzz target runs with unless its command line gives them: inputs up to 64 KB, so
// that deeply nested files (a few KB of brackets) are reached, and the target's dictionary if it has
// one. Called from LLVMFuzzerInitialize, which runs before libFuzzer reads its flags.
#include <cstring>
#include <string>
#include <vector>

namespace Corvane::Fuzz {

inline void AddDefaultFlags(int* argc, char*** argv, const char* dictionary) {
    static std::vector<std::string> added;
    static std::vector<char*> args;
    bool hasMaxLen = false, hasDict = false;
    for (int i = 1; i < *argc; ++i) {
        hasMaxLen = hasMaxLen || std::strncmp((*argv)[i], "-max_len=", 9) == 0;
        hasDict = hasDict || std::strncmp((*argv)[i], "-dict=", 6) == 0;
    }
    if (!hasMaxLen) added.push_back("-max_len=65536");
    if (!hasDict && dictionary) added.push_back(std::string("-dict=") + dictionary);
    if (added.empty()) return;
    // Flags go before the corpus folders; libFuzzer reads them wherever they are, but keep argv[0] first.
    args.assign(*argv, *argv + *argc);
    for (auto& flag : added) args.insert(args.begin() + 1, flag.data());
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

}  // namespace Corvane::Fuzz
