// Start-up when the card library cannot be found on the program's run path.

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
