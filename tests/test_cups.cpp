// The whole print-out through the real print system, read back from the printed PDF files.
// Runs under tests/e2e/cups-print.sh, which starts the daemon and names the queue and its folder.

#include "board.h"

#include "table/global.h"
#include "table/textbox.h"

#include <QDate>
#include <QDir>
#include <QInputDialog>
#include <QLocale>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Empty when PDF_QUEUE is unset, which SetUp turns into a fatal failure before any queue command
// runs.
QString queue()
{
    return QString::fromLocal8Bit(qgetenv("PDF_QUEUE"));
}

QDir pdfDir()
{
    return QDir(QString::fromLocal8Bit(qgetenv("PDF_DIR")));
}

// cupsreject, cupsaccept, cupsdisable or cupsenable on the test's queue.
void onQueue(const QString &command)
{
    // execute() waits for the command and returns a negative number if it cannot start or crashes,
    // so that fails here too. The ASSERT leaves only this function: the test is marked failed, but
    // the caller goes on.
    ASSERT_EQ(QProcess::execute(command, {queue()}), 0) << command.toStdString();
}

QStringList pendingJobs()
{
    // Skipping empty parts turns blank output into an empty list, not a list of one empty string,
    // so isEmpty() and size() count jobs.
    return outputOf(u"lpstat"_s, {u"-W"_s, u"not-completed"_s, u"-o"_s})
        .split(u'\n', Qt::SkipEmptyParts);
}

// The PDF files in the queue's folder, oldest first.
QFileInfoList printedFiles()
{
    QFileInfoList files = pdfDir().entryInfoList({u"*.pdf"_s}, QDir::Files, QDir::Time);
    // QDir::Time sorts newest first. Turned round, the list follows the order of the jobs, so
    // index 0 is page 1.
    std::reverse(files.begin(), files.end());
    return files;
}

// The files of the jobs sent so far, once all have finished.
QFileInfoList finishedFiles(qsizetype expected)
{
    // ADD_FAILURE, because ASSERT cannot be used in a function that returns a value. The files
    // found so far are still returned.
    if (!QTest::qWaitFor([] { return pendingJobs().isEmpty(); }, 30000))
        ADD_FAILURE() << "the jobs did not finish";
    QFileInfoList files = printedFiles();
    // An empty job list does not prove that the files are in the folder yet, so allow 50 waits of
    // 100 ms, 5 s in all. With 0 expected the loop is not entered.
    for (int tries = 0; tries < 50 && files.size() < expected; ++tries) {
        QTest::qWait(100);
        files = printedFiles();
    }
    return files;
}

// The text lines of a printed page, blank ones left out, blanks folded.
QStringList printedLines(const QString &pdf)
{
    QStringList lines;
    const QStringList all = outputOf(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).split(u'\n');
    for (const QString &line : all) {
        // trimmed() also strips the form feed that pdftotext writes at the end of a page, so it
        // leaves no line of its own.
        if (!line.trimmed().isEmpty())
            lines.append(line.simplified());
    }
    return lines;
}

// The three printed pages hold the board's composed fortune under their headings; removes them.
void expectThePrintout(const frmFortune &board)
{
    const QFileInfoList printed = finishedFiles(3);
    ASSERT_EQ(printed.size(), 3) << "printed files in " << pdfDir().path().toStdString();
    // Page n holds the positions from firstOf[n] up to but not including firstOf[n + 1]: 1 to 12,
    // 13 to 24 and 25 to 32. The 33 only closes the last range.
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
            EXPECT_TRUE(heading.contains(board.UserName + u"'s Fortune Page 1"_s))
                << heading.toStdString();
        }
        QStringList expected;
        for (int p = firstOf[page]; p < firstOf[page + 1]; ++p) {
            // Carriage returns separate the rows of a reading. They are filtered and folded as in
            // printedLines, so blanks added by the page layout make no difference.
            for (const QString &row : board.PrintedReading[size_t(p)].split(u'\r')) {
                if (!row.trimmed().isEmpty())
                    expected.append(row.simplified());
            }
        }
        EXPECT_EQ(lines.mid(1), expected) << "page " << page + 1;
        QFile::remove(printed[page].filePath());
    }
}

class PrintSystem : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(queue().isEmpty()) << "run through tests/e2e/cups-print.sh";
        // A test that stopped half-way may have left the queue rejecting or paused, so both states
        // are reset first.
        onQueue(u"cupsaccept"_s);
        onQueue(u"cupsenable"_s);
        // Leftover files would upset the count of three and the match of file to page.
        for (const QFileInfo &file : printedFiles())
            QFile::remove(file.filePath());
        board = loadedBoard();
        board->Timer1->stop();
        board->cmdDeal_Click();
    }
    // The deck is global and outlives the board, so it is zeroed to keep this deal out of the next
    // test.
    void TearDown() override { GLOBAL::Deck.fill(0); }

    std::unique_ptr<frmFortune> board;
};

} // namespace

TEST_F(PrintSystem, ThreeJobsOnTheDefaultPrinterHoldTheComposedFortune)
{
    DialogAnswer name([](QWidget *dialog) {
        if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
            input->setTextValue(u"Ann Example"_s);
            input->accept();
        }
    });
    board->cmdEnterName_Click();
    ASSERT_EQ(board->UserName, u"Ann Example"_s);
    board->cmdPrint_Click();
    expectThePrintout(*board);
}

TEST_F(PrintSystem, RejectingPrinterGivesTheMessageAndPrintsNothingTillItAcceptsAgain)
{
    onQueue(u"cupsreject"_s);
    {
        DialogAnswer message;
        board->cmdPrint_Click();
        const QString said = u"The fortune could not be printed. The printer %1 refused the job."_s;
        EXPECT_TRUE(message.messageText().startsWith(said.arg(queue())))
            << message.messageText().toStdString();
    }
    // Waits until no job is pending, then looks into the folder once.
    EXPECT_TRUE(finishedFiles(0).isEmpty()) << "no job reaches the printer";

    onQueue(u"cupsaccept"_s);
    DialogAnswer noMessage;
    board->cmdPrint_Click();
    EXPECT_FALSE(noMessage.answered()) << noMessage.messageText().toStdString();
    expectThePrintout(*board);
}

TEST_F(PrintSystem, PausedPrinterKeepsTheJobsAndPrintsThemWhenResumed)
{
    onQueue(u"cupsdisable"_s);
    DialogAnswer noMessage;
    board->cmdPrint_Click();
    EXPECT_FALSE(noMessage.answered()) << noMessage.messageText().toStdString();
    // A paused queue still takes jobs, so the print succeeds without a message and one job for
    // each page waits.
    EXPECT_EQ(pendingJobs().size(), 3);
    EXPECT_TRUE(printedFiles().isEmpty());

    onQueue(u"cupsenable"_s);
    expectThePrintout(*board);
}
