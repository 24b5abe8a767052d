/*
 * Passes each card call on to the matching entry of cardlibrary::routines(), and holds the deck
 * that the deal fills and the naming step reads.
 */
#include "table/global.h"

#include "platform/cardlibrary.h"
#include "platform/sound.h"

namespace GLOBAL {

std::array<int32_t, 33> Deck{};

int32_t InitializeDeck(int32_t hwnd)
{
    return cardlibrary::routines().InitializeDeck(hwnd);
}

int32_t SetDefaultValues()
{
    return cardlibrary::routines().SetDefaultValues();
}

int32_t DealCard(int32_t hwnd, int32_t card, int32_t x, int32_t y)
{
    return cardlibrary::routines().DealCard(hwnd, card, x, y);
}

int32_t GetCardValue(int32_t card)
{
    return cardlibrary::routines().GetCardValue(card);
}

int32_t GetCardSuit(int32_t card)
{
    return cardlibrary::routines().GetCardSuit(card);
}

void PlayWaveFile(const QString &WaveFile)
{
    // The temporary byte array lives until the whole call has returned, so the pointer stays valid
    // while sndPlaySoundA reads it.
    sndPlaySoundA(WaveFile.toLocal8Bit().constData(), SND_ASYNC | SND_NODEFAULT);
}

} // namespace GLOBAL
