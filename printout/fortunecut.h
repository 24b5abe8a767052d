#pragma once
// Cutting a fortune text into the lines of the print-out.

#include <QStringList>

namespace printout {

constexpr int PieceLength = 80;

// The pieces of a fortune text, cut by character count alone into pieces of 80 characters.
// A text of at most 80 characters is one piece, as it is; the pieces of a longer text each lose
// their leading blanks.
QStringList cutFortune(const QString &text);

} // namespace printout
