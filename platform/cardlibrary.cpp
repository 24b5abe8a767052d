#include "platform/cardlibrary.h"

#include "platform/dialogs.h"
#include "platform/events.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <cstring>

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

// The program's own copy of a library: in its library folder beside the program's folder.
QString ownCopyOf(const char *fileName)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(AMBROSETTE_LIBDIR_FROM_BIN) + QLatin1Char('/') +
                           QLatin1String(fileName));
}

} // namespace

std::optional<Routines> open(const char *fileName, QString *error)
{
    // By a bare name the loader searches LD_LIBRARY_PATH, then the run path of the calling
    // object: the program's, unless a preloaded wrapper of dlopen (a sanitizer, a heap profiler)
    // is the caller. So when no copy was found, the program's own is opened by its full path; a
    // copy that was found but does not load is reported as it is.
    void *handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        QString why = QString::fromLocal8Bit(dlerror());
        // The loader's words when it found no file of that name.
        const QString notFound = QLatin1String(fileName) + QLatin1String(": cannot open shared");
        if (!std::strchr(fileName, '/') && why.startsWith(notFound)) {
            handle =
                dlopen(QFile::encodeName(ownCopyOf(fileName)).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!handle)
                why = QString::fromLocal8Bit(dlerror());
        }
        if (!handle) {
            *error = QStringLiteral("The card library %1 could not be loaded: %2")
                         .arg(QLatin1String(fileName), why);
            return std::nullopt;
        }
    }
    Routines r{};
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
        return *r;
    }();
    return loaded;
}

} // namespace cardlibrary
