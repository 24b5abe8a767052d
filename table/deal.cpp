// The deal: refill the deck, shuffle it, draw the 32 cards into their frames.

#include "table/frmfortune.h"

#include "book/houses.h"
#include "platform/randomnumbers.h"
#include "table/global.h"

#include <cmath>

namespace {

// A row of the draw: its deck positions, its y and the x of its first card; cards lie 79 apart.
struct DealRow {
    int16_t first, last, y, firstX;
};
constexpr std::array<DealRow, 4> DealRows = {{
    {1, 10, 25, 9},
    {11, 20, 160, 9},
    {21, 30, 295, 9},
    {31, 32, 430, 325},
}};
constexpr int16_t CardSpacing = 79;

} // namespace

void frmFortune::cmdDeal_Click()
{
    using GLOBAL::Deck;

    GLOBAL::SetDefaultValues();
    GLOBAL::PlayWaveFile(ThunderWaveFile);

    for (size_t p = 1; p <= book::DeckOrder.size(); ++p)
        Deck[p] = book::DeckOrder[p - 1];

    rnd::Randomize(rnd::Timer());
    for (i = 1; i <= 10; ++i) {
        for (j = 1; j <= 32; ++j) {
            k = int16_t(std::floor(double(rnd::Rnd()) * 32.0) + 1);
            Temp = Deck[size_t(j)];
            Deck[size_t(j)] = Deck[size_t(k)];
            Deck[size_t(k)] = Temp;
        }
    }

    const int32_t handle = hWnd();
    for (const DealRow &row : DealRows) {
        k = row.y;
        j = row.firstX;
        for (i = row.first; i <= row.last; ++i) {
            GLOBAL::DealCard(handle, Deck[size_t(i)], j, k);
            j += CardSpacing;
        }
    }

    j = 0;
    Counter = 0;
    Timer1_Timer();
}
