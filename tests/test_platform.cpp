// Our stand-ins for the outside parts: loading the card library, and playing a wave file.

#include "platform/cardlibrary.h"
#include "platform/randomnumbers.h"
#include "platform/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CardLibrary, FoundByBareNameOnTheProgramsRunPath)
{
    QString error;
    const auto routines = cardlibrary::open(cardlibrary::FileName, &error);
    ASSERT_TRUE(routines) << error.toStdString();
    // The numbering is the one expectedReading uses: card 12 is the twelfth of the first suit, and
    // card 40 the first of the fourth, since (40 - 1) / 13 + 1 = 4.
    EXPECT_EQ(routines->GetCardValue(12), 12);
    EXPECT_EQ(routines->GetCardSuit(40), 4);
}

TEST(CardLibrary, MissingLibraryOrRoutineIsNamed)
{
    QString error;
    EXPECT_FALSE(cardlibrary::open("libqcard32-missing.so", &error));
    EXPECT_TRUE(error.contains(u"libqcard32-missing.so"_s)) << error.toStdString();

    const QByteArray withoutDealCard = qgetenv("STAND_IN_WITHOUT_DEALCARD");
    ASSERT_FALSE(withoutDealCard.isEmpty());
    error.clear();
    // This library loads but lacks a routine. Opening must fail as a whole and name the routine,
    // rather than hand back an incomplete set.
    EXPECT_FALSE(cardlibrary::open(withoutDealCard.constData(), &error));
    EXPECT_TRUE(error.contains(u"DealCard"_s)) << error.toStdString();
}

TEST(CardLibrary, NotLoadedFromTheWorkingDirectory)
{
    QTemporaryDir dir;
    // The incomplete library is copied under the usual name, so that taking it from the working
    // directory would show as a failure to open.
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(qgetenv("STAND_IN_WITHOUT_DEALCARD")),
                            dir.filePath(u"libqcard32.so"_s)));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QString error;
    const auto routines = cardlibrary::open(cardlibrary::FileName, &error);
    // Restored before the check, so a failure does not leave later tests in a folder that is about
    // to be removed.
    QDir::setCurrent(previous);
    EXPECT_TRUE(routines) << "the stand-in in the working directory was taken: "
                          << error.toStdString();
}

TEST(Sound, WindowsPathsMapIntoTheProgramsData)
{
    const QString data =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../share/ambrosette"_s);
    // The drive letter becomes a folder under drives, in upper case even when given as c:, and
    // backslashes become slashes. A path without a drive passes through unchanged.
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

    // A missing file gives 0. A file that exists gives 1 even if its content is no wave, so the
    // result does not say that a sound was heard.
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
        // Lets events queued by the call run within the measured time, so a wait hidden in them
        // would count too.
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
    for (int n = 0; n < 10000; ++n) {
        const float r = rnd::Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        first.push_back(r);
    }
    rnd::Randomize(1234.5f);
    // Exact equality is meant here: the same seed must give the very same floats, in the same
    // order, over all 10000 draws.
    for (float r : first)
        ASSERT_EQ(rnd::Rnd(), r);
    // This seed differs only in its fraction, so cutting it to a whole number would repeat the
    // first draw and fail.
    rnd::Randomize(1234.75f);
    EXPECT_NE(rnd::Rnd(), first.front());

    const float now = rnd::Timer();
    // The value must stay below 24 * 60 * 60 = 86400, with zero allowed and the upper end not.
    EXPECT_GE(now, 0.0f);
    EXPECT_LT(now, 86400.0f);
}
