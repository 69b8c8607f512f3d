#pragma once
// Guard macros in the spirit of "log and return something usable": a failed check writes one error
// line naming the place and returns, so bad content or bad input never crashes the game.
#include "engine/core/Log.h"

#define ENGINE_FAIL_IF(cond, ...)                                                              \
    do {                                                                                       \
        if (cond) {                                                                            \
            ::engine::Log::Error("{}: {}", __func__, ::fmt::format(__VA_ARGS__)); \
            return;                                                                            \
        }                                                                                      \
    } while (0)

#define ENGINE_FAIL_IF_V(cond, retval, ...)                                                    \
    do {                                                                                       \
        if (cond) {                                                                            \
            ::engine::Log::Error("{}: {}", __func__, ::fmt::format(__VA_ARGS__)); \
            return retval;                                                                     \
        }                                                                                      \
    } while (0)
