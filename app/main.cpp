// The game executable: loads the base scene from the content folder and runs frames until the
// window closes (or, headless, for --frames frames on a fixed step).
#include "AppOptions.h"
#include "GameApp.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const auto& a : args) {
        if (a == "--help" || a == "-h") {
            std::fputs(corvane_app::Usage().c_str(), stdout);
            return 0;
        }
    }
    std::string error;
    auto options = corvane_app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "corvane: %s\n%s", error.c_str(), corvane_app::Usage().c_str());
        return 2;
    }
    return corvane_app::RunGame(*options);
}
