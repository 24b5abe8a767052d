// The printed fortune: cutting the texts, composing the 32 readings, and the three jobs.

#include "board.h"

#include "book/houses.h"
#include "platform/lineprinter.h"
#include "printout/fortunecut.h"
#include "table/global.h"
#include "table/textbox.h"

#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>

#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using GLOBAL::Deck;

namespace {

// Keeps the jobs instead of printing them; can play a printer that is missing or fails.
class RecordingPrinter : public LinePrinter {
public:
    // One entry for each job, in the order sent. It grows over several prints until a test clears
    // it.
    QList<QList<Line>> jobs;
    bool ready = true;
    int failAtJob = 0; // 1-based; 0 never

    bool isReady() override { return ready; }

protected:
    bool printJob(const QList<Line> &lines, QString *error) override
    {
        // Recorded before the failure check, so a failing job is counted too: with failAtJob 2,
        // two jobs are kept and the second returns false.
        jobs.append(lines);
        if (jobs.size() == failAtJob) {
            *error = u"The printer ran out of paper."_s;
            return false;
        }
        return true;
    }
};

// A text of n letters, with blanks where asked (1-based character positions).
QString letters(int n, std::initializer_list<int> blanksAt = {})
{
    // The letters run a to z over and over, so a character tells its place: number 161 has c =
    // 160, and 160 % 26 = 4 gives 'e'. Blanks replace letters, so the length stays n.
    QString text;
    for (int c = 0; c < n; ++c)
        text.append(QChar(u'a' + c % 26));
    for (int at : blanksAt)
        text[at - 1] = u' ';
    return text;
}

struct Slice {
    int from, length; // 0-based into the text
};

} // namespace

// A text of up to 80 characters stays whole and untouched. A longer one gives at most three pieces
// of 80 and a last piece with all the rest, however long: 400 characters end in a piece of 160.
// Cutting comes before trimming, and only leading blanks go: two blanks and 90 letters give pieces
// of 78 and 12, not 80 and 10.
TEST(Pieces, CutByCountIntoEightiesAndTrimmedOnlyWhenLong)
{
    const QString eighty = letters(80);
    // 80 letters, 80 blanks and 30 letters: the middle piece is trimmed to nothing but must still
    // be there as an empty string.
    const QString blanksPiece = letters(80) + QString(80, u' ') + letters(30);
    const struct {
        const char *what;
        QString text;
        std::vector<Slice> pieces;
    } cases[] = {
        {"empty", QString(), {{0, 0}}},
        {"21", letters(21), {{0, 21}}},
        {"80", eighty, {{0, 80}}},
        {"81", letters(81), {{0, 80}, {80, 1}}},
        {"160", letters(160), {{0, 80}, {80, 80}}},
        {"161", letters(161), {{0, 80}, {80, 80}, {160, 1}}},
        {"240", letters(240), {{0, 80}, {80, 80}, {160, 80}}},
        {"241", letters(241), {{0, 80}, {80, 80}, {160, 80}, {240, 1}}},
        {"258", letters(258), {{0, 80}, {80, 80}, {160, 80}, {240, 18}}},
        {"321", letters(321), {{0, 80}, {80, 80}, {160, 80}, {240, 81}}},
        {"400", letters(400), {{0, 80}, {80, 80}, {160, 80}, {240, 160}}},
        {"blank at 241 of 330", letters(330, {241}), {{0, 80}, {80, 80}, {160, 80}, {241, 89}}},
        {"blank at 81", letters(100, {81}), {{0, 80}, {81, 19}}},
        {"blanks at 161 and 162", letters(200, {161, 162}), {{0, 80}, {80, 80}, {162, 38}}},
        {"a piece of blanks only", blanksPiece, {{0, 80}, {0, 0}, {160, 30}}},
        {"short with leading blanks", u"   Leading blanks stay."_s, {{0, 23}}},
        {"long with leading blanks", u"  "_s + letters(90), {{2, 78}, {80, 12}}},
        {"trailing blanks kept", letters(79, {79}) + u" "_s + letters(5), {{0, 80}, {80, 5}}},
    };
    for (const auto &c : cases) {
        QStringList expected;
        for (const Slice &s : c.pieces)
            expected.append(c.text.mid(s.from, s.length));
        EXPECT_EQ(printout::cutFortune(c.text), expected) << c.what;
    }
}

namespace {

class Print : public ::testing::Test {
protected:
    void SetUp() override
    {
        board = loadedBoard();
        board->Timer1->stop();
        auto recorder = std::make_unique<RecordingPrinter>();
        // The board takes ownership of the recorder, so this plain pointer is taken before the
        // move and is good only while the board keeps that printer.
        printer = recorder.get();
        board->setPrinter(std::move(recorder));
        board->cmdDeal_Click();
    }
    void TearDown() override { Deck.fill(0); }

    // The reading of position p as the print-out has it, from the deck and the book.
    QString printedReading(int p) const
    {
        // Positions count from 1 in the deck, but expectedReading takes the place counted from 0,
        // hence p - 1.
        const ExpectedReading expected = expectedReading(Deck[size_t(p)], int16_t(p - 1));
        // The opening and every piece of the text are joined by carriage returns, so a whole
        // reading is a single item on a single printer line.
        return expected.opening + u'\r' +
               printout::cutFortune(board->Fortune[size_t(expected.fortuneNumber)]).join(u'\r');
    }

    std::unique_ptr<frmFortune> board;
    RecordingPrinter *printer = nullptr;
};

} // namespace

TEST_F(Print, ThreePagesOfReadingsUnderTheirHeadings)
{
    board->UserName = u"Ann"_s;
    board->cmdPrint_Click();
    ASSERT_EQ(printer->jobs.size(), 3);

    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    // A heading always has five items. The empty ones hold the columns, so the page number stays
    // in the fifth even where date and name are left out.
    const QList<LinePrinter::Line> headings = {
        {date, u""_s, u""_s, u"Ann's Fortune"_s, u"Page 1"_s},
        {u""_s, u""_s, u""_s, u""_s, u"Page 2"_s},
        {u""_s, u""_s, u""_s, u""_s, u"Page 3"_s},
    };
    const int firstOf[] = {1, 13, 25, 33};
    for (int page = 0; page < 3; ++page) {
        const QList<LinePrinter::Line> &job = printer->jobs[page];
        EXPECT_EQ(job.first(), headings[page]) << "page " << page + 1;
        // Index of the next line to check; 0 is the heading. Each reading takes two lines, itself
        // and an empty one, so the jobs have 2 + 24 = 26, 1 + 24 = 25 and 1 + 16 = 17 lines.
        int line = 1;
        if (page == 0) {
            EXPECT_EQ(job[line++], LinePrinter::Line()) << "the empty line under page 1's heading";
        }
        for (int p = firstOf[page]; p < firstOf[page + 1]; ++p) {
            // Both lines of the reading are read next, so the job must reach at least to line + 1.
            ASSERT_LT(line + 1, job.size());
            EXPECT_EQ(job[line++], LinePrinter::Line{printedReading(p)}) << p;
            EXPECT_EQ(job[line++], LinePrinter::Line()) << p;
        }
        // Nothing may follow the last reading's empty line.
        EXPECT_EQ(line, job.size()) << "page " << page + 1;
    }
    for (int p = 1; p <= 32; ++p) {
        EXPECT_EQ(board->PrintedReading[size_t(p)], printedReading(p));
        EXPECT_EQ(board->House[size_t(p)], book::HouseNames[size_t(p - 1)]);
    }
}

TEST_F(Print, HeadingNamesNobodyOrTheEmptyEntry)
{
    const struct {
        QString name, item;
    } cases[] = {{QString(), u"'s Fortune"_s}, {u"*"_s, u"*'s Fortune"_s}};
    for (const auto &c : cases) {
        // Earlier jobs are dropped so that jobs[0] is the first page of this case's print.
        printer->jobs.clear();
        board->UserName = c.name;
        board->cmdPrint_Click();
        ASSERT_EQ(printer->jobs.size(), 3);
        // First job, its heading line, the fourth item: the name.
        EXPECT_EQ(printer->jobs[0][0][3], c.item);
    }
}

TEST_F(Print, LeavesSunsReadingAndPrintsTheSameTwice)
{
    board->lblHouse_Click(4);
    const QString fifth = board->Text1->text();
    board->cmdPrint_Click();
    // Saved before the next click, which replaces the text that the print left behind.
    const QString afterPrint = board->Text1->text();
    EXPECT_EQ(board->i, 33);
    board->lblHouse_Click(31);
    EXPECT_EQ(afterPrint, board->Text1->text()) << "the print leaves the reading of Sun";
    board->lblHouse_Click(4);
    EXPECT_EQ(board->Text1->text(), fifth);

    board->cmdPrint_Click();
    ASSERT_EQ(printer->jobs.size(), 6);
    // The second print's pages are jobs 3 to 5. The headings are left out because page 1's carries
    // the date, which could change between the prints.
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(printer->jobs[page].mid(1), printer->jobs[page + 3].mid(1)) << page;
}

TEST_F(Print, ComposesFromAnUnnamedValueAndTheEmptyText)
{
    Deck[1] = 2; // the Two of Clubs has no value name and no block
    board->j = 0;
    board->cmdPrint_Click();
    // The missing value name leaves two blanks in a row, and the empty text still adds its one
    // empty piece, so the reading ends with the carriage return.
    EXPECT_EQ(board->PrintedReading[1], u"You have the  of Clubs in the House of Compass. \r"_s);
    EXPECT_EQ(board->FortuneLen[1], 0);
}

TEST_F(Print, CutsTheLongTextsAtTheirLengthEdges)
{
    // Positions 1 to 4 hold the Ace of Clubs, Spades, Hearts and Diamonds, whose texts we set.
    const int32_t aces[] = {1, 40, 27, 14};
    const int blocks[] = {0, 1, 2, 3};
    // 81 and 161 are one past a cut, so their last piece is a single letter. The third text has a
    // blank at the start of its second and third pieces, and the fourth is short enough to keep
    // its leading blanks.
    const QString texts[] = {letters(81), letters(161), letters(258, {81, 161}), u"  Short."_s};
    for (int p = 0; p < 4; ++p) {
        Deck[size_t(p + 1)] = aces[p];
        // Each suit has a block of 32 texts, one for each position, counted from 1. The four aces
        // use 1, 34, 67 and 100; for the third, 32 * 2 + 1 + 2 = 67.
        board->Fortune[size_t(32 * blocks[p] + 1 + p)] = texts[p];
    }
    board->cmdPrint_Click();
    EXPECT_EQ(board->FortuneLen[1], 81);
    EXPECT_EQ(board->Part1[1], texts[0].left(80));
    EXPECT_EQ(board->LastPart[1], texts[0].mid(80));
    EXPECT_EQ(board->Part2[2], texts[1].mid(80, 80));
    EXPECT_EQ(board->LastPart[2], u"e"_s);
    // Characters 81 to 160, less the blank at 81, leave 79. The piece is not filled up from the
    // next one.
    EXPECT_EQ(board->Part2[3], texts[2].mid(81, 79));
    EXPECT_EQ(board->Part3[3], texts[2].mid(161, 79));
    // The 18 characters after the first 240.
    EXPECT_EQ(board->LastPart[3], texts[2].mid(240));
    EXPECT_TRUE(board->PrintedReading[4].endsWith(u". \r  Short."_s));
}

TEST_F(Print, NoPrinterGivesAMessageAndChangesNothing)
{
    printer->ready = false;
    // Puts a known reading on the board first, so that a change to it by the refused print would
    // show.
    board->lblHouse_Click(2);
    const QString shown = board->Text1->text();
    DialogAnswer message;
    board->cmdPrint_Click();
    EXPECT_TRUE(message.messageText().contains(u"could not be printed"_s))
        << message.messageText().toStdString();
    EXPECT_TRUE(printer->jobs.isEmpty());
    EXPECT_EQ(board->Text1->text(), shown);
    EXPECT_EQ(board->i, 33);
}

TEST_F(Print, FailedJobStopsThePrintWithAMessage)
{
    printer->failAtJob = 2;
    DialogAnswer message;
    board->cmdPrint_Click();
    EXPECT_TRUE(message.messageText().contains(u"ran out of paper"_s))
        << message.messageText().toStdString();
    // The failed second job is recorded as well; the third page is not sent.
    EXPECT_EQ(printer->jobs.size(), 2);
}

TEST(LinePrinterLayout, ZonesWrappingAndSheetsOnPaper)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"job.pdf"_s);
    // render draws on whatever QPrinter it is given, so a PDF file takes the place of a print
    // queue.
    QPrinter paper(QPrinter::HighResolution);
    paper.setOutputFormat(QPrinter::PdfFormat);
    paper.setOutputFileName(pdf);

    QList<LinePrinter::Line> lines = {
        {u"DATE"_s, u""_s, u""_s, u"Ann's Fortune"_s, u"Page 1"_s},
        {},
        {u"You have the Ace of Clubs.\rsecond line\r"_s},
        {QString(60, u'w') + u"END"_s + QString(60, u'w') + u"TAIL"_s},
    };
    // Enough lines to need a second sheet.
    for (int n = 0; n < 120; ++n)
        lines.append({u"line %1"_s.arg(n)});
    QString error;
    ASSERT_TRUE(LinePrinter::render(paper, lines, &error)) << error.toStdString();

    const QStringList out = outputOf(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).split(u'\n');
    ASSERT_GT(out.size(), 3);
    const QString heading = out[0];
    EXPECT_TRUE(heading.startsWith(u"DATE"_s)) << heading.toStdString();
    const qsizetype name = heading.indexOf(u"Ann's Fortune"_s), page = heading.indexOf(u"Page 1"_s);
    // "DATE" has 4 characters, and the two empty items after it must still take up room: at least
    // 20 more columns.
    EXPECT_GT(name, 4 + 20) << "two blank zones before the name: " << heading.toStdString();
    // "Ann's Fortune" is 13 characters long, so the page number has to start beyond its end with a
    // gap between.
    EXPECT_GT(page, name + 13) << heading.toStdString();
    const QString all = out.join(u'\n');
    EXPECT_TRUE(all.contains(u"second line"_s));
    // The line has 60 + 3 + 60 + 4 = 127 characters; text that was clipped at the margin instead
    // of wrapped would lose the end.
    EXPECT_TRUE(all.contains(u"TAIL"_s)) << "the wide line lost its end";
    EXPECT_TRUE(all.contains(u"line 119"_s));
    EXPECT_TRUE(all.contains(u'\f')) << "120 lines fit on one sheet";
}
