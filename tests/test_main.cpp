#include <QApplication>
#include <QSoundEffect>
#include <QTest>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests run in a fresh copy of the test program, which then builds its own QApplication.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrosette"));
    const int result = RUN_ALL_TESTS();
    // Qt's sound effect leaks a sample it is still loading when the application ends, which
    // LeakSanitizer would report after a test that played the thunder last. (The program itself
    // ends without clean-up.)
    for (const QSoundEffect *effect : app.findChildren<QSoundEffect *>())
        (void)QTest::qWaitFor([effect] { return effect->status() != QSoundEffect::Loading; });
    return result;
}
