// Our stand-ins for the outside parts: loading the card library, and playing a wave file.

#include "board.h"

#include "platform/cardlibrary.h"
#include "platform/randomnumbers.h"
#include "platform/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace {

// The run path entries of a program or library, as the loader reads them.
QStringList runPathOf(const QString &file)
{
    const QString dynamic = outputOf(u"readelf"_s, {u"-d"_s, file});
    // Matches both spellings readelf uses, "Library rpath: [...]" and "Library runpath: [...]".
    // The split keeps empty parts: "[/a:]" gives "/a" and an empty entry, which is what the run
    // path test below looks for.
    const QRegularExpression entry(u"Library r(?:un)?path: \\[(.*)\\]"_s);
    const QRegularExpressionMatch match = entry.match(dynamic);
    return match.hasMatch() ? match.captured(1).split(u':') : QStringList();
}

// Sets an environment variable, or unsets it for none, until the end of the scope.
class ScopedVariable {
public:
    // Keeps the pointer, not a copy, so the name must outlive the object; string literals do. A
    // variable that was set but empty is remembered as such, while an unset one leaves m_previous
    // without a value, and the destructor unsets it again.
    ScopedVariable(const char *name, const std::optional<QByteArray> &value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_previous = qgetenv(name);
        set(value);
    }
    // Objects in one scope restore in reverse order of their making, so nested changes to the same
    // variable unwind correctly.
    ~ScopedVariable() { set(m_previous); }

private:
    void set(const std::optional<QByteArray> &value)
    {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }

    const char *m_name;
    std::optional<QByteArray> m_previous;
};

} // namespace

TEST(CardLibrary, FoundByBareNameInTheProgramsOwnLibraryFolder)
{
    QString error;
    const auto routines = cardlibrary::open(cardlibrary::FileName, &error);
    ASSERT_TRUE(routines) << error.toStdString();
    // The cards run in groups of thirteen: 12 lies in the first group and keeps its number as its
    // value, while 40 = 3 * 13 + 1 is the first card of the fourth suit.
    EXPECT_EQ(routines->GetCardValue(12), 12);
    EXPECT_EQ(routines->GetCardSuit(40), 4);

    // Also where a preloaded wrapper of dlopen (the sanitized build's) hides the run path.
    Dl_info loaded{};
    // dladdr tells which file the routine's address was loaded from, and returns 0 when it finds
    // none. A successful open alone would not show which copy was taken.
    ASSERT_NE(dladdr(reinterpret_cast<void *>(routines->InitializeDeck), &loaded), 0);
    // Canonical paths resolve links and the "..", so two spellings of the same file compare equal.
    EXPECT_EQ(
        QFileInfo(QString::fromLocal8Bit(loaded.dli_fname)).canonicalFilePath(),
        QFileInfo(QCoreApplication::applicationDirPath() + u"/../lib/ambrosette/libqcard32.so"_s)
            .canonicalFilePath());
}

TEST(CardLibraryDeathTest, CopyOnTheLibraryPathThatDoesNotLoadIsReportedNotPassedOver)
{
    // The loader reads the library path when a process starts: the death test's child is one.
    const ScopedVariable libraryPath(
        "LD_LIBRARY_PATH",
        QFileInfo(QString::fromLocal8Bit(qgetenv("STAND_IN_UNLOADABLE"))).path().toLocal8Bit());
    // The child reports through stderr, which the pattern is matched against. "[0|" means that
    // open failed, and the missing routine's name must stand before the closing bracket, so it
    // comes from the error text. Exit code 0 shows that the child got as far as its report.
    EXPECT_EXIT(
        {
            QString error;
            const bool loaded = bool(cardlibrary::open(cardlibrary::FileName, &error));
            std::fprintf(stderr, "[%d|%s]\n", int(loaded), qPrintable(error));
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "\\[0\\|[^]]*RoutineThatNothingDefines");
}

// In a process whose messages are German, as on a German-speaking machine, the library is found
// as in any other: a copy in an absolute folder of the library path first, else the program's own.
TEST(CardLibraryDeathTest, FoundInAGermanSpeakingProcess)
{
    const QFileInfo standIn(QString::fromLocal8Bit(qgetenv("STAND_IN_INIT_ZERO")));
    const QString standInFolder = standIn.path();
    const QString ownCopy =
        QFileInfo(QCoreApplication::applicationDirPath() + u"/../lib/ambrosette/libqcard32.so"_s)
            .canonicalFilePath();
    // Each case gives the library path (none means unset), the folder to start from and the one
    // file that must be loaded.
    const struct {
        std::optional<QByteArray> libraryPath;
        QString workingDirectory;
        QString expected;
    } cases[] = {
        {std::nullopt, QDir::currentPath(), ownCopy},
        {standInFolder.toLocal8Bit(), QDir::currentPath(), standIn.canonicalFilePath()},
        // Empty and relative entries would name the working directory.
        {QByteArray(":."), standInFolder, ownCopy},
    };
    // LOCPATH tells the C library where to find compiled locales, so the German one need not be
    // installed on the system. LC_ALL then overrides the other locale variables.
    const ScopedVariable locales("LOCPATH", qgetenv("GERMAN_LOCPATH"));
    const ScopedVariable language("LC_ALL", "de_DE.UTF-8");
    const QString previous = QDir::currentPath();
    for (const auto &c : cases) {
        const ScopedVariable libraryPath("LD_LIBRARY_PATH", c.libraryPath);
        // The child of a threadsafe death test runs this test again from the top as far as its own
        // EXPECT_EXIT, so it passes through this line and sets the folder for itself too.
        QDir::setCurrent(c.workingDirectory);
        // Two facts are reported: "german 1" proves that the loader's messages really were
        // translated, without which the case would show nothing, and "expected 1" that the loaded
        // file is the one wanted. If open fails, its error stands in place of the path and the
        // comparison gives 0.
        EXPECT_EXIT(
            {
                // Here the loader's own words are German.
                dlopen("libqcard32-missing.so", RTLD_NOW);
                const QString why = QString::fromLocal8Bit(dlerror());
                QString error;
                const auto routines = cardlibrary::open(cardlibrary::FileName, &error);
                Dl_info loaded{};
                if (routines)
                    dladdr(reinterpret_cast<void *>(routines->InitializeDeck), &loaded);
                const QString from =
                    routines
                        ? QFileInfo(QString::fromLocal8Bit(loaded.dli_fname)).canonicalFilePath()
                        : error;
                std::fprintf(stderr, "[german %d|expected %d] %s\n",
                             int(why.contains(u"nicht gefunden"_s)), int(from == c.expected),
                             qPrintable(from));
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), "\\[german 1\\|expected 1\\]")
            << c.expected.toStdString();
    }
    // The working directory belongs to the whole process, so later tests would otherwise start in
    // the last case's folder.
    QDir::setCurrent(previous);
}

TEST(CardLibrary, NoBuiltProgramOrLibraryHasAnEmptyRunPathEntry)
{
    const QDir bin(QCoreApplication::applicationDirPath());
    QFileInfoList built = bin.entryInfoList(QDir::Files | QDir::Executable);
    built += QDir(bin.filePath(u"../lib/ambrosette"_s)).entryInfoList({u"*.so"_s}, QDir::Files);
    // Guards against a wrong folder: with an empty list the loop below would pass without checking
    // a file.
    ASSERT_TRUE(built.contains(QFileInfo(bin.filePath(u"ambrosette"_s))));
    for (const QFileInfo &file : built) {
        const QStringList entries = runPathOf(file.filePath());
        // The loader takes an empty run path entry as the working directory, so a library could be
        // picked up from wherever the program is started.
        EXPECT_FALSE(entries.contains(QString()))
            << file.filePath().toStdString() << ": " << entries.join(u':').toStdString();
    }
}

TEST(CardLibrary, ProgramAwayFromItsLibraryFolderTakesNoneFromTheWorkingDirectory)
{
    // The program goes into bin with no ../lib/ambrosette beside it, and the only libqcard32.so in
    // the tree lies in start, the folder it is run from.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"bin"_s) && QDir(dir.path()).mkpath(u"start"_s));
    const QString program = dir.filePath(u"bin/ambrosette"_s);
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(qgetenv("AMBROSETTE_PROGRAM")), program));
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(qgetenv("STAND_IN_INIT_ZERO")),
                            dir.filePath(u"start/libqcard32.so"_s)));

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited library path could supply the library from elsewhere and hide the case being
    // tested.
    environment.remove(u"LD_LIBRARY_PATH"_s);
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(dir.filePath(u"start"_s));
    run.start(program, {});
    ASSERT_TRUE(run.waitForStarted());
    // It logs why it stops, then waits for its message box to be closed.
    QString said;
    // Output may arrive in pieces, so it is gathered until the words are complete, for at most 300
    // waits of 100 ms, about 30 s.
    for (int tries = 0; tries < 300 && !said.contains(u"could not be loaded"_s); ++tries) {
        run.waitForReadyRead(100);
        said += QString::fromLocal8Bit(run.readAllStandardError());
    }
    run.kill();
    run.waitForFinished();
    EXPECT_TRUE(said.contains(u"The card library libqcard32.so could not be loaded"_s))
        << said.toStdString();
}

TEST(CardLibrary, MissingLibraryOrRoutineIsNamed)
{
    QString error;
    EXPECT_FALSE(cardlibrary::open("libqcard32-missing.so", &error));
    EXPECT_TRUE(error.contains(u"libqcard32-missing.so"_s)) << error.toStdString();

    const QByteArray withoutDealCard = qgetenv("STAND_IN_WITHOUT_DEALCARD");
    ASSERT_FALSE(withoutDealCard.isEmpty());
    // Cleared so that the text of the first failure cannot pass for that of the second.
    error.clear();
    EXPECT_FALSE(cardlibrary::open(withoutDealCard.constData(), &error));
    EXPECT_TRUE(error.contains(u"DealCard"_s)) << error.toStdString();
}

TEST(CardLibrary, NotLoadedFromTheWorkingDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(qgetenv("STAND_IN_WITHOUT_DEALCARD")),
                            dir.filePath(u"libqcard32.so"_s)));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QString error;
    const auto routines = cardlibrary::open(cardlibrary::FileName, &error);
    // Put back before the check and before the temporary folder is removed, so the process is not
    // left in a deleted folder.
    QDir::setCurrent(previous);
    EXPECT_TRUE(routines) << "the stand-in in the working directory was taken: "
                          << error.toStdString();
}

TEST(Sound, WindowsPathsMapIntoTheProgramsData)
{
    const QString data =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../share/ambrosette"_s);
    // The drive letter becomes a folder in upper case, so "c:" below gives drives/C, and
    // backslashes become slashes. A path without a drive is passed through unchanged.
    EXPECT_EQ(localPathOf(u"H:\\sound\\files\\wave\\thunder.wav"_s),
              data + u"/drives/H/sound/files/wave/thunder.wav"_s);
    EXPECT_EQ(localPathOf(u"c:\\WINDOWS\\x.wav"_s), data + u"/drives/C/WINDOWS/x.wav"_s);
    EXPECT_EQ(localPathOf(u"/tmp/a.wav"_s), u"/tmp/a.wav"_s);
}

TEST(Sound, ShipsTheThunder)
{
    EXPECT_TRUE(QFileInfo(localPathOf(u"H:\\sound\\files\\wave\\thunder.wav"_s)).isFile());
}

TEST(Sound, ReturnsAtOnceAndIsSilentWhenItCannotPlay)
{
    QTemporaryDir dir;
    const QString notWave = dir.filePath(u"noise.wav"_s);
    QFile file(notWave);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no wave file");
    file.close();

    // The result tells whether a sound was started, not whether it can be heard: a missing file
    // gives 0, but a file that exists and is no wave file still gives 1.
    const struct {
        QByteArray path;
        int32_t started;
    } cases[] = {
        {"H:\\sound\\files\\wave\\missing.wav", 0},
        {notWave.toLocal8Bit(), 1},
        {"H:\\sound\\files\\wave\\thunder.wav", 1},
        {"H:\\sound\\files\\wave\\thunder.wav", 1}, // replaces the one playing
    };
    for (const auto &c : cases) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(sndPlaySoundA(c.path.constData(), SND_ASYNC | SND_NODEFAULT), c.started)
            << c.path.constData();
        // Lets events queued by the call run inside the measured time, so a wait hidden in them
        // would count as well.
        QCoreApplication::processEvents();
        // Fire-and-forget: generous bound, only to catch a call that waits for the sound.
        EXPECT_LT(clock.elapsed(), 5000) << c.path.constData();
    }
    EXPECT_EQ(sndPlaySoundA(nullptr, SND_ASYNC), 0);
}

TEST(RandomNumbers, DrawsLieInZeroToOneAndASeedRepeatsThem)
{
    rnd::Randomize(1234.5f);
    std::vector<float> first;
    // ASSERT stops at the first bad draw instead of reporting up to 10000 of them. The upper bound
    // is exclusive: 1.0 itself must not come up.
    for (int n = 0; n < 10000; ++n) {
        const float r = rnd::Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        first.push_back(r);
    }
    rnd::Randomize(1234.5f);
    // Exact comparison of floats is right here, since the same seed must give the very same
    // sequence, not a similar one.
    for (float r : first)
        ASSERT_EQ(rnd::Rnd(), r);
    // Differs from the first seed by only a quarter, so the fraction of the seed has to count.
    rnd::Randomize(1234.75f);
    EXPECT_NE(rnd::Rnd(), first.front());

    const float now = rnd::Timer();
    EXPECT_GE(now, 0.0f);
    EXPECT_LT(now, 86400.0f);
}
