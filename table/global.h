#pragma once
// The program-wide module: the card library's routines, the deck, and the wave-file player.

#include <QString>

#include <array>
#include <cstdint>

namespace GLOBAL {

// The card library's routines; the library is loaded at the first call of any of them.
int32_t InitializeDeck(int32_t hwnd);
int32_t SetDefaultValues();
int32_t DealCard(int32_t hwnd, int32_t card, int32_t x, int32_t y);
int32_t GetCardValue(int32_t card);
int32_t GetCardSuit(int32_t card);

// Card numbers by deck position 1 to 32 (entry 0 unused); all 0 until the first deal.
extern std::array<int32_t, 33> Deck;

// Plays a wave file in the background; a file that can't be played gives silence.
void PlayWaveFile(const QString &WaveFile);

} // namespace GLOBAL
