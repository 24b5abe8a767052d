/*
 * Holds the tables that lead from a card to its names and to its block of fortunes, with two
 * lookups that answer a name's address or nullptr. BlockOrder and BlockBases state the same order
 * in two forms, so a change to one must be made in the other. The lookups point into the tables,
 * so the caller owns nothing.
 */
#include "book/houses.h"

using namespace Qt::StringLiterals;

namespace book {

const std::array<QString, HouseCount> HouseNames = {
    u"Compass"_s,    u"Wishes"_s,      u"Success"_s,   u"Moon"_s,      u"Surprises"_s,
    u"Popularity"_s, u"Abode"_s,       u"Journey"_s,   u"Papers"_s,    u"Vocation"_s,
    u"Marriage"_s,   u"Happiness"_s,   u"Enjoyment"_s, u"Messages"_s,  u"Relatives"_s,
    u"Health"_s,     u"Money"_s,       u"Seasons"_s,   u"Friends"_s,   u"Gifts"_s,
    u"Letters"_s,    u"Trouble"_s,     u"Defeats"_s,   u"Death"_s,     u"Undertaking"_s,
    u"Gains"_s,      u"Inheritance"_s, u"Callers"_s,   u"Gratitude"_s, u"Inquirer"_s,
    u"Luck"_s,       u"Sun"_s,
};

const std::array<CardValueName, 8> ValueNames = {{
    {1, u"Ace"_s},
    {7, u"Seven"_s},
    {8, u"Eight"_s},
    {9, u"Nine"_s},
    {10, u"Ten"_s},
    {11, u"Jack"_s},
    {12, u"Queen"_s},
    {13, u"King"_s},
}};

const std::array<QString, 4> SuitNames = {u"Clubs"_s, u"Diamonds"_s, u"Hearts"_s, u"Spades"_s};

const std::array<BlockCard, 32> BlockOrder = {{
    {1, Clubs},     {1, Spades},  {1, Hearts},  {1, Diamonds},  // Ace
    {13, Clubs},    {13, Spades}, {13, Hearts}, {13, Diamonds}, // King
    {12, Clubs},    {12, Spades}, {12, Hearts}, {12, Diamonds}, // Queen
    {11, Diamonds}, {11, Hearts}, {11, Spades}, {11, Clubs},    // Jack
    {10, Clubs},    {10, Spades}, {10, Hearts}, {10, Diamonds}, // Ten
    {9, Diamonds},  {9, Hearts},  {9, Spades},  {9, Clubs},     // Nine
    {8, Clubs},     {8, Hearts},  {8, Spades},  {8, Diamonds},  // Eight
    {7, Diamonds},  {7, Spades},  {7, Hearts},  {7, Clubs},     // Seven
}};

// Each base is blockBase() of the card's place in BlockOrder: the Jack of Clubs stands at place
// 15, so its base is 32 * 15 + 1 = 481, and house index 17 gives fortune 481 + 17 = 498.
const std::array<ValueBlockBases, 8> BlockBases = {{
    //              Clubs Diamonds Hearts Spades
    {u"Ace"_s, {1, 97, 65, 33}},
    {u"King"_s, {129, 225, 193, 161}},
    {u"Queen"_s, {257, 353, 321, 289}},
    {u"Jack"_s, {481, 385, 417, 449}},
    {u"Ten"_s, {513, 609, 577, 545}},
    {u"Nine"_s, {737, 641, 673, 705}},
    {u"Eight"_s, {769, 865, 801, 833}},
    {u"Seven"_s, {993, 897, 961, 929}},
}};

const QString *valueNameOf(int32_t value)
{
    for (const CardValueName &entry : ValueNames) {
        if (entry.value == value)
            return &entry.name;
    }
    return nullptr;
}

const QString *suitNameOf(int32_t suit)
{
    // The range test comes before the index, so 0, the suit of a number that is no card, answers
    // nullptr, while 4 reads SuitNames[3].
    return suit >= Clubs && suit <= Spades ? &SuitNames[size_t(suit - 1)] : nullptr;
}

} // namespace book
