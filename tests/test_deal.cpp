// The deal: refill, shuffle, draw, and what it leaves behind.

#include "board.h"

#include "book/houses.h"
#include "table/cardframe.h"
#include "table/global.h"
#include "table/textbox.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;
using GLOBAL::Deck;

namespace {

std::vector<int32_t> deck()
{
    // Positions count from 1, so element 0 is left out.
    return {Deck.begin() + 1, Deck.end()};
}

std::vector<int32_t> sorted(std::vector<int32_t> cards)
{
    std::sort(cards.begin(), cards.end());
    return cards;
}

// The draw that makes the partner k: the middle of k's interval.
float drawFor(int k)
{
    // For k = 5 this gives 0.140625, halfway between 4/32 and 5/32, so a small rounding error
    // cannot reach a neighbouring partner.
    return (float(k) - 0.5f) / 32.0f;
}

// The shuffle worked through by hand for a list of partners, one per swap.
std::vector<int32_t> shuffledBy(const std::vector<int> &partners)
{
    std::vector<int32_t> cards(book::DeckOrder.begin(), book::DeckOrder.end());
    size_t n = 0;
    for (int pass = 0; pass < 10; ++pass) {
        // Both j and the partner count from 1. The list of partners starts over when used up, as
        // FixedDraws does with its draws, and a partner equal to j leaves the cards as they are.
        for (int j = 1; j <= 32; ++j)
            std::swap(cards[size_t(j - 1)], cards[size_t(partners[n++ % partners.size()] - 1)]);
    }
    return cards;
}

QPoint dealtPlace(int p)
{
    // Three rows of ten, then two cards in the middle of a fourth: p = 30 lies at 720, 295, p = 31
    // at 325, 430 and p = 32 at 404, 430.
    const int column = p <= 30 ? (p - 1) % 10 : p - 27;
    return {9 + 79 * column, 25 + 135 * ((p - 1) / 10)};
}

// The window is shown because the tests ask whether cards are visible, which a child of a hidden
// window never is.
class Deal : public ::testing::Test {
protected:
    void SetUp() override
    {
        board = loadedBoard();
        board->show();
    }
    QList<QWidget *> cards() const
    {
        return board->centralWidget()->findChildren<QWidget *>(u"qcard32Card"_s);
    }
    std::unique_ptr<frmFortune> board;
};

} // namespace

TEST_F(Deal, EveryDealHoldsEachCardOnceAndLeavesIJK)
{
    const std::vector<int32_t> full = sorted({book::DeckOrder.begin(), book::DeckOrder.end()});
    std::set<std::vector<int32_t>> orders;
    for (int n = 0; n < 200; ++n) {
        board->cmdDeal_Click();
        ASSERT_EQ(sorted(deck()), full) << "deal " << n;
        // i stands one past the last position, and k equals the top of the fourth row in
        // dealtPlace.
        ASSERT_EQ(board->i, 33);
        ASSERT_EQ(board->j, 0);
        ASSERT_EQ(board->k, 430);
        ASSERT_EQ(board->Counter.toInt(), 8);
        orders.insert(deck());
    }
    // Guards against a deal that holds the right cards but leaves them in the same order each
    // time.
    EXPECT_GT(orders.size(), 1u) << "the deals are not shuffled";
}

TEST_F(Deal, ShufflesInTheExactOrderOfItsDraws)
{
    struct Case {
        const char *what;
        std::vector<int> partners;
    };
    const Case cases[] = {
        {"every partner is the position itself",
         {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
          17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}},
        {"always the first", {1}},
        {"always the last", {32}},
        {"a mixed run with some k equal to j", {5, 2, 32, 1, 17, 6, 9, 30, 11, 3, 12}},
    };
    for (const Case &c : cases) {
        std::vector<float> draws;
        for (int k : c.partners)
            draws.push_back(drawFor(k));
        // Takes over as generator until the end of this pass of the loop, so each case begins with
        // its own list.
        FixedDraws fixed(draws);
        board->cmdDeal_Click();
        EXPECT_EQ(deck(), shuffledBy(c.partners)) << c.what;
        // Ten passes of 32 swaps take one draw each, and one seeding serves the whole deal.
        EXPECT_EQ(fixed.taken, 320u) << c.what;
        EXPECT_EQ(fixed.seeds, 1) << c.what;
    }
    // Draws at the very ends of [0, 1) still give partners 1 and 32.
    FixedDraws edges({0.0f, 0.99999994f});
    board->cmdDeal_Click();
    std::vector<int> partners = {1, 32};
    EXPECT_EQ(deck(), shuffledBy(partners));
}

TEST_F(Deal, SecondDealStartsAgainFromTheFixedOrder)
{
    // The 320 draws of a deal do not divide by three: without a new seeding the second deal would
    // begin with the third draw. Equal decks thus need both the seeding and the refill.
    FixedDraws fixed({drawFor(7), drawFor(19), drawFor(3)});
    board->cmdDeal_Click();
    const std::vector<int32_t> first = deck();
    board->cmdDeal_Click();
    EXPECT_EQ(deck(), first);
}

TEST_F(Deal, DrawsEachCardInTheFrameOfItsHouse)
{
    board->cmdDeal_Click();
    const QList<QWidget *> drawn = cards();
    ASSERT_EQ(drawn.size(), 32);
    for (int p = 1; p <= 32; ++p) {
        // Cards are found by place and not by their order among the children, so this holds
        // whatever order they were created in.
        const auto at = std::find_if(drawn.begin(), drawn.end(),
                                     [p](QWidget *card) { return card->pos() == dealtPlace(p); });
        ASSERT_NE(at, drawn.end()) << "no card at position " << p;
        EXPECT_EQ((*at)->property("card").toInt(), Deck[size_t(p)]) << p;
        EXPECT_TRUE((*at)->isVisible()) << p;
        // The third house has its frame in Shape1[2]; the others use shpHouse at one less than the
        // position.
        const QWidget *frame = p == 3 ? board->Shape1[2] : board->shpHouse[size_t(p - 1)];
        EXPECT_TRUE(frame->geometry().contains((*at)->geometry())) << p;
    }
}

TEST_F(Deal, TouchesNeitherTheTextNorTheName)
{
    board->UserName = u"Ann"_s;
    board->Text1->setText(u"an earlier reading"_s);
    board->cmdDeal_Click();
    EXPECT_EQ(board->UserName, u"Ann"_s);
    EXPECT_EQ(board->Text1->text(), u"an earlier reading"_s);
}

namespace {

long residentKilobytes()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm is the number of resident pages, counted here as 4 kB each.
    return statm.readAll().split(' ').value(1).toLong() * 4;
}

} // namespace

TEST_F(Deal, NothingAccumulatesOverAThousandDeals)
{
    // Deals made before measuring let one-time allocations, such as caches, settle, so that only
    // growth per deal counts.
    for (int n = 0; n < 50; ++n)
        board->cmdDeal_Click();
    const qsizetype children = board->findChildren<QWidget *>().size();
    const long before = residentKilobytes();
    // The limit of 16384 kB further down allows about 16 kB a deal. The counts of children and
    // cards show separately that old cards are replaced and not stacked up.
    for (int n = 0; n < 1000; ++n)
        board->cmdDeal_Click();
    EXPECT_EQ(board->findChildren<QWidget *>().size(), children);
    EXPECT_EQ(cards().size(), 32);
#if !defined(__SANITIZE_ADDRESS__)
    // Freed memory is held back under the address sanitizer, so only a plain build can tell.
    EXPECT_LT(residentKilobytes() - before, 16384) << "kB grown over 1000 deals";
#else
    (void)before;
#endif
}
