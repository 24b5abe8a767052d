// The reading procedures, one per suit: they differ only in their suit, so they share one routine.

#include "table/frmfortune.h"

#include "book/houses.h"
#include "table/textbox.h"

using namespace Qt::StringLiterals;

namespace {

// Names the card at position i and, when it lies in house Index, shows its reading.
void readFace(book::Suit suit, int16_t Index, const int16_t &i, int16_t &j, PositionStrings &House,
              const FortuneTexts &Fortune, const QString &valueName, QString &ReadingPrefix,
              TextBox &Text1)
{
    // Set before the checks below, so it changes even when the card is not in the chosen house.
    // Suits count from 1, hence the - 1 for the array.
    ReadingPrefix = u"You have the "_s + valueName + u" of "_s + book::SuitNames[size_t(suit - 1)] +
                    u" in the House of "_s;
    const int16_t h = Index;
    if (h < 0 || h >= book::HouseCount)
        return;
    // House 4 takes only the card at position 5. In lblHouse_Click's pass over 32 positions, this
    // lets a single one through to the text box.
    if (i != h + 1)
        return;
    // The house name is stored by position, where cmdPrint_Click picks it up for its own sentence.
    House[size_t(i)] = book::HouseNames[size_t(h)];
    for (const book::ValueBlockBases &value : book::BlockBases) {
        if (valueName == value.valueName) {
            // The value's row and the suit's column give a base number, which fortuneNumber
            // combines with the house. As j refers to the form's member, the result also reaches
            // cmdPrint_Click, which looks up the same text.
            j = book::fortuneNumber(value.bySuit[size_t(suit - 1)], h);
            break;
        }
    }
    Text1.setText(ReadingPrefix + House[size_t(i)] + u". "_s + Fortune[size_t(j)]);
}

} // namespace

void frmFortune::frmFortune_FaceDiamonds(int16_t Index, const int16_t &i, int16_t &j,
                                         PositionStrings &House, const FortuneTexts &Fortune)
{
    // ValueName must already be filled for position i; frmFortune_NameCard does that before it
    // calls any of these four procedures. The i, j and House it passes are the form's own members,
    // so changes made through the references last after the return.
    readFace(book::Diamonds, Index, i, j, House, Fortune, ValueName[size_t(i)], ReadingPrefix,
             *Text1);
}

void frmFortune::frmFortune_FaceHearts(int16_t Index, const int16_t &i, int16_t &j,
                                       PositionStrings &House, const FortuneTexts &Fortune)
{
    readFace(book::Hearts, Index, i, j, House, Fortune, ValueName[size_t(i)], ReadingPrefix,
             *Text1);
}

void frmFortune::frmFortune_FaceSpades(int16_t Index, const int16_t &i, int16_t &j,
                                       PositionStrings &House, const FortuneTexts &Fortune)
{
    readFace(book::Spades, Index, i, j, House, Fortune, ValueName[size_t(i)], ReadingPrefix,
             *Text1);
}

void frmFortune::frmFortune_FaceClubs(int16_t Index, const int16_t &i, int16_t &j,
                                      PositionStrings &House, const FortuneTexts &Fortune)
{
    readFace(book::Clubs, Index, i, j, House, Fortune, ValueName[size_t(i)], ReadingPrefix, *Text1);
}
