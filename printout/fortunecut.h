#pragma once
// Cutting a fortune text into the lines of the print-out.

#include <QStringList>

namespace printout {

constexpr int PieceLength = 80;
constexpr int MaxPieces = 4;

// The pieces of a fortune text, cut by character count alone into pieces of 80 characters, at
// most four: the fourth holds the rest from character 241 on. A text of at most 80 characters is
// one piece, as it is; the pieces of a longer text each lose their leading blanks.
QStringList cutFortune(const QString &text);

} // namespace printout
