// The crystal ball's lightning: which picture shows at each step, and runs nested in others.

#include "board.h"

#include "table/picture.h"
#include <QAbstractEventDispatcher>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Records, each time the animation lets events run, the picture it made visible; runs `atStep`
// once, from inside the animation, after a chosen step.
class Steps : public QObject {
public:
    explicit Steps(frmFortune &board) : m_board(board)
    {
        // The dispatcher signals this when it wakes, which lets the recorder look in during the
        // animation's DoEvents without a hook in the board.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
                &Steps::step);
    }
    std::vector<int> shown;
    int singleVisibleViolations = 0;
    std::function<void()> atStep;
    size_t when = 0;

private:
    void step()
    {
        // The dispatcher may wake more than once per step: a step is a new count.
        const int count = m_board.Counter.toInt();
        // An invalid Counter means that no run or deal has begun. The last count starts at -1, so
        // the first step always differs from it.
        if (!m_board.Counter.isValid() || count == m_lastCount)
            return;
        m_lastCount = count;
        const int index = m_board.CrystalIndex;
        shown.push_back(index);
        const int visible = m_board.imgCrystal[0]->isVisible() +
                            m_board.imgCrystal[1]->isVisible() + m_board.imgCrystal[2]->isVisible();
        // The first step is let off the count of one visible picture, because the calm ball of the
        // start is still showing beside the large bolt.
        singleVisibleViolations +=
            !m_board.imgCrystal[size_t(index)]->isVisible() || (shown.size() > 1 && visible != 1);
        // The call is queued and so runs as an event of its own, as a real tick or click would.
        // The exchange empties atStep first, so nested steps can't start it again.
        if (atStep && shown.size() == when)
            QMetaObject::invokeMethod(&m_board, std::exchange(atStep, nullptr),
                                      Qt::QueuedConnection);
    }

    frmFortune &m_board;
    int m_lastCount = -1;
};

int visiblePicture(const frmFortune &board)
{
    // A picture counts as visible only while the board itself is shown, which is why SetUp shows
    // it. If two are visible, the lower index is returned.
    for (int n = 0; n < 3; ++n) {
        if (board.imgCrystal[size_t(n)]->isVisible())
            return n;
    }
    return -1;
}

class Animation : public ::testing::Test {
protected:
    void SetUp() override
    {
        board = loadedBoard();
        board->Timer1->stop(); // the test decides when a tick runs
        board->show();
        steps = std::make_unique<Steps>(*board);
    }
    std::unique_ptr<frmFortune> board;
    // Declared after the board and so destroyed before it, since the recorder keeps a reference to
    // the board.
    std::unique_ptr<Steps> steps;
};

} // namespace

TEST_F(Animation, FirstRunShowsOneTwoZeroInTurnAndEndsOnTheCalmBall)
{
    EXPECT_FALSE(board->Counter.isValid());
    board->Timer1_Timer();
    EXPECT_EQ(steps->shown, (std::vector<int>{1, 2, 0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(steps->singleVisibleViolations, 0);
    EXPECT_EQ(visiblePicture(*board), 2);
    EXPECT_EQ(board->Counter.toInt(), 8);
    EXPECT_TRUE(board->Image1->isVisible());

    board->Timer1_Timer(); // later ticks find nothing to do
    EXPECT_EQ(steps->shown.size(), 8u);
}

TEST_F(Animation, FirstStepShowsTheLargeBoltOverTheCalmBallOfTheStart)
{
    const auto ball = [this] {
        return board->centralWidget()->grab(board->Image1->geometry()).toImage();
    };
    QImage seen;
    steps->when = 1;
    // Grabbed in the middle of the run, after step 1, when pictures 1 and 2 are both visible.
    steps->atStep = [&] { seen = ball(); };
    board->Timer1_Timer();
    ASSERT_FALSE(seen.isNull());

    // The large bolt alone over Image1, and the calm ball: the bolt is their yellow difference.
    board->imgCrystal[2]->hide();
    // The run has ended on picture 2, so the bolt must be shown by hand to get an image of it
    // alone.
    board->imgCrystal[1]->show();
    const QImage largeBolt = ball();
    board->imgCrystal[1]->hide();
    board->imgCrystal[2]->show();
    const QImage calm = ball();
    const auto yellow = [](const QImage &image, int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.red() > 200 && c.green() > 180 && c.blue() < 100;
    };
    int boltPixels = 0, boltPixelsSeen = 0;
    for (int y = 0; y < largeBolt.height(); ++y) {
        for (int x = 0; x < largeBolt.width(); ++x) {
            // Yellow that the calm ball has too proves nothing, so only pixels that the bolt alone
            // turns yellow are counted.
            if (yellow(largeBolt, x, y) && !yellow(calm, x, y)) {
                ++boltPixels;
                boltPixelsSeen += yellow(seen, x, y);
            }
        }
    }
    // Without enough bolt pixels the comparison below would hold even if no bolt were drawn.
    ASSERT_GT(boltPixels, 20);
    EXPECT_EQ(boltPixelsSeen, boltPixels);
}

TEST_F(Animation, EachDealLeavesTheNextPictureOfTheCycle)
{
    board->Timer1_Timer();
    // A deal resets Counter but not CrystalIndex, so each run moves on 8 % 3 = 2 pictures from
    // where the last one stopped: from 2 to 1, then 0, 2 and 1.
    const int leftAfter[] = {1, 0, 2, 1};
    for (int deal = 0; deal < 4; ++deal) {
        board->cmdDeal_Click();
        EXPECT_EQ(visiblePicture(*board), leftAfter[deal]) << "after deal " << deal + 1;
        EXPECT_TRUE(board->Image1->isVisible());
    }
    EXPECT_EQ(steps->shown.size(), 5u * 8u);
}

TEST_F(Animation, DealBeforeTheFirstTickMakesTheStartRun)
{
    board->cmdDeal_Click();
    EXPECT_EQ(steps->shown, (std::vector<int>{1, 2, 0, 1, 2, 0, 1, 2}));
    // The deal has already brought Counter to 8, so this tick adds no step.
    board->Timer1_Timer();
    EXPECT_EQ(steps->shown.size(), 8u);
    EXPECT_EQ(visiblePicture(*board), 2);
}

TEST_F(Animation, NestedTickFinishesTheRun)
{
    // The nested tick shares Counter and makes steps 4 to 8; the outer loop then finds 8 and ends,
    // leaving eight steps in all.
    steps->when = 3;
    steps->atStep = [this] { board->Timer1_Timer(); };
    board->Timer1_Timer();
    EXPECT_EQ(steps->shown, (std::vector<int>{1, 2, 0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(board->Counter.toInt(), 8);
}

TEST_F(Animation, NestedDealAddsEightSteps)
{
    steps->when = 3;
    steps->atStep = [this] { board->cmdDeal_Click(); };
    board->Timer1_Timer();
    // Three steps come before the deal sets Counter back to 0, and eight after it. The outer loop
    // then finds 8 and adds none.
    EXPECT_EQ(steps->shown.size(), 11u);
    EXPECT_EQ(visiblePicture(*board), 11 % 3);
    EXPECT_EQ(board->Counter.toInt(), 8);
    // The deal's last row ends at position 32, which leaves i one past it, and j is cleared just
    // before the animation.
    EXPECT_EQ(board->i, 33);
    EXPECT_EQ(board->j, 0);
}

using AnimationDeathTest = Animation;

TEST_F(AnimationDeathTest, ExitDuringTheAnimationEndsTheProgramAtOnce)
{
    // The block runs in a child process. If Exit did not end it inside the deal, _Exit(3) would be
    // reached and the expected status 0 would not match.
    EXPECT_EXIT(
        {
            steps->when = 2;
            steps->atStep = [this] { board->cmdExit_Click(); };
            board->cmdDeal_Click();
            std::_Exit(3); // the run went on
        },
        ::testing::ExitedWithCode(0), "");
}
