// Start-up with a card library that cannot be initialised (a stand-in found first on the path).

#include "board.h"

#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

TEST(StartupFailureDeathTest, MessageThenTheEndWithTheWindowNeverShownAndNoTextStored)
{
    // The exit codes tell the two ways out apart: 1 when Form_Load ends the program itself, 3 when
    // it returns.
    EXPECT_EXIT(
        {
            frmFortune board;
            DialogAnswer answer([&board](QWidget *dialog) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                // Written while the message is open, so it shows the state at that moment. In Qt's
                // numbering icon 0 is no icon and buttons 1024 is OK alone; "text1 1" means that
                // the first text is still empty.
                std::fprintf(stderr, "[%s|%s|icon %d|buttons %d|shown %d|text1 %d]\n",
                             qPrintable(box->windowTitle()), qPrintable(box->text()),
                             int(box->icon()), int(box->standardButtons()), int(board.isVisible()),
                             int(board.Fortune[1].isEmpty()));
            });
            board.Form_Load();
            std::_Exit(3); // went on after the message
        },
        ::testing::ExitedWithCode(1),
        "\\[Ambrosette\\|Unable to Initialize QCard32.DLL\\|icon 0\\|buttons 1024\\|shown 0\\|"
        "text1 1\\]");
}

TEST(StartupFailureDeathTest, NoTimerTickWhileTheMessageIsOpen)
{
    EXPECT_EXIT(
        {
            frmFortune board;
            DialogAnswer answer([&board](QWidget *) {
                // Runs the event loop for a second with the message open, so a timer already
                // started would get its chance to tick. Counter must still be invalid afterwards.
                QTest::qWait(1000);
                std::fprintf(stderr, "[ran %d]\n", int(board.Counter.isValid()));
            });
            board.Form_Load();
        },
        ::testing::ExitedWithCode(1), "\\[ran 0\\]");
}
