#include "platform/cardlibrary.h"

#include "platform/dialogs.h"
#include "platform/events.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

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

// The file a bare library name stands for: the first absolute folder of LD_LIBRARY_PATH that holds
// a file of that name, else the program's own library folder beside its folder. Looked up here,
// not left to the loader: its search by a bare name follows the run path of the calling object,
// which a preloaded wrapper of dlopen (a sanitizer, a heap profiler) replaces with its own.
QString pathOf(const char *fileName)
{
    const QString name = QLatin1String(fileName);
    const QString libraryPath = qEnvironmentVariable("LD_LIBRARY_PATH");
    for (const QString &folder : libraryPath.split(QRegularExpression(QStringLiteral("[:;]")))) {
        // Relative and empty entries name the working directory, which is never searched.
        if (QDir::isAbsolutePath(folder) && QFileInfo(QDir(folder).filePath(name)).isFile())
            return QDir(folder).filePath(name);
    }
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(AMBROSETTE_LIBDIR_FROM_BIN) + QLatin1Char('/') + name);
}

} // namespace

std::optional<Routines> open(const char *fileName, QString *error)
{
    const QByteArray path =
        std::strchr(fileName, '/') ? QByteArray(fileName) : QFile::encodeName(pathOf(fileName));
    void *handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        *error = QStringLiteral("The card library %1 could not be loaded: %2")
                     .arg(QLatin1String(fileName), QString::fromLocal8Bit(dlerror()));
        return std::nullopt;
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
        // End() does not return, so this is reached only when the optional holds a value.
        return *r;
    }();
    return loaded;
}

} // namespace cardlibrary
