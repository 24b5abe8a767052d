// The board: its controls, their places and colours, focus, clicks, name entry and About box.

#include "board.h"

#include "book/houses.h"
#include "table/cardframe.h"
#include "table/global.h"
#include "table/houselabel.h"
#include "table/textbox.h"

#include "table/picture.h"
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QColor backColour(const QWidget *w)
{
    // Asks for the role the widget paints its background with, so one helper serves labels and
    // plain widgets alike.
    return w->palette().color(w->backgroundRole());
}

class Board : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Zeroed before the board is loaded, so loading can be seen to leave the deck empty. The
        // timer is left running, and tests that it would disturb stop it themselves.
        GLOBAL::Deck.fill(0);
        board = loadedBoard();
    }
    void TearDown() override { GLOBAL::Deck.fill(0); }
    std::unique_ptr<frmFortune> board;
};

// The height is left out because all 32 labels are 20 high.
struct LabelCase {
    int left, top, width;
    QColor colour;
};

} // namespace

TEST_F(Board, EveryControlAtItsPlaceInItsColours)
{
    EXPECT_EQ(board->windowTitle(), u"Ambrosette"_s);
    EXPECT_EQ(backColour(board->centralWidget()), QColor(0, 128, 0));
    EXPECT_TRUE(board->centralWidget()->autoFillBackground());

    // In house order, ten to a row, with the last two in a fourth row. The widths and left edges
    // differ by a few pixels from label to label, so they are listed and not computed.
    const LabelCase labels[32] = {
        {7, 126, 74, {0, 192, 0}},       {86, 126, 74, {255, 255, 0}},
        {165, 126, 75, {255, 255, 192}}, {244, 126, 74, {0, 192, 192}},
        {323, 126, 75, {192, 0, 192}},   {402, 126, 75, {0, 192, 0}},
        {481, 126, 75, {255, 0, 0}},     {560, 126, 75, {0, 255, 255}},
        {639, 126, 75, {192, 192, 0}},   {718, 126, 74, {0, 255, 0}},
        {6, 261, 75, {192, 255, 255}},   {86, 261, 74, {0, 255, 255}},
        {165, 261, 75, {192, 255, 192}}, {244, 261, 75, {255, 255, 128}},
        {323, 261, 75, {0, 192, 192}},   {402, 261, 75, {192, 192, 0}},
        {481, 261, 75, {128, 255, 255}}, {560, 261, 74, {0, 192, 0}},
        {639, 261, 75, {255, 0, 255}},   {718, 261, 74, {128, 255, 255}},
        {6, 395, 74, {255, 255, 0}},     {86, 395, 74, {255, 0, 0}},
        {165, 395, 72, {0, 255, 255}},   {244, 395, 73, {0, 192, 0}},
        {320, 395, 82, {255, 255, 128}}, {404, 395, 75, {0, 192, 192}},
        {480, 395, 76, {255, 255, 0}},   {560, 395, 74, {192, 255, 192}},
        {639, 395, 75, {255, 0, 0}},     {718, 395, 74, {192, 255, 255}},
        {323, 530, 74, {255, 255, 192}}, {402, 530, 74, {128, 255, 128}},
    };
    const int frameTops[4] = {22, 157, 291, 426};
    for (int h = 0; h < 32; ++h) {
        const HouseLabel *label = board->lblHouse[size_t(h)];
        ASSERT_NE(label, nullptr) << h;
        EXPECT_EQ(label->text(), book::HouseNames[size_t(h)]) << h;
        EXPECT_EQ(label->geometry(), QRect(labels[h].left, labels[h].top, labels[h].width, 20))
            << h;
        EXPECT_EQ(backColour(label), labels[h].colour) << h;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black)) << h;
        EXPECT_TRUE(label->autoFillBackground()) << h;
        EXPECT_EQ(label->alignment(), Qt::AlignCenter) << h;

        // House 2 has its frame in Shape1, and its slot in shpHouse is null. Code that walks
        // through shpHouse has to allow for that gap.
        const CardFrame *frame = h == 2 ? board->Shape1[2] : board->shpHouse[size_t(h)];
        // Columns are 79 apart and h / 10 gives the row. Houses 30 and 31 sit in the middle of the
        // fourth row, in columns 4 and 5, so house 30 has its frame at 7 + 79 * 4 = 323.
        const int column = h < 30 ? h % 10 : 4 + h % 10;
        ASSERT_NE(frame, nullptr) << h;
        EXPECT_EQ(frame->geometry(), QRect(7 + 79 * column, frameTops[h / 10], 75, 102)) << h;
        // Each label stands just under its frame.
        const int gap = label->y() - (frame->y() + frame->height());
        EXPECT_TRUE(gap >= 0 && gap <= 3) << h << " gap " << gap;
    }
    EXPECT_EQ(board->shpHouse[2], nullptr);

    const struct {
        QPushButton *button;
        const char *caption;
        QRect place;
    } buttons[] = {
        {board->cmdEnterName, "&Enter Name", {635, 461, 81, 42}},
        {board->cmdDeal, "&Deal Cards", {716, 461, 81, 42}},
        {board->cmdExit, "E&xit", {635, 503, 81, 42}},
        {board->cmdPrint, "&Print", {716, 503, 81, 42}},
    };
    for (const auto &b : buttons) {
        // The text is compared with its ampersand, since that character makes the mnemonic.
        EXPECT_EQ(b.button->text(), QString::fromLatin1(b.caption));
        EXPECT_EQ(b.button->geometry(), b.place) << b.caption;
        EXPECT_TRUE(b.button->font().bold()) << b.caption;
    }
    EXPECT_EQ(board->cmdDeal->palette().color(QPalette::Button), QColor(192, 192, 192));

    EXPECT_EQ(board->Text1->geometry(), QRect(8, 426, 304, 142));
    EXPECT_EQ(board->Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(board->Text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(board->Text1->isReadOnly());
    EXPECT_EQ(board->lblHouses->text(), u"Houses"_s);
    EXPECT_EQ(board->lblHouses->geometry(), QRect(365, 2, 60, 20));
    EXPECT_DOUBLE_EQ(board->lblHouses->font().pointSizeF(), 12.0);
    EXPECT_TRUE(board->lblHouses->font().bold());
    EXPECT_FALSE(board->lblHouses->autoFillBackground());

    // All four pictures share one rectangle, so what the user sees there depends on which are
    // visible and on their stacking.
    EXPECT_EQ(board->Image1->geometry(), QRect(539, 446, 64, 89));
    for (size_t n = 0; n < 3; ++n)
        EXPECT_EQ(board->imgCrystal[n]->geometry(), QRect(539, 446, 64, 89)) << n;
    // A quarter of a second between ticks, and loading alone starts the timer.
    EXPECT_EQ(board->Timer1->interval(), 250);
    EXPECT_TRUE(board->Timer1->isActive());
    EXPECT_EQ(board->mnuAbout->text(), u"&About"_s);
    // About is an action directly on the menu bar, without a menu around it, and is the only
    // entry.
    EXPECT_EQ(board->menuBar()->actions(), QList<QAction *>{board->mnuAbout});
}

TEST_F(Board, OpensOnTheInstructionsTheCalmBallAndAnEmptyBoard)
{
    const QString instructions = u"Enter your name, make a wish, deal the cards \r\n"
                                 u"and then click two or three times on the name \r\n"
                                 u"of the House (i.e. Compass, Wishes, etc.) to \r\n"
                                 u"get your house fortune. To get a print-out of \r\n"
                                 u"your entire fortune, click Print.\r\n"_s;
    // Each line end counts as two characters, a carriage return and a line feed.
    EXPECT_EQ(instructions.size(), 225);
    EXPECT_EQ(board->Text1->text(), instructions);
    EXPECT_EQ(board->Text1->document()->defaultTextOption().alignment(), Qt::AlignHCenter);

    // A child reports itself visible only while its window is shown, so the pictures can't be
    // checked before this.
    board->show();
    EXPECT_TRUE(board->Image1->isVisible());
    EXPECT_FALSE(board->imgCrystal[0]->isVisible());
    EXPECT_FALSE(board->imgCrystal[1]->isVisible());
    EXPECT_TRUE(board->imgCrystal[2]->isVisible());
    EXPECT_TRUE(board->centralWidget()->findChildren<QWidget *>(u"qcard32Card"_s).isEmpty());
    EXPECT_TRUE(board->UserName.isEmpty());
    for (size_t p = 0; p <= 32; ++p)
        EXPECT_EQ(GLOBAL::Deck[p], 0) << p;
}

TEST_F(Board, NormalRectangleIsTheWholeScreen)
{
    // The size is the full screen and not just the area left free by task bars, and it is set
    // before the window is first shown.
    EXPECT_EQ(board->size(), board->screen()->size());
    EXPECT_EQ(board->pos(), QPoint(0, 0));
}

TEST_F(Board, LayoutStaysFixedWhenTheWindowChangesSize)
{
    board->show();
    const QRect before = board->cmdPrint->geometry();
    board->resize(400, 300);
    // Delivers any pending resize events, so a layout that moved the controls would have done so
    // before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(board->cmdPrint->geometry(), before);
    // The label starts at x = 402, outside the window that is now 400 wide, and must not be moved
    // back into view.
    EXPECT_EQ(board->lblHouse[31]->geometry(), QRect(402, 530, 74, 20));
}

TEST_F(Board, FocusStartsOnDealAndTabGoesThroughTheFiveInOrder)
{
    board->show();
    // The application has no focus widget until one of its windows is active, so the first check
    // would otherwise depend on timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(board.get()));
    EXPECT_EQ(QApplication::focusWidget(), board->cmdDeal);
    const QWidget *expected[] = {board->cmdExit, board->Text1, board->cmdPrint, board->cmdEnterName,
                                 board->cmdDeal};
    // Each Tab goes to the widget that has the focus at that moment, so one wrong step throws off
    // the following ones. The text box must pass Tab on and not take it as input, and the fifth
    // press returns to the start.
    for (const QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
    // Labels refuse the focus, which keeps all 32 out of the Tab order.
    for (const HouseLabel *label : board->lblHouse)
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

TEST_F(Board, TextBoxCanBeSelectedButNotTypedInto)
{
    board->show();
    board->Text1->setFocus();
    QTest::keyClicks(board->Text1, u"typed"_s);
    QTest::keyClick(board->Text1, Qt::Key_Backspace);
    EXPECT_EQ(board->Text1->text(), Instructions);
    // text() gives back the string with its carriage returns, while toPlainText() has bare line
    // feeds. Code that compares readings has to use text().
    EXPECT_EQ(board->Text1->toPlainText(), QString(Instructions).replace(u"\r\n"_s, u"\n"_s));
    board->Text1->selectAll();
    EXPECT_TRUE(board->Text1->textCursor().hasSelection());
}

// Clicks go through the window, so what lies on top at each place decides who gets them.
TEST_F(Board, OnlyHouseLabelsAnswerClicks)
{
    board->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(board.get()));
    // Stopped so that no tick changes the pictures while the clicks are tried.
    board->Timer1->stop();
    board->cmdDeal_Click();
    const QList<QWidget *> cards =
        board->centralWidget()->findChildren<QWidget *>(u"qcard32Card"_s);
    // Makes sure the click on the first frame really meets a card lying over it; otherwise it
    // would say nothing about cards.
    ASSERT_TRUE(std::any_of(cards.begin(), cards.end(), [this](const QWidget *card) {
        return card->geometry().contains(board->shpHouse[0]->geometry().center());
    })) << "a dealt card lies on its frame";
    const auto clickAt = [this](const QWidget *w) {
        // Sent to the native window at mapped coordinates, so Qt itself picks the receiver. A
        // click sent straight to a widget would reach it even when it is covered.
        QTest::mouseClick(board->windowHandle(), Qt::LeftButton, {},
                          w->mapTo(board.get(), w->rect().center()));
    };
    // 0 serves as a marker: a naming loop would leave 33, so any click that reaches a house shows
    // at once.
    board->i = 0;
    const QWidget *inert[] = {board->shpHouse[0],   board->Shape1[2], board->Image1,
                              board->imgCrystal[2], board->lblHouses, board->Text1};
    for (const QWidget *w : inert) {
        clickAt(w);
        EXPECT_EQ(board->i, 0) << w->metaObject()->className();
        EXPECT_EQ(board->Text1->text(), Instructions);
    }
    clickAt(board->lblHouse[3]);
    EXPECT_EQ(board->i, 33) << "a label click runs the naming loop";
    EXPECT_NE(board->Text1->text(), Instructions);
}

TEST_F(Board, CaptionsCarryTheirMnemonics)
{
    // The buttons take these shortcuts from the ampersands in their captions, so changing a
    // caption can change its key.
    EXPECT_EQ(board->cmdEnterName->shortcut(), QKeySequence(u"Alt+E"_s));
    EXPECT_EQ(board->cmdDeal->shortcut(), QKeySequence(u"Alt+D"_s));
    EXPECT_EQ(board->cmdExit->shortcut(), QKeySequence(u"Alt+X"_s));
    EXPECT_EQ(board->cmdPrint->shortcut(), QKeySequence(u"Alt+P"_s));

    board->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(board.get()));
    QString title;
    // Must be in place before the key is pressed, as it has to catch the dialog that the key
    // opens.
    DialogAnswer about([&](QWidget *dialog) { title = dialog->windowTitle(); });
    QTest::keyClick(board.get(), Qt::Key_A, Qt::AltModifier);
    // The dialog need not be finished when keyClick returns, so events are handled for up to 5
    // seconds until it has been answered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return about.answered(); }, 5000)) << "Alt+A opened nothing";
    EXPECT_EQ(title, u"About the Quorvalin Program"_s);
}

struct NameCase {
    const char *what;
    QString typed;
    // True presses OK, false cancels after the text has been typed.
    bool confirmed;
    QString stored;
};

TEST_F(Board, NameEntry)
{
    const QString longName = u"  Marguerite "_s + QString(300, u'x') + u" "_s;
    // An empty entry and a cancelled one both store an asterisk, so cancelling doesn't keep the
    // earlier name. Anything else is stored as typed: blanks alone are a name, and the long one
    // keeps all 314 characters with its outer blanks.
    const NameCase cases[] = {
        {"a name", u"Ann"_s, true, u"Ann"_s},          {"an empty entry", QString(), true, u"*"_s},
        {"cancel", u"Bob"_s, false, u"*"_s},           {"blanks only", u"   "_s, true, u"   "_s},
        {"long, untrimmed", longName, true, longName},
    };
    for (const NameCase &c : cases) {
        board->UserName = u"Earlier"_s;
        // The marker tells an empty default text apart from a dialog that was never looked at.
        QString prompt = u"unseen"_s, offered = u"unseen"_s;
        DialogAnswer entry([&](QWidget *dialog) {
            if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
                prompt = input->labelText();
                offered = input->textValue();
                input->setTextValue(c.typed);
                c.confirmed ? input->accept() : input->reject();
            }
        });
        board->cmdEnterName_Click();
        EXPECT_TRUE(entry.answered()) << c.what;
        EXPECT_EQ(prompt, u"Enter Name"_s) << c.what;
        EXPECT_EQ(offered, QString()) << c.what;
        EXPECT_EQ(board->UserName, c.stored) << c.what;
    }
}

TEST_F(Board, AboutBox)
{
    const QString expected =
        u"   This is the very first program I have written. This program "
        u"is based on the book \"The Cottage Book of Card Fortunes\" by "
        u"Elspeth Marrowgate. Credit also goes to the person "
        u"who wrote QCards32.dll which is used in this "
        u"program. Any comments on how to improve this program "
        u"would be appreciated. Although I have tested this program, "
        u"and it appears to run without problems, I am not responsible for "
        u"any damage which results should you decide to use "
        u"this program.\r\n"
        u"                                                   quorvalin@mail.example"_s;
    // Copied while the box is open, because the box can't be relied on after it has been answered.
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    DialogAnswer about([&](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = box->standardButtons();
        }
    });
    board->mnuAbout_Click();
    EXPECT_TRUE(about.answered());
    EXPECT_EQ(text, expected);
    // The + 2 steps over the line end. The second line must begin with exactly 51 blanks, which
    // push it to the right.
    EXPECT_EQ(text.mid(text.indexOf(u"\r\n"_s) + 2).indexOf(u'q'), 51);
    EXPECT_EQ(title, u"About the Quorvalin Program"_s);
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

using BoardDeathTest = Board;

TEST_F(BoardDeathTest, ExitAndClosingEndTheProgramAtOnce)
{
    // EXPECT_EXIT runs the block in a child process, so ending the program there doesn't end the
    // test run. Code 3 would mean that the click returned; the expected 0 shows that the program
    // ended inside it.
    EXPECT_EXIT(
        {
            board->cmdExit->click();
            std::_Exit(3); // still running
        },
        ::testing::ExitedWithCode(0), "");
    // Closing the shown window must end the program just as the Exit button does, before close()
    // returns. It needs a block of its own because each child process can end only once.
    EXPECT_EXIT(
        {
            board->show();
            board->close();
            std::_Exit(3); // still running
        },
        ::testing::ExitedWithCode(0), "");
}
