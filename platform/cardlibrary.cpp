/*
 * Binds the card routines at run time. open() loads a library and looks up each name, handing back
 * a failure as text; routines() calls it once, keeps the result for the whole process, and turns a
 * failure into a message and the end of the program.
 */
#include "platform/cardlibrary.h"

#include "platform/dialogs.h"
#include "platform/events.h"

#include <QLoggingCategory>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcCardLibrary, "ambrosette.cardlibrary")

namespace cardlibrary {

namespace {

template <typename Function>
bool resolve(void *handle, const char *name, Function &function, QString *error)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function)
        *error = QStringLiteral("The card library has no routine %1.").arg(QLatin1String(name));
    return function != nullptr;
}

} // namespace

std::optional<Routines> open(const char *fileName, QString *error)
{
    // Called from the program's own code, so the loader searches the program's run path.
    void *handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        *error = QStringLiteral("The card library %1 could not be loaded: %2")
                     .arg(QLatin1String(fileName), QString::fromLocal8Bit(dlerror()));
        return std::nullopt;
    }
    Routines r{};
    // The chain stops at the first name not found, so the error speaks of that one alone.
    const bool found = resolve(handle, "InitializeDeck", r.InitializeDeck, error) &&
                       resolve(handle, "SetDefaultValues", r.SetDefaultValues, error) &&
                       resolve(handle, "DealCard", r.DealCard, error) &&
                       resolve(handle, "GetCardValue", r.GetCardValue, error) &&
                       resolve(handle, "GetCardSuit", r.GetCardSuit, error);
    if (!found) {
        error->append(QStringLiteral(" (%1)").arg(QLatin1String(fileName)));
        dlclose(handle);
        return std::nullopt;
    }
    // The handle stays open from here on, because closing it could unmap the code these pointers
    // lead to.
    return r;
}

const Routines &routines()
{
    static const Routines loaded = [] {
        QString error;
        std::optional<Routines> r = open(FileName, &error);
        if (!r) {
            qCCritical(lcCardLibrary).noquote() << error;
            MsgBox(error, vbCritical);
            End(1);
        }
        // End() does not return, so this is reached only when the optional holds a value.
        return *r;
    }();
    return loaded;
}

} // namespace cardlibrary
