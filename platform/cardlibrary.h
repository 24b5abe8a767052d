#pragma once
// Our card library, a shared library loaded at run time by its bare name (a copy in a folder of
// LD_LIBRARY_PATH first, then the program's own in its library folder, never one in the working
// directory); never linked into the program.

#include <QString>

#include <cstdint>
#include <optional>

namespace cardlibrary {

inline constexpr char FileName[] = "libqcard32.so";

struct Routines {
    int32_t (*InitializeDeck)(int32_t hwnd);
    int32_t (*SetDefaultValues)();
    int32_t (*DealCard)(int32_t hwnd, int32_t card, int32_t x, int32_t y);
    int32_t (*GetCardValue)(int32_t card);
    int32_t (*GetCardSuit)(int32_t card);
};

// Opens a library, a bare name as above or a path, and finds the five routines by name. On failure
// answers nothing and `error` names what is missing.
std::optional<Routines> open(const char *fileName, QString *error);

// The routines of our card library, loaded at the first call. A library or routine that cannot be
// found ends the program with a message naming it: nothing the user made exists yet at that point.
const Routines &routines();

} // namespace cardlibrary
