// The printed fortune: all 32 readings composed, then printed on three pages, a job each.

#include "table/frmfortune.h"

#include "platform/dialogs.h"
#include "platform/lineprinter.h"
#include "printout/fortunecut.h"

#include <QDate>
#include <QLocale>

using namespace Qt::StringLiterals;

// Pairs each deck position with the house of the same place, lets the naming step find its
// reading, and keeps the composed text in PrintedReading. Printing starts only after all 32 are
// composed.
void frmFortune::cmdPrint_Click()
{
    // Printer trouble gets a message instead of ending the program; nothing is lost.
    if (!Printer->isReady()) {
        tellPrintFailed();
        return;
    }

    // The loop must count with the member i, because frmFortune_NameCard takes the deck position
    // from it.
    for (i = 1; i <= 32; ++i) {
        const size_t p = size_t(i);
        // Houses count from 0 and positions from 1, so position 1 goes with house 0 and position
        // 32 with house 31.
        HouseIndex = int16_t(i - 1);
        frmFortune_NameCard(HouseIndex);
        // Relies on the call above, which leaves the fortune number in j.
        const QString &text = Fortune[size_t(j)];
        FortuneLen[p] = int32_t(text.size());
        const QStringList pieces = printout::cutFortune(text);
        // Two pieces fill Part1 and LastPart, a third adds Part2 and a fourth Part3. With four
        // pieces, Part3 is the third and LastPart the fourth.
        if (pieces.size() >= 2) {
            Part1[p] = pieces.first();
            LastPart[p] = pieces.last();
        }
        if (pieces.size() >= 3)
            Part2[p] = pieces.at(1);
        if (pieces.size() >= 4)
            Part3[p] = pieces.at(2);
        PrintedReading[p] = u"You have the "_s + ValueName[p] + u" of "_s + SuitName[p] +
                            u" in the House of "_s + House[p] + u". "_s + u'\r' +
                            pieces.join(u'\r');
    }

    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    Printer->Print({date, QString(), QString(), UserName + u"'s Fortune"_s, u"Page 1"_s});
    Printer->PrintEmptyLine();
    // A failed page has already shown its message, so the remaining pages are not tried.
    if (!printPage(1, 12))
        return;
    Printer->Print({QString(), QString(), QString(), QString(), u"Page 2"_s});
    if (!printPage(13, 24))
        return;
    Printer->Print({QString(), QString(), QString(), QString(), u"Page 3"_s});
    printPage(25, 32);
}

bool frmFortune::printPage(int16_t first, int16_t last)
{
    for (i = first; i <= last; ++i) {
        Printer->Print({PrintedReading[size_t(i)]});
        Printer->PrintEmptyLine();
    }
    // Ending the job here makes each page a job of its own, and its result decides whether the
    // caller goes on.
    if (Printer->EndDoc())
        return true;
    tellPrintFailed();
    return false;
}

void frmFortune::tellPrintFailed()
{
    MsgBox(tr("The fortune could not be printed. %1").arg(Printer->error()), vbExclamation);
}
