// The board's tables, the fortune index and the compiled fortune book.

#include "board.h"

#include "book/houses.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Answers the zero-based position in the block order, or -1 for a pair it does not hold. Fortune
// numbers follow this order, not the numbering of the suits.
int blockOf(int32_t value, book::Suit suit)
{
    for (size_t b = 0; b < book::BlockOrder.size(); ++b) {
        if (book::BlockOrder[b].value == value && book::BlockOrder[b].suit == suit)
            return int(b);
    }
    return -1;
}

// Suits count from 1 and the columns of a row from 0, hence the subtraction. A value name without
// a row gives -1.
int16_t baseOf(const QString &valueName, book::Suit suit)
{
    for (const book::ValueBlockBases &row : book::BlockBases) {
        if (row.valueName == valueName)
            return row.bySuit[size_t(suit - 1)];
    }
    return -1;
}

} // namespace

TEST(Tables, HouseNamesInIndexOrder)
{
    EXPECT_EQ(book::HouseNames.front(), u"Compass"_s);
    EXPECT_EQ(book::HouseNames[1], u"Wishes"_s);
    EXPECT_EQ(book::HouseNames[3], u"Moon"_s);
    EXPECT_EQ(book::HouseNames[24], u"Undertaking"_s);
    EXPECT_EQ(book::HouseNames.back(), u"Sun"_s);
    // A set drops repeats, so this counts different names and not entries.
    EXPECT_EQ(QSet<QString>(book::HouseNames.begin(), book::HouseNames.end()).size(), 32);
}

TEST(Tables, DeckHoldsAceAndSevenToKingOfEachRun)
{
    std::vector<int32_t> expected;
    for (int run = 0; run < 4; ++run) {
        // Run 0 gives 1 and 7 to 13, run 1 gives 14 and 20 to 26, and run 3 ends with 40 and 46 to
        // 52: eight cards a run, 32 in all.
        expected.push_back(13 * run + 1);
        for (int n = 7; n <= 13; ++n)
            expected.push_back(13 * run + n);
    }
    EXPECT_EQ(std::vector<int32_t>(book::DeckOrder.begin(), book::DeckOrder.end()), expected);
}

// The same layout is held twice, by block in BlockOrder and by value name and suit in BlockBases.
// A change to one table must be carried into the other, or this test fails.
TEST(Tables, TheTwoFormsOfTheBlockOrderAgree)
{
    std::set<int> blocks;
    for (const book::ValueBlockBases &row : book::BlockBases) {
        // Stays null when no entry of ValueNames carries the row's name; value then stays 0, which
        // is no card's value.
        const QString *check = nullptr;
        for (book::Suit suit : {book::Clubs, book::Diamonds, book::Hearts, book::Spades}) {
            int32_t value = 0;
            for (const book::CardValueName &v : book::ValueNames) {
                if (v.name == row.valueName)
                    value = v.value, check = &v.name;
            }
            const int block = blockOf(value, suit);
            ASSERT_GE(block, 0) << row.valueName.toStdString();
            EXPECT_EQ(row.bySuit[size_t(suit - 1)], book::blockBase(block))
                << row.valueName.toStdString() << " suit " << suit;
            blocks.insert(block);
        }
        EXPECT_NE(check, nullptr);
    }
    // The set keeps each block once, so 32 shows that no two pairs of value and suit lead to the
    // same block.
    EXPECT_EQ(blocks.size(), 32u);
}

struct FortuneNumberCase {
    const char *value;
    book::Suit suit;
    int16_t house;
    int16_t number;
};

TEST(FortuneIndex, EdgeCases)
{
    // The number is 32 * block + house + 1. The Queen of Hearts has block 10, so house 3 gives
    // 324; the Seven of Clubs has block 31, so house 31 gives 1024. The suits do not keep one
    // order within the values: for the Jack, Diamonds come at block 12 and Clubs at 15, while for
    // the King, Clubs come at 4, Spades at 5 and Hearts at 6.
    const FortuneNumberCase cases[] = {
        {"Ace", book::Clubs, 0, 1},      {"Seven", book::Clubs, 31, 1024},
        {"Queen", book::Hearts, 3, 324}, {"Ace", book::Clubs, 31, 32},
        {"Ace", book::Spades, 0, 33},    {"Jack", book::Diamonds, 0, 385},
        {"Jack", book::Clubs, 0, 481},   {"King", book::Clubs, 0, 129},
        {"Queen", book::Clubs, 0, 257},  {"Ten", book::Clubs, 0, 513},
        {"Eight", book::Hearts, 0, 801}, {"Eight", book::Spades, 0, 833},
        {"King", book::Spades, 0, 161},  {"King", book::Hearts, 0, 193},
    };
    for (const FortuneNumberCase &c : cases) {
        EXPECT_EQ(book::fortuneNumber(baseOf(QString::fromLatin1(c.value), c.suit), c.house),
                  c.number)
            << c.value << " suit " << c.suit << " house " << c.house;
    }
}

TEST(FortuneIndex, AllPairsOfCardAndHouseGiveOneToTwoThousandAndTwentyFourOnce)
{
    std::set<int> numbers;
    for (const book::ValueBlockBases &row : book::BlockBases) {
        for (int16_t base : row.bySuit) {
            for (int16_t h = 0; h < book::HouseCount; ++h)
                numbers.insert(book::fortuneNumber(base, h));
        }
    }
    // 1024 different whole numbers with 1 as the smallest and 1024 as the largest leave no gap, so
    // every text can be reached.
    ASSERT_EQ(numbers.size(), 1024u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 1024);
}

TEST(FortuneIndex, OnlyTheEightValuesAndFourSuitsHaveNames)
{
    for (int32_t value = -1; value <= 14; ++value) {
        // The loop goes past both ends and through 2 to 6, values the deck does not hold, for
        // which the lookup must answer null.
        const bool named = value == 1 || (value >= 7 && value <= 13);
        EXPECT_EQ(book::valueNameOf(value) != nullptr, named) << value;
    }
    EXPECT_EQ(*book::suitNameOf(1), u"Clubs"_s);
    EXPECT_EQ(*book::suitNameOf(4), u"Spades"_s);
    EXPECT_EQ(book::suitNameOf(0), nullptr);
    EXPECT_EQ(book::suitNameOf(5), nullptr);
}

class FortuneBook : public ::testing::Test {
protected:
    // One loaded board serves the whole suite. It is built here and not in a static initialiser
    // because a widget needs the QApplication that main creates first; release hands it to the
    // plain pointer, which TearDownTestSuite deletes.
    static void SetUpTestSuite() { board = loadedBoard().release(); }
    static void TearDownTestSuite() { delete board; }
    static const FortuneTexts &Fortune() { return board->Fortune; }
    static frmFortune *board;
};
frmFortune *FortuneBook::board = nullptr;

TEST_F(FortuneBook, EveryNumberHoldsItsOwnTextAndZeroStaysEmpty)
{
    EXPECT_TRUE(Fortune()[0].isEmpty());
    for (int n = 1; n <= 1024; ++n)
        EXPECT_FALSE(Fortune()[size_t(n)].isEmpty()) << n;
    // The seams of the three loading steps.
    for (int n : {350, 351, 704, 705})
        EXPECT_NE(Fortune()[size_t(n)], Fortune()[size_t(n - 1)]) << n;
}

// Every stated property of the book, each failure naming its texts.
TEST_F(FortuneBook, KeepsItsForm)
{
    // Keyed by block, this gives the house that the block's Wishes text must name. That text has
    // number 32 * block + 2: text 2 names Gifts and text 994 names Messages. Blocks 2 and 21 have
    // no entry, and their texts 66 and 674 fall under the opposite rule below.
    const std::map<int, QString> wishesHouse = {
        {0, u"Gifts"_s},       {1, u"Death"_s},        {3, u"Undertaking"_s}, {4, u"Vocation"_s},
        {5, u"Callers"_s},     {6, u"Abode"_s},        {7, u"Papers"_s},      {8, u"Inquirer"_s},
        {9, u"Gratitude"_s},   {10, u"Abode"_s},       {11, u"Seasons"_s},    {12, u"Letters"_s},
        {13, u"Popularity"_s}, {14, u"Compass"_s},     {15, u"Relatives"_s},  {16, u"Journey"_s},
        {17, u"Sun"_s},        {18, u"Marriage"_s},    {19, u"Money"_s},      {20, u"Surprises"_s},
        {22, u"Defeats"_s},    {23, u"Luck"_s},        {24, u"Gains"_s},      {25, u"Moon"_s},
        {26, u"Trouble"_s},    {27, u"Inheritance"_s}, {28, u"Success"_s},    {29, u"Health"_s},
        {30, u"Happiness"_s},  {31, u"Messages"_s},
    };
    const QRegularExpression allowed(u"^[A-Za-z0-9 .,;:'()\\-]+$"_s);
    const QRegularExpression digits(u"[0-9]+"_s);
    // Anchored because it is tried on the text from the number onwards. "10 days" and "3 weeks"
    // pass; "2 weeks" fails, as 2 is not among the digits allowed.
    const QRegularExpression countOfTime(u"^[0137]+ (days?|weeks?|months?)\\b"_s);
    const QRegularExpression pointsToHouse(u"house of|card in"_s,
                                           QRegularExpression::CaseInsensitiveOption);

    std::map<QString, std::vector<int>> byText;
    std::map<int, int> bands;
    std::set<qsizetype> lengths;
    int total = 0, blank81 = 0, blank161 = 0, longWishes = 0;
    for (int n = 1; n <= 1024; ++n) {
        const QString &t = Fortune()[size_t(n)];
        // Undoes the numbering: text 324 gives block 10 and house 3.
        const int block = (n - 1) / 32, house = (n - 1) % 32;
        const auto tag = [n] { return "text " + std::to_string(n); };
        byText[t].push_back(n);
        total += int(t.size());
        lengths.insert(t.size());
        // The upper edge belongs to the lower band: 80 characters count in band 0 and 81 in band
        // 1.
        bands[t.size() <= 80 ? 0 : t.size() <= 160 ? 1 : t.size() <= 240 ? 2 : 3]++;
        // Index 80 is the 81st character. Asking for a size above 81 keeps the access in range and
        // means that something follows the blank.
        blank81 += t.size() > 81 && t.at(80) == u' ';
        blank161 += t.size() > 161 && t.at(160) == u' ';

        EXPECT_TRUE(allowed.match(t).hasMatch()) << tag() << ": a character it may not hold";
        for (auto m = digits.globalMatch(t); m.hasNext();) {
            const auto found = m.next();
            EXPECT_TRUE(countOfTime.match(t.mid(found.capturedStart())).hasMatch())
                << tag() << ": digits outside a count of days, weeks or months";
        }
        // The test for an empty text comes first because front must not be called on one.
        EXPECT_TRUE(!t.isEmpty() && t.front().isUpper() && t.endsWith(u'.'))
            << tag() << ": must begin with a capital and end with a period";
        EXPECT_EQ(t, t.trimmed()) << tag() << ": blank at its start or end";
        EXPECT_FALSE(t.contains(u"  "_s)) << tag() << ": two blanks in a row";
        EXPECT_TRUE(t.size() >= 21 && t.size() <= 258) << tag() << ": length " << t.size();

        // House 1 is Wishes, the one house whose texts may point to another; elsewhere the two
        // phrases are refused in upper or lower case.
        if (house != 1) {
            EXPECT_FALSE(pointsToHouse.match(t).hasMatch()) << tag() << ": names a house";
        } else if (auto named = wishesHouse.find(block); named != wishesHouse.end()) {
            EXPECT_TRUE(t.contains(named->second))
                << tag() << ": must name " << named->second.toStdString();
            // Narrower than the general limit above: a Wishes text that names a house has at least
            // 84 characters, not 21.
            EXPECT_TRUE(t.size() >= 84 && t.size() <= 258) << tag() << ": length " << t.size();
            longWishes += t.size() > 160;
        } else {
            // Wishes itself may be mentioned, since it is the house the card lies in.
            for (const QString &name : book::HouseNames)
                EXPECT_TRUE(name == u"Wishes"_s || !t.contains(name)) << tag() << ": names a house";
            EXPECT_LE(t.size(), 60) << tag();
        }
    }

    std::vector<std::vector<int>> equal;
    for (const auto &[text, numbers] : byText) {
        if (numbers.size() > 1)
            equal.push_back(numbers);
    }
    EXPECT_EQ(byText.size(), 1021u);
    std::set<std::vector<int>> pairs(equal.begin(), equal.end());
    // The numbers in a group ascend because the loop did. Texts 132 and 260 both belong to house
    // 3, and 270 and 526 to house 13, while 740 and 831 differ in house as well as block. Three
    // pairs among 1024 numbers leave the 1021 different texts expected above.
    EXPECT_EQ(pairs, (std::set<std::vector<int>>{{132, 260}, {270, 526}, {740, 831}}));

    // The four bands add up to 1024, so a text that changes band upsets two of these counts.
    EXPECT_EQ(bands[0], 740);
    EXPECT_EQ(bands[1], 248);
    EXPECT_EQ(bands[2], 35);
    EXPECT_EQ(bands[3], 1);
    // One character more or less moves this sum, even where every limit above still holds.
    EXPECT_EQ(total, 71865);
    // These are the shortest and longest lengths allowed and both sides of the edges at 80 and
    // 160. The only text in the last band is therefore the one of 258 characters.
    for (qsizetype edge : {21, 80, 81, 160, 161, 258})
        EXPECT_TRUE(lengths.count(edge)) << "no text of exactly " << edge << " characters";
    EXPECT_GE(blank81, 1) << "no text with a blank as its 81st character";
    EXPECT_GE(blank161, 1) << "no text with a blank as its 161st character";
    // That is 25 of the 30 blocks listed in wishesHouse; the short texts of blocks 2 and 21 are
    // not counted.
    EXPECT_EQ(longWishes, 25) << "Wishes entries longer than 160 characters";
}
