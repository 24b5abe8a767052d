#pragma once
// The board's vocabulary: houses, the deck's cards, their names, and the fortune index.

#include <QString>

#include <array>
#include <cstdint>

namespace book {

constexpr int HouseCount = 32;
constexpr int DeckSize = 32;

// House names by house index (0 Compass to 31 Sun); deck position p lies in house p - 1.
extern const std::array<QString, HouseCount> HouseNames;

// The deck's card numbers in the order every deal refills it: each suit's Ace, then Seven to King.
constexpr std::array<int32_t, DeckSize> DeckOrder = {
    1,  7,  8,  9,  10, 11, 12, 13, //
    14, 20, 21, 22, 23, 24, 25, 26, //
    27, 33, 34, 35, 36, 37, 38, 39, //
    40, 46, 47, 48, 49, 50, 51, 52,
};

struct CardValueName {
    int32_t value;
    QString name;
};
// The eight card values that have a name, in the order the naming step tests them.
extern const std::array<CardValueName, 8> ValueNames;

// Suit names by suit answer 1 to 4.
extern const std::array<QString, 4> SuitNames;
enum Suit : int32_t { Clubs = 1, Diamonds = 2, Hearts = 3, Spades = 4 };

// The card that owns each fortune block; block b holds fortune numbers 32b + 1 to 32b + 32.
struct BlockCard {
    int32_t value;
    Suit suit;
};
extern const std::array<BlockCard, 32> BlockOrder;

// The same order as block bases by value name and suit, in the order the reading procedures test
// value names: Ace, King, Queen, Jack, Ten, Nine, Eight, Seven.
struct ValueBlockBases {
    QString valueName;
    std::array<int16_t, 4> bySuit; // Clubs, Diamonds, Hearts, Spades
};
extern const std::array<ValueBlockBases, 8> BlockBases;

constexpr int16_t blockBase(int block)
{
    return int16_t(32 * block + 1);
}
constexpr int16_t fortuneNumber(int16_t base, int16_t houseIndex)
{
    return int16_t(base + houseIndex);
}

// The name of a card value, or nullptr when the value has none.
const QString *valueNameOf(int32_t value);
// The name of a suit answer, or nullptr when the answer has none.
const QString *suitNameOf(int32_t suit);

} // namespace book
