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
    // Three pieces of 80 at most; the last piece holds all the rest, however long.
    QStringList pieces;
    qsizetype start = 0;
    for (; pieces.size() < MaxPieces - 1 && text.size() - start > PieceLength; start += PieceLength)
        pieces.append(withoutLeadingBlanks(text.mid(start, PieceLength)));
    pieces.append(withoutLeadingBlanks(text.mid(start)));
    return pieces;
}

} // namespace printout
