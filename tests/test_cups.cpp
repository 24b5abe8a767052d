// The whole print-out through the real print system, read back from the printed PDF files.

#include "board.h"

#include "table/global.h"

#include <QDateTime>
#include <QDir>
#include <QInputDialog>
#include <QLocale>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The text lines of a printed page, blank ones left out, blanks folded.
QStringList printedLines(const QString &pdf)
{
    QStringList lines;
    const QStringList all = outputOf(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).split(u'\n');
    for (const QString &line : all) {
        if (!line.trimmed().isEmpty())
            lines.append(line.simplified());
    }
    return lines;
}

} // namespace

TEST(PrintSystem, ThreeJobsOnTheDefaultPrinterHoldTheComposedFortune)
{
    const QDir pdfDir(QString::fromLocal8Bit(qgetenv("PDF_DIR")));
    // One second of slack, so that a file time cut to whole seconds still counts as new.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);

    auto board = loadedBoard();
    board->Timer1->stop();
    board->cmdDeal_Click();
    // Must exist before the click below, which does not return until its dialog closes; the timer
    // answers from within that dialog's event loop.
    DialogAnswer name([](QWidget *dialog) {
        if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
            input->setTextValue(u"Ann Example"_s);
            input->accept();
        }
    });
    board->cmdEnterName_Click();
    ASSERT_EQ(board->UserName, u"Ann Example"_s);
    board->cmdPrint_Click();

    // An empty list from lpstat means that no job is pending. The wait goes on handling events and
    // gives up after 30 seconds.
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            return outputOf(u"lpstat"_s, {u"-W"_s, u"not-completed"_s, u"-o"_s})
                .trimmed()
                .isEmpty();
        },
        30000))
        << "the jobs did not finish";
    QFileInfoList printed;
    // A file may appear a little after its job leaves the queue, so the folder is read up to 50
    // times, 100 ms apart.
    for (int tries = 0; tries < 50 && printed.size() < 3; ++tries) {
        QTest::qWait(100);
        printed.clear();
        // The listing is newest first, and prepending turns it round, so that printed[0] is the
        // first job and the index can serve as the page.
        for (const QFileInfo &file : pdfDir.entryInfoList({u"*.pdf"_s}, QDir::Files, QDir::Time)) {
            if (file.lastModified() >= start)
                printed.prepend(file);
        }
    }
    ASSERT_EQ(printed.size(), 3) << "printed files in " << pdfDir.path().toStdString();

    // Page n holds readings firstOf[n] up to but not including firstOf[n + 1]: 1 to 12, 13 to 24
    // and 25 to 32. The final 33 only closes the last page.
    const int firstOf[] = {1, 13, 25, 33};
    for (int page = 0; page < 3; ++page) {
        const QStringList lines = printedLines(printed[page].filePath());
        ASSERT_FALSE(lines.isEmpty()) << "page " << page + 1;
        const QString heading = lines.first();
        EXPECT_TRUE(heading.endsWith(u"Page %1"_s.arg(page + 1))) << heading.toStdString();
        if (page == 0) {
            const QString date =
                QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
            EXPECT_TRUE(heading.startsWith(date)) << heading.toStdString();
            EXPECT_TRUE(heading.contains(u"Ann Example's Fortune Page 1"_s))
                << heading.toStdString();
        }
        QStringList expected;
        for (int p = firstOf[page]; p < firstOf[page + 1]; ++p) {
            // Rows are parted by a carriage return and folded just as printedLines folds the page,
            // so the layout's spacing and blank rows do not count.
            for (const QString &row : board->PrintedReading[size_t(p)].split(u'\r')) {
                if (!row.trimmed().isEmpty())
                    expected.append(row.simplified());
            }
        }
        EXPECT_EQ(lines.mid(1), expected) << "page " << page + 1;
        QFile::remove(printed[page].filePath());
    }
    // The deck is global and outlives this board, so it is emptied for the tests that follow.
    GLOBAL::Deck.fill(0);
}
