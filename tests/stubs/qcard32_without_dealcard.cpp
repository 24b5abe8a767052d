// A card library that lacks one of its routines.

#include <cstdint>

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT int32_t InitializeDeck(int32_t)
{
    return 1;
}
EXPORT int32_t SetDefaultValues()
{
    return 0;
}
EXPORT int32_t GetCardValue(int32_t)
{
    return 0;
}
EXPORT int32_t GetCardSuit(int32_t)
{
    return 0;
}
