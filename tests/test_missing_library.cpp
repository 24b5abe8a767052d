// Start-up of a program with no library folder beside it, from a folder that holds a stand-in card
// library: the stand-in is not taken.

#include "board.h"

#include <QMessageBox>

#include <gtest/gtest.h>

#include <cstdio>

TEST(MissingLibraryDeathTest, NamesTheLibraryThenEndsWithTheWindowNeverShown)
{
    EXPECT_EXIT(
        {
            frmFortune board;
            DialogAnswer answer([&board](QWidget *dialog) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                std::fprintf(stderr, "[%s|shown %d]\n", qPrintable(box->text()),
                             int(board.isVisible()));
            });
            board.Form_Load();
            std::_Exit(3); // went on without its card library
        },
        ::testing::ExitedWithCode(1),
        "\\[The card library libqcard32.so could not be loaded: [^]]*\\|shown 0\\]");
}
