// A click on a house: naming every position's card and showing the reading of the clicked house.

#include "board.h"

#include "book/houses.h"
#include "table/global.h"
#include "table/textbox.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;
using GLOBAL::Deck;

namespace {

// The library's card number of a card: four runs of 13, Ace first.
int32_t cardNumber(int32_t value, book::Suit suit)
{
    // Suits count from 1, so the Queen of Hearts is 13 * (3 - 1) + 12 = 38.
    return 13 * (suit - 1) + value;
}

int16_t expectedNumber(int32_t card, int16_t house)
{
    return expectedReading(card, house).fortuneNumber;
}

// Joins the opening and the whole text without a break, unlike the print-out, which cuts the text
// into pieces. House h is dealt at position h + 1.
QString readingOfHouse(const frmFortune &board, int16_t house)
{
    const ExpectedReading expected = expectedReading(Deck[size_t(house + 1)], house);
    return expected.opening + board.Fortune[size_t(expected.fortuneNumber)];
}

class Reading : public ::testing::Test {
protected:
    void SetUp() override
    {
        board = loadedBoard();
        board->Timer1->stop();
        // Cleared after loading, so each test starts undealt and either deals or sets the cards it
        // needs.
        Deck.fill(0);
    }
    void TearDown() override { Deck.fill(0); }
    std::unique_ptr<frmFortune> board;
};

} // namespace

TEST_F(Reading, ClickOnAHouseReadsTheCardOfItsPosition)
{
    board->cmdDeal_Click();
    for (int16_t house : {0, 3, 17, 31}) {
        board->lblHouse_Click(house);
        EXPECT_EQ(board->Text1->text(), readingOfHouse(*board, house)) << house;
        EXPECT_EQ(board->j, expectedNumber(Deck[size_t(house + 1)], house)) << house;
        EXPECT_EQ(board->House[size_t(house + 1)], book::HouseNames[size_t(house)]);
        EXPECT_EQ(board->i, 33);
        board->lblHouse_Click(house); // again: the same reading
        EXPECT_EQ(board->Text1->text(), readingOfHouse(*board, house)) << house;
    }
    // One click names the cards of all 32 positions, not just the clicked one. Card 38 shows the
    // arithmetic: 37 % 13 + 1 = 12 is its value and 37 / 13 + 1 = 3 its suit.
    for (size_t p = 1; p <= 32; ++p) {
        EXPECT_EQ(board->CardValue[p], (Deck[p] - 1) % 13 + 1) << p;
        EXPECT_EQ(board->CardSuit[p], (Deck[p] - 1) / 13 + 1) << p;
        EXPECT_FALSE(board->ValueName[p].isEmpty()) << p;
        EXPECT_FALSE(board->SuitName[p].isEmpty()) << p;
    }
}

TEST_F(Reading, QueenOfHeartsInMoon)
{
    board->cmdDeal_Click();
    // Set after the deal, which would overwrite it. House 3 reads position 4.
    Deck[4] = cardNumber(12, book::Hearts);
    board->lblHouse_Click(3);
    // Ten blocks of 32 texts come before this card's block, and house 3 is the fourth in it: 10 *
    // 32 + 4 = 324.
    EXPECT_EQ(board->j, 324);
    EXPECT_EQ(board->House[4], u"Moon"_s);
    EXPECT_EQ(board->Text1->text(),
              u"You have the Queen of Hearts in the House of Moon. "_s + board->Fortune[324]);
    // The prefix is rebuilt for each position as the naming loop goes on, so after the click it
    // holds the card of position 32 and not that of the clicked house.
    EXPECT_EQ(board->ReadingPrefix, u"You have the "_s + board->ValueName[32] + u" of "_s +
                                        board->SuitName[32] + u" in the House of "_s);
}

// 32 cards in 32 houses give 1024 pairs. As many different numbers, the smallest 1 and the largest
// 1024, leave neither a gap nor a double.
TEST_F(Reading, EveryCardInEveryHouseGivesItsOwnFortuneNumber)
{
    std::set<int> numbers;
    for (int32_t card : book::DeckOrder) {
        for (int16_t house = 0; house < 32; ++house) {
            Deck[size_t(house + 1)] = card;
            board->lblHouse_Click(house);
            numbers.insert(board->j);
        }
    }
    ASSERT_EQ(numbers.size(), 1024u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 1024);

    // The two ends of the numbering: the first block belongs to the Ace of Clubs, the last to the
    // Seven of Clubs, where house 31 gives 31 * 32 + 32 = 1024.
    Deck[1] = cardNumber(1, book::Clubs);
    board->lblHouse_Click(0);
    EXPECT_EQ(board->j, 1);
    Deck[32] = cardNumber(7, book::Clubs);
    board->lblHouse_Click(31);
    EXPECT_EQ(board->j, 1024);
}

TEST_F(Reading, CallsOutsideTheClickedHouseChangeNothing)
{
    board->j = 77;
    board->House.fill(u"unchanged"_s);
    board->ValueName.fill(u"King"_s);
    const struct {
        int16_t index, position;
    } cases[] = {{5, 3}, {0, 2}, {31, 31}, {-1, 0}, {32, 32}, {-32768, 1}, {32767, 32}};
    // A reading is shown only when the position equals the index plus one, and none of these pairs
    // meets that. {5, 3}, for instance, is a click on house 5 while position 3 belongs to house 2.
    // The prefix is still composed each time.
    for (const auto &c : cases) {
        board->i = c.position;
        board->frmFortune_FaceHearts(c.index, board->i, board->j, board->House, board->Fortune);
        EXPECT_EQ(board->j, 77) << c.index << "/" << c.position;
        EXPECT_EQ(board->Text1->text(), Instructions) << c.index << "/" << c.position;
        EXPECT_EQ(board->ReadingPrefix, u"You have the King of Hearts in the House of "_s);
    }
    // House has 33 entries, with index 0 unused by the positions, and none of them may be written.
    EXPECT_EQ(std::count(board->House.begin(), board->House.end(), u"unchanged"_s), 33);
}

TEST_F(Reading, ValueNameWithoutABlockLeavesTheFortuneNumber)
{
    const struct {
        const char *what;
        QString valueName;
        int16_t j;
        QString reading;
    } cases[] = {
        {"empty, j still 0", QString(), 0, u"You have the  of Diamonds in the House of Papers. "_s},
        {"unknown, j set earlier", u"Two"_s, 5,
         u"You have the Two of Diamonds in the House of Papers. "_s},
    };
    for (const auto &c : cases) {
        // Position 9 belongs to house 8, so the house matches and is named. Only the number lookup
        // finds nothing: the text shown is the one at the old j, index 0 in the first case and 5
        // in the second.
        board->i = 9;
        board->j = c.j;
        board->ValueName[9] = c.valueName;
        board->frmFortune_FaceDiamonds(8, board->i, board->j, board->House, board->Fortune);
        EXPECT_EQ(board->j, c.j) << c.what;
        EXPECT_EQ(board->House[9], u"Papers"_s) << c.what;
        EXPECT_EQ(board->Text1->text(), c.reading + board->Fortune[size_t(c.j)]) << c.what;
    }
}

TEST_F(Reading, ClickBeforeTheFirstDealNamesNothing)
{
    // A zero in the deck has neither value nor suit, so no name is set and no reading shown, yet
    // the loop still runs through to 33.
    board->lblHouse_Click(3);
    EXPECT_EQ(board->i, 33);
    EXPECT_EQ(board->Text1->text(), Instructions);
    for (size_t p = 1; p <= 32; ++p) {
        EXPECT_EQ(board->CardValue[p], 0);
        EXPECT_EQ(board->CardSuit[p], 0);
        EXPECT_TRUE(board->ValueName[p].isEmpty());
        EXPECT_TRUE(board->SuitName[p].isEmpty());
        EXPECT_TRUE(board->House[p].isEmpty());
    }
}

TEST_F(Reading, ClickAfterANewDealReadsTheNewCard)
{
    FixedDraws first({0.1f, 0.7f, 0.3f});
    board->cmdDeal_Click();
    board->lblHouse_Click(12);
    const QString before = board->Text1->text();
    FixedDraws second({0.9f, 0.2f});
    board->cmdDeal_Click();
    // Without different readings the last check would pass even if the click still used the old
    // card.
    ASSERT_NE(readingOfHouse(*board, 12), before) << "the deals should differ in house 12";
    board->lblHouse_Click(12);
    EXPECT_EQ(board->Text1->text(), readingOfHouse(*board, 12));
}

TEST_F(Reading, ClickDuringTheDealsAnimationReadsTheNewDeck)
{
    board->show();
    // The click is queued before the deal starts and runs when the deal handles events, so it
    // arrives in the middle of cmdDeal_Click. The reading matches the final deck only if the deck
    // is complete by then.
    QMetaObject::invokeMethod(
        board.get(), [this] { board->lblHouse_Click(20); }, Qt::QueuedConnection);
    board->cmdDeal_Click();
    EXPECT_EQ(board->Text1->text(), readingOfHouse(*board, 20));
    EXPECT_EQ(board->j, expectedNumber(Deck[21], 20));
}
