// The real program under a real window manager (openbox) on an X server of its own.

#include "board.h"

#include <QDir>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

QString propertyOf(const QString &window, const QString &name)
{
    return outputOf(u"xprop"_s, {u"-id"_s, window, name});
}

bool maximised(const QString &window)
{
    const QString state = propertyOf(window, u"_NET_WM_STATE"_s);
    return state.contains(u"_NET_WM_STATE_MAXIMIZED_VERT"_s) &&
           state.contains(u"_NET_WM_STATE_MAXIMIZED_HORZ"_s);
}

// The frame around the window's inside, as left, top, right, bottom margins; none when unset.
std::optional<QMargins> frameExtents(const QString &window)
{
    const QString line = propertyOf(window, u"_NET_FRAME_EXTENTS"_s);
    QList<int> values; // left, right, top, bottom
    for (const auto &number : QRegularExpression(u"\\d+"_s).globalMatch(line.section(u'=', 1)))
        values << number.captured().toInt();
    if (values.size() != 4)
        return std::nullopt;
    return QMargins(values[0], values[2], values[1], values[3]);
}

} // namespace

// Restored, the window's frame and title bar lie on the screen, the frame filling it exactly,
// and the close box in the title bar closes the program.
TEST(UnderAWindowManager, RestoredFrameIsTheWholeScreen)
{
    QProcess program;
    startProgram(program);
    ASSERT_TRUE(program.waitForStarted());
    const QString window = programWindow();
    ASSERT_FALSE(window.isEmpty()) << "no window titled Ambrosette";
    ASSERT_TRUE(QTest::qWaitFor([&] { return maximised(window); }, 10000)) << "not maximised";

    outputOf(u"wmctrl"_s,
             {u"-i"_s, u"-r"_s, window, u"-b"_s, u"remove,maximized_vert,maximized_horz"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maximised(window); }, 5000)) << "not restored";
    std::optional<QMargins> extents;
    QRect frame;
    const auto frameFillsTheScreen = [&] {
        extents = frameExtents(window);
        if (extents)
            frame = insideOf(window).marginsAdded(*extents);
        return frame == QRect(0, 0, 1024, 768);
    };
    // The frame settles a moment after the state changes.
    EXPECT_TRUE(QTest::qWaitFor(frameFillsTheScreen, 3000))
        << "frame at " << testing::PrintToString(frame);
    ASSERT_TRUE(extents) << "no _NET_FRAME_EXTENTS";
    EXPECT_GT(extents->top(), 0) << "no title bar";
    outputOf(u"import"_s, {u"-window"_s, u"root"_s,
                           QDir(QString::fromLocal8Bit(qgetenv("SHOT_DIR")))
                               .filePath(u"restored-under-openbox.png"_s)});

    // Openbox puts the close box at the right end of the title bar.
    const QPoint closeBox(frame.right() - extents->right() - 9, frame.top() + extents->top() / 2);
    outputOf(u"xdotool"_s, {u"mousemove"_s, QString::number(closeBox.x()),
                            QString::number(closeBox.y()), u"click"_s, u"1"_s});
    ASSERT_TRUE(program.waitForFinished(5000))
        << "no close box at " << closeBox.x() << ", " << closeBox.y();
    EXPECT_EQ(program.exitCode(), 0);
}
