// A card library that is found but cannot be loaded: it needs a routine that nothing defines.

#include <cstdint>

#define EXPORT extern "C" __attribute__((visibility("default")))

extern "C" int32_t RoutineThatNothingDefines();

EXPORT int32_t InitializeDeck(int32_t)
{
    return RoutineThatNothingDefines();
}
