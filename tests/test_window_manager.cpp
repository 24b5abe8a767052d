// The real program under real window managers, each case on an X server of its own.

#include "board.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Desktop {
    const char *name;
    QString windowManager;
    QSize screen;
    QStringList programEnvironment; // NAME=value
    QString resources;              // for the root window, as xrdb takes them
};

std::ostream &operator<<(std::ostream &out, const Desktop &desktop)
{
    return out << desktop.name;
}

// An Xvfb server whose windows a window manager manages, with its own settings; DISPLAY names
// it while it lives.
class ManagedDisplay {
public:
    explicit ManagedDisplay(const Desktop &desktop)
    {
        // The server picks a free display itself and writes its number once it takes connections.
        // It keeps its root window's resources when the last client has gone.
        m_server.start(u"Xvfb"_s,
                       {u"-displayfd"_s, u"1"_s, u"-noreset"_s, u"-nolisten"_s, u"tcp"_s,
                        u"-screen"_s, u"0"_s,
                        u"%1x%2x24"_s.arg(desktop.screen.width()).arg(desktop.screen.height())});
        if (!QTest::qWaitFor([&] { return m_server.canReadLine(); }, 10000))
            return;
        qputenv("DISPLAY", ':' + m_server.readLine().trimmed());
        if (!desktop.resources.isEmpty()) {
            QProcess resources;
            resources.start(u"xrdb"_s, {u"-merge"_s});
            resources.write(desktop.resources.toUtf8());
            resources.closeWriteChannel();
            resources.waitForFinished();
        }
        // The window manager's own defaults, not a user's settings; but fluxbox's default style
        // would set a wallpaper with a program this machine lacks, and say so in a window.
        if (desktop.windowManager == u"fluxbox"_s) {
            QDir(m_home.path()).mkdir(u".fluxbox"_s);
            QFile overlay(m_home.filePath(u".fluxbox/overlay"_s));
            if (overlay.open(QIODevice::WriteOnly))
                overlay.write("background: none\n");
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *folder : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            environment.insert(QLatin1String(folder), m_home.path());
        m_windowManager.setProcessEnvironment(environment);
        m_windowManager.setStandardErrorFile(m_home.filePath(u"log"_s));
        m_windowManager.start(desktop.windowManager, {});
        m_ready = QTest::qWaitFor(
            [] {
                return outputOf(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s})
                    .contains(u"window id"_s);
            },
            10000);
    }
    ~ManagedDisplay()
    {
        for (QProcess *process : {&m_windowManager, &m_server}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    bool ready() const { return m_ready; }

private:
    QProcess m_server;
    QTemporaryDir m_home;
    QProcess m_windowManager;
    bool m_ready = false;
};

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

// What the window-frame layer has logged so far.
QString frameLog(QProcess &program, QString &log)
{
    log += QString::fromLocal8Bit(program.readAllStandardError());
    QStringList lines = log.split(u'\n');
    lines.removeIf(
        [](const QString &line) { return !line.startsWith(u"ambrosette.windowframe"_s); });
    return lines.join(u'\n');
}

class UnderAWindowManager : public testing::TestWithParam<Desktop> {};

} // namespace

// Shown maximised; restored, the window's frame and title bar lie on the screen, the frame filling
// it exactly, and the close box in the title bar closes the program. Start-up asks nothing of the
// window manager: the frame layer acts only once the window is restored.
TEST_P(UnderAWindowManager, RestoredFrameIsTheWholeScreen)
{
    const Desktop &desktop = GetParam();
    ManagedDisplay display(desktop);
    ASSERT_TRUE(display.ready()) << desktop.windowManager.toStdString() << " did not start";

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"QT_LOGGING_RULES"_s, u"ambrosette.windowframe.debug=true"_s);
    for (const QString &setting : desktop.programEnvironment)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    program.setProcessEnvironment(environment);
    program.start(QString::fromLocal8Bit(qgetenv("AMBROSETTE_PROGRAM")), {});
    ASSERT_TRUE(program.waitForStarted());
    const QString window = programWindow();
    ASSERT_FALSE(window.isEmpty()) << "no window titled Ambrosette";
    ASSERT_TRUE(QTest::qWaitFor([&] { return maximised(window); }, 10000)) << "not maximised";
    QString log;
    EXPECT_EQ(frameLog(program, log), QString()) << "the frame layer acted before the restore";

    outputOf(u"wmctrl"_s,
             {u"-i"_s, u"-r"_s, window, u"-b"_s, u"remove,maximized_vert,maximized_horz"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maximised(window); }, 5000)) << "not restored";
    std::optional<QMargins> extents;
    QRect frame;
    const auto frameFillsTheScreen = [&] {
        extents = frameExtents(window);
        if (extents)
            frame = insideOf(window).marginsAdded(*extents);
        return frame == QRect(QPoint(0, 0), desktop.screen);
    };
    // The frame settles a moment after the state changes.
    EXPECT_TRUE(QTest::qWaitFor(frameFillsTheScreen, 3000))
        << "frame at " << testing::PrintToString(frame);
    ASSERT_TRUE(extents) << "no _NET_FRAME_EXTENTS";
    EXPECT_GT(extents->top(), 0) << "no title bar";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return frameLog(program, log).contains(u"placing the restored window"_s); }, 3000))
        << frameLog(program, log).toStdString();
    outputOf(u"import"_s, {u"-window"_s, u"root"_s,
                           QDir(QString::fromLocal8Bit(qgetenv("SHOT_DIR")))
                               .filePath(u"restored-%1.png"_s.arg(QLatin1String(desktop.name)))});

    // Both put the close box at the right end of the title bar.
    const QPoint closeBox(frame.right() - extents->right() - 9, frame.top() + extents->top() / 2);
    outputOf(u"xdotool"_s, {u"mousemove"_s, QString::number(closeBox.x()),
                            QString::number(closeBox.y()), u"click"_s, u"1"_s});
    ASSERT_TRUE(program.waitForFinished(5000))
        << "no close box at " << closeBox.x() << ", " << closeBox.y();
    EXPECT_EQ(program.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, UnderAWindowManager,
    testing::Values(
        Desktop{"openbox_1024x768", u"openbox"_s, {1024, 768}, {}, {}},
        Desktop{"openbox_800x600", u"openbox"_s, {800, 600}, {}, {}},
        Desktop{"openbox_scale_2", u"openbox"_s, {2048, 1536}, {u"QT_SCALE_FACTOR=2"_s}, {}},
        // Qt scales by 1.5 itself.
        Desktop{"openbox_144_dpi", u"openbox"_s, {2048, 1536}, {}, u"Xft.dpi: 144\n"_s},
        Desktop{"fluxbox_1280x1024", u"fluxbox"_s, {1280, 1024}, {}, {}}),
    [](const testing::TestParamInfo<Desktop> &info) { return std::string(info.param.name); });
