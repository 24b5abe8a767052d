/*
 * Splits a long text at fixed offsets and strips the blanks that a cut leaves at the start of a
 * piece.
 */
#include "printout/fortunecut.h"

namespace printout {

namespace {

QString withoutLeadingBlanks(const QString &piece)
{
    qsizetype blanks = 0;
    while (blanks < piece.size() && piece.at(blanks) == QLatin1Char(' '))
        ++blanks;
    return piece.mid(blanks);
}

} // namespace

QStringList cutFortune(const QString &text)
{
    if (text.size() <= PieceLength)
        return {text};
    QStringList pieces;
    // 170 characters give pieces from 0, 80 and 160, the last one 10 long. A piece of blanks alone
    // becomes empty but keeps its place.
    for (qsizetype start = 0; start < text.size(); start += PieceLength)
        pieces.append(withoutLeadingBlanks(text.mid(start, PieceLength)));
    return pieces;
}

} // namespace printout
