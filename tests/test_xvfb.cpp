// The program in a real window on a real X server (Xvfb): what it shows and real mouse clicks.

#include "board.h"

#include "table/global.h"
#include "table/houselabel.h"
#include "table/textbox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Runs ImageMagick's `import` on the root window and reads the PNG from its standard output, so
// the picture holds whatever the X server shows, whichever process drew it. If the capture fails,
// the image is null; `pixelColor` then yields an invalid colour, which equals none of the expected
// ones, so callers see "not ready" instead of a match.
QImage screenshot(const QString &saveAs)
{
    QProcess import;
    import.start(u"import"_s, {u"-window"_s, u"root"_s, u"png:-"_s});
    import.waitForFinished(20000);
    QImage shot = QImage::fromData(import.readAllStandardOutput(), "PNG");
    if (!saveAs.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(qgetenv("SHOT_DIR"))).filePath(saveAs));
    // One fixed 32-bit format lets raw pixel bytes be compared or hashed later, whatever format
    // the PNG was decoded to.
    return shot.convertToFormat(QImage::Format_RGB32);
}

// Moves the X pointer and presses button 1 there. The point is in screen coordinates, not relative
// to a widget.
void click(QPoint global)
{
    outputOf(u"xdotool"_s, {u"mousemove"_s, QString::number(global.x()),
                            QString::number(global.y()), u"click"_s, u"1"_s});
}

const QColor Green(0, 128, 0);

// The top of the board in a screenshot: the first row, below the menu bar, of board green.
int boardTop(const QImage &shot)
{
    for (int y = 0; y < 100; ++y) {
        if (shot.pixelColor(900, y) == Green)
            return y;
    }
    // No green found, so callers must check for a negative value before using it as an offset.
    return -1;
}

// Takes screenshots until one shows what `ready` looks for, or 15 seconds have passed.
QImage screenshotWhen(const std::function<bool(const QImage &)> &ready, const QString &saveAs)
{
    QImage shot;
    for (int tries = 0; tries < 75; ++tries) {
        // Each try overwrites the same file, so the saved picture is the last one taken.
        shot = screenshot(saveAs);
        if (ready(shot))
            break;
        QTest::qWait(200);
    }
    // After a timeout this is the last picture, not one that passed `ready`, so callers have to
    // check the result again.
    return shot;
}

const QColor SunGreen(128, 255, 128);

// Top left corner of card position p (1 to 32), relative to the top of the board. Positions 1 to
// 30 fill three rows of ten; 31 and 32 sit in a fourth row at columns 4 and 5. So p = 30 gives
// (720, 295) and p = 31 gives (325, 430).
QPoint cardCorner(int p)
{
    const int column = p <= 30 ? (p - 1) % 10 : p - 27;
    return {9 + 79 * column, 25 + 135 * ((p - 1) / 10)};
}

// Probes one pixel per card, near the middle of its top edge, where a card face is white. With no
// board on screen the loop is skipped and the result is false.
bool allCardsShown(const QImage &shot)
{
    const int top = boardTop(shot);
    for (int p = 1; p <= 32 && top >= 0; ++p) {
        if (shot.pixelColor(cardCorner(p) + QPoint(35, top + 3)) != QColor(Qt::white))
            return false;
    }
    return top >= 0;
}

} // namespace

TEST(RealProgram, ShowsTheBoardDealsAndExits)
{
    QProcess program;
    startProgram(program);
    ASSERT_TRUE(program.waitForStarted());
    const QString window = programWindow();
    ASSERT_FALSE(window.isEmpty()) << "no window titled Ambrosette";
    // With no window manager there is no frame: the inside covers the screen.
    EXPECT_EQ(insideOf(window), QRect(0, 0, 1024, 768));

    // Waiting for the Sun label's colour as well as the green background avoids judging a
    // half-painted board.
    const QImage board = screenshotWhen(
        [](const QImage &shot) {
            const int top = boardTop(shot);
            return top >= 0 && shot.pixelColor(404, top + 532) == SunGreen;
        },
        u"board.png"_s);
    const int top = boardTop(board);
    ASSERT_GE(top, 0) << "no green board";
    const auto at = [&](const QImage &shot, int x, int y) { return shot.pixelColor(x, top + y); };
    EXPECT_EQ(at(board, 900, 300), Green);
    EXPECT_EQ(at(board, 9, 128), QColor(0, 192, 0)) << "Compass";
    EXPECT_EQ(at(board, 88, 128), QColor(255, 255, 0)) << "Wishes";
    EXPECT_EQ(at(board, 404, 532), SunGreen) << "Sun";
    // Counts black pixels along 73 columns: a missing line would give about 0 and a solid one 73,
    // so the bounds accept only a broken line.
    int dashes = 0;
    for (int x = 8; x < 81; ++x)
        dashes += at(board, x, 22) == QColor(Qt::black);
    EXPECT_TRUE(dashes > 10 && dashes < 70) << "frame top edge: " << dashes << " black pixels";
    int ball = 0;
    for (int y = 446; y < 535; ++y) {
        for (int x = 539; x < 603; ++x)
            ball += at(board, x, y) != Green;
    }
    EXPECT_GT(ball, 64 * 89 / 2) << "the crystal ball is missing";
    EXPECT_NE(at(board, 9 + 35, 25 + 48), QColor(Qt::white)) << "a card before the deal";

    // Board coordinates plus `top` serve as screen coordinates because the window was found to
    // start at (0, 0).
    click(QPoint(716 + 40, top + 461 + 21)); // Deal Cards
    const QImage dealt = screenshotWhen(allCardsShown, u"dealt.png"_s);
    ASSERT_TRUE(allCardsShown(dealt)) << "not every position shows a card face";
    // Equal pictures hash alike and collapse into one entry, so 32 entries mean that no face
    // appears twice.
    std::set<QByteArray> faces;
    for (int p = 1; p <= 32; ++p) {
        const QPoint corner = cardCorner(p);
        const QImage face = dealt.copy(corner.x(), top + corner.y(), 71, 96);
        faces.insert(QCryptographicHash::hash(
            QByteArray(reinterpret_cast<const char *>(face.constBits()), face.sizeInBytes()),
            QCryptographicHash::Sha1));
    }
    EXPECT_EQ(faces.size(), 32u) << "32 different faces";

    click(QPoint(635 + 40, top + 503 + 21)); // Exit
    ASSERT_TRUE(program.waitForFinished(5000)) << "Exit did not end the program";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(RealWindow, MouseClickOnAHouseShowsItsReading)
{
    auto board = loadedBoard();
    board->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(board.get()));
    board->cmdDeal_Click();

    HouseLabel *moon = board->lblHouse[3];
    // The board lives in this process, but the click travels through the X server, so the event
    // loop has to run before it has any effect; `qWaitFor` does that.
    click(moon->mapToGlobal(moon->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->Text1->text() != Instructions; }, 5000))
        << "the click showed no reading";
    // The label at index 3 goes with index 4 in the name arrays. The fortune is looked up through
    // `j` as it stands after the click.
    EXPECT_EQ(board->Text1->text(), u"You have the "_s + board->ValueName[4] + u" of "_s +
                                        board->SuitName[4] + u" in the House of Moon. "_s +
                                        board->Fortune[size_t(board->j)]);
    EXPECT_EQ(board->House[4], u"Moon"_s);
    // The deck is global and outlives the board, so it is emptied to keep this deal out of later
    // tests.
    GLOBAL::Deck.fill(0);
}

namespace {

// What a window manager that has hung leaves on the X server: it names a window of its own and
// says it answers frame requests, but never does.
class SilentWindowManager {
public:
    // The connection belongs to Qt and is only borrowed. It must stay the first member declared,
    // since the other two are initialised from it.
    SilentWindowManager()
        : m_connection(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection()),
          m_root(xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root),
          m_check(xcb_generate_id(m_connection))
    {
        xcb_create_window(m_connection, 0, m_check, m_root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        // Both the root and the check window must name the check window; clients compare the two
        // to tell a running manager from a stale property.
        const xcb_atom_t request = atom("_NET_REQUEST_FRAME_EXTENTS");
        set(m_root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, request);
        set(m_root, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, m_check);
        set(m_check, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, m_check);
        sync();
    }
    // Takes the announcement back, so that later tests do not find a window manager that is gone.
    ~SilentWindowManager()
    {
        xcb_delete_property(m_connection, m_root, atom("_NET_SUPPORTED"));
        xcb_delete_property(m_connection, m_root, atom("_NET_SUPPORTING_WM_CHECK"));
        xcb_destroy_window(m_connection, m_check);
        sync();
    }

private:
    // Blocks for the server's reply, which the caller of xcb has to free. The 0 asks the server to
    // create the name if it does not exist yet.
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }
    void set(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint32_t value)
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, name, type, 32, 1, &value);
    }
    // Waits until the server has done all that was asked.
    void sync()
    {
        // The server handles a connection's requests in order, so a reply to this harmless query
        // proves the earlier ones are done.
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_window_t m_check;
};

} // namespace

TEST(RealWindow, StartsSoonAndCoversTheScreenWhenTheWindowManagerDoesNotAnswer)
{
    // Must exist before the board is made, and as the earlier local it is also destroyed after it.
    SilentWindowManager silent;
    QElapsedTimer started;
    started.start();
    auto board = loadedBoard();
    EXPECT_LT(started.elapsed(), 20000); // a bound on the wait, not a speed target
    EXPECT_EQ(board->geometry(), board->screen()->geometry());
}
