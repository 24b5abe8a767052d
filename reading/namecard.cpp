// The card naming step, and the click on a house that runs it for every deck position.

#include "table/frmfortune.h"

#include "book/houses.h"
#include "table/global.h"

void frmFortune::lblHouse_Click(int16_t Index)
{
    // The shared i is the loop counter: the step and the reading take the position from it.
    for (i = 1; i <= 32; ++i)
        frmFortune_NameCard(Index);
}

void frmFortune::frmFortune_NameCard(int16_t Index)
{
    const size_t p = size_t(i);
    const int32_t card = GLOBAL::Deck[p];

    CardValue[p] = GLOBAL::GetCardValue(card);
    if (const QString *name = book::valueNameOf(CardValue[p]))
        ValueName[p] = *name;

    CardSuit[p] = GLOBAL::GetCardSuit(card);
    const QString *suitName = book::suitNameOf(CardSuit[p]);
    if (!suitName)
        return;
    SuitName[p] = *suitName;
    switch (CardSuit[p]) {
    case book::Clubs:
        frmFortune_FaceClubs(Index, i, j, House, Fortune);
        break;
    case book::Diamonds:
        frmFortune_FaceDiamonds(Index, i, j, House, Fortune);
        break;
    case book::Hearts:
        frmFortune_FaceHearts(Index, i, j, House, Fortune);
        break;
    case book::Spades:
        frmFortune_FaceSpades(Index, i, j, House, Fortune);
        break;
    }
}
