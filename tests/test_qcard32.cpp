// The card library through its five C routines, loaded the way the program loads it.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <set>
#include <utility>

namespace {

// The signatures must match those in the library, because the cast from dlsym checks nothing. A
// pointer left null means the routine was not found, and complete() reports that.
struct Routines {
    int32_t (*InitializeDeck)(int32_t hwnd) = nullptr;
    int32_t (*SetDefaultValues)() = nullptr;
    int32_t (*DealCard)(int32_t hwnd, int32_t card, int32_t x, int32_t y) = nullptr;
    int32_t (*GetCardValue)(int32_t card) = nullptr;
    int32_t (*GetCardSuit)(int32_t card) = nullptr;

    bool complete() const
    {
        return InitializeDeck && SetDefaultValues && DealCard && GetCardValue && GetCardSuit;
    }
};

void *libraryHandle()
{
    // Opened on first use and never closed, so the function pointers taken from it stay valid for
    // the whole run. RTLD_NOW binds the library's undefined symbols at once, so a missing one
    // fails here and not in the middle of a test.
    static void *const handle = dlopen(QCARD32_PATH, RTLD_NOW);
    return handle;
}

template <typename Function> void resolve(Function &function, const char *name)
{
    // The pointer type is deduced from the field passed in, so the cast follows the field's
    // declaration. An unknown name leaves the field null.
    function = reinterpret_cast<Function>(dlsym(libraryHandle(), name));
}

const Routines &qcard32()
{
    // Looked up once, on the first call. If the library did not open, the lookups are skipped and
    // each pointer stays null.
    static const Routines routines = [] {
        Routines r;
        if (libraryHandle()) {
            resolve(r.InitializeDeck, "InitializeDeck");
            resolve(r.SetDefaultValues, "SetDefaultValues");
            resolve(r.DealCard, "DealCard");
            resolve(r.GetCardValue, "GetCardValue");
            resolve(r.GetCardSuit, "GetCardSuit");
        }
        return r;
    }();
    return routines;
}

TEST(CardLibrary, ExportsItsFiveRoutinesByTheirCNames)
{
    // Fatal, so that no name is looked up through a null handle.
    ASSERT_NE(libraryHandle(), nullptr) << dlerror();
    for (const char *name :
         {"InitializeDeck", "SetDefaultValues", "DealCard", "GetCardValue", "GetCardSuit"})
        EXPECT_NE(dlsym(libraryHandle(), name), nullptr) << name;
}

class Cards : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test calls through a null
    // pointer.
    void SetUp() override { ASSERT_TRUE(qcard32().complete()); }
    const Routines &lib = qcard32();
};

// Cards are numbered from 1 in runs of 13, ace first. The queen of hearts, for example, is 27 + 12
// - 1 = 38, and the last card is 40 + 13 - 1 = 52.
TEST_F(Cards, ValueAndSuitOfEveryNumber)
{
    struct Run {
        int32_t first, suit;
    };
    const Run runs[] = {{1, 1}, {14, 2}, {27, 3}, {40, 4}}; // clubs, diamonds, hearts, spades
    for (const Run &run : runs) {
        for (int32_t value = 1; value <= 13; ++value) {
            const int32_t card = run.first + value - 1;
            EXPECT_EQ(lib.GetCardValue(card), value) << card;
            EXPECT_EQ(lib.GetCardSuit(card), run.suit) << card;
        }
    }
    // Numbers that are no card must give 0 for both value and suit. 0 and 53 lie just outside the
    // range, 65 would end a fifth run of 13, and the two limits would expose arithmetic that
    // overflows.
    for (const int32_t noCard : {0, -1, 53, -14, 65, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(lib.GetCardValue(noCard), 0) << noCard;
        EXPECT_EQ(lib.GetCardSuit(noCard), 0) << noCard;
    }
}

TEST_F(Cards, TheThirtyTwoCardDeckHoldsAceAndSevenToKingOfEachSuit)
{
    std::set<std::pair<int32_t, int32_t>> faces;
    for (const int32_t first : {1, 14, 27, 40}) {
        // Offset 0 is the ace and 6 to 12 are seven to king. The set drops duplicates, so 32
        // entries prove that all 4 * 8 faces differ.
        for (const int32_t offset : {0, 6, 7, 8, 9, 10, 11, 12}) {
            const int32_t value = lib.GetCardValue(first + offset);
            EXPECT_TRUE(value == 1 || (value >= 7 && value <= 13)) << first + offset;
            faces.insert({value, lib.GetCardSuit(first + offset)});
        }
    }
    EXPECT_EQ(faces.size(), 32u);
}

TEST_F(Cards, InitializeDeckKnowsOnlyLiveWindows)
{
    int32_t gone = 0;
    {
        // The inner scope destroys this window, so its id is left over from a window that once
        // existed. Such an id must be refused just like 0.
        QMainWindow closed;
        closed.show();
        gone = int32_t(closed.winId());
    }
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.show();
    EXPECT_NE(lib.InitializeDeck(int32_t(window.winId())), 0);
    EXPECT_EQ(lib.InitializeDeck(gone), 0);
    EXPECT_EQ(lib.InitializeDeck(0), 0);
}

// A shown main window with a menu bar over its board, as the program has.
class Deal : public Cards {
protected:
    void SetUp() override
    {
        Cards::SetUp();
        // The menu bar pushes the central widget down inside the window, so a card placed in
        // window coordinates would show up as misplaced on the board.
        window.menuBar()->addAction(QStringLiteral("About"));
        // The window takes ownership of the board when it becomes the central widget.
        board = new QWidget;
        window.setCentralWidget(board);
        window.resize(800, 600);
        window.show();
        handle = int32_t(window.winId());
    }

    QList<QLabel *> cards() const
    {
        return window.findChildren<QLabel *>(QStringLiteral("qcard32Card"));
    }
    // Positions are relative to the card's parent and must match exactly. The result is null when
    // no card has its top left corner there.
    QLabel *cardAt(int x, int y) const
    {
        for (QLabel *card : cards()) {
            if (card->pos() == QPoint(x, y))
                return card;
        }
        return nullptr;
    }

    QMainWindow window;
    QWidget *board = nullptr;
    int32_t handle = 0;
};

TEST_F(Deal, DrawsACardOnTheBoardAboveWhatItCoversAndLetsClicksThrough)
{
    auto *frame = new QWidget(board);
    // The frame reaches 5 pixels beyond the card on each side: the card covers 71 by 96 from (100,
    // 25), the frame 81 by 106 from (95, 20).
    frame->setGeometry(95, 20, 81, 106);
    frame->show();
    EXPECT_EQ(lib.DealCard(handle, 12, 100, 25), 0);

    ASSERT_EQ(cards().size(), 1);
    QLabel *card = cards().first();
    EXPECT_EQ(card->parentWidget(), board);
    EXPECT_EQ(card->geometry(), QRect(100, 25, 71, 96));
    EXPECT_EQ(card->property("card").toInt(), 12);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->focusPolicy(), Qt::NoFocus);
    // childAt passes over widgets that are transparent to the mouse, so it finds the frame
    // although the card lies above it.
    EXPECT_EQ(board->childAt(130, 70), frame) << "a click on the card reaches the board";

    // A sibling made after the card is raised over it; the next deal there lifts the card again.
    auto *label = new QLabel(QStringLiteral("House"), board);
    label->setGeometry(100, 25, 60, 20);
    label->show();
    lib.DealCard(handle, 40, 100, 25);
    // Qt keeps sibling widgets in stacking order in children(), lowest first, so a higher index
    // means further up.
    EXPECT_GT(board->children().indexOf(card), board->children().indexOf(label));
    EXPECT_GT(board->children().indexOf(card), board->children().indexOf(frame));
}

TEST_F(Deal, ASecondCardAtAPlaceReplacesTheFirst)
{
    lib.DealCard(handle, 12, 9, 25);
    QLabel *first = cardAt(9, 25);
    ASSERT_NE(first, nullptr);
    // The cache key changes with the picture, so it tells whether the reused label really got a
    // new face.
    const qint64 queenOfClubs = first->pixmap().cacheKey();

    lib.DealCard(handle, 40, 9, 25);
    ASSERT_EQ(cards().size(), 1);
    EXPECT_EQ(cardAt(9, 25), first);
    EXPECT_EQ(first->property("card").toInt(), 40);
    EXPECT_NE(first->pixmap().cacheKey(), queenOfClubs);

    lib.DealCard(handle, 12, 88, 25);
    EXPECT_EQ(cards().size(), 2);
}

TEST_F(Deal, ThousandsOfDealsKeepOneCardPerPlace)
{
    const int childrenBefore = board->children().size();
    for (int round = 0; round < 1000; ++round) {
        // Ten places to a row, 79 apart, with rows 135 apart; place 31 is at (88, 430). The modulo
        // keeps the card within 1 to 52. Place 1 ends on (999 + 1) % 52 + 1 = 13.
        for (int place = 0; place < 32; ++place)
            lib.DealCard(handle, (round + place) % 52 + 1, 9 + place % 10 * 79,
                         25 + place / 10 * 135);
    }
    EXPECT_EQ(cards().size(), 32);
    // Counting the board's children as well would reveal leftover widgets that are not named as
    // cards.
    EXPECT_EQ(board->children().size(), childrenBefore + 32);
    EXPECT_EQ(cardAt(9 + 79, 25)->property("card").toInt(), (999 + 1) % 52 + 1);
}

TEST_F(Deal, NoCardNoWindowOrNoClientAreaDrawsNothing)
{
    QMainWindow bare;
    bare.show();
    int32_t gone = 0;
    {
        QMainWindow closed;
        closed.show();
        gone = int32_t(closed.winId());
    }
    struct Case {
        int32_t hwnd, card;
    };
    // Three bad cards on a good window, then a good card on a destroyed window, on no window and
    // on a main window without a central widget. A successful deal returns 0 too, so only counting
    // the cards shows that nothing was drawn.
    const Case cases[] = {{handle, 0}, {handle, 53}, {handle, -1},
                          {gone, 12},  {0, 12},      {int32_t(bare.winId()), 12}};
    for (const Case &c : cases)
        EXPECT_EQ(lib.DealCard(c.hwnd, c.card, 9, 25), 0);
    EXPECT_TRUE(cards().isEmpty());
    EXPECT_TRUE(bare.findChildren<QLabel *>(QStringLiteral("qcard32Card")).isEmpty());
}

TEST_F(Deal, AWindowOfAnotherKindIsItsOwnClientArea)
{
    QWidget plain;
    plain.resize(200, 200);
    plain.show();
    // A plain widget has no central widget to look for, so the card becomes a child of the window
    // itself.
    lib.DealCard(int32_t(plain.winId()), 27, 5, 5);
    const auto drawn = plain.findChildren<QLabel *>(QStringLiteral("qcard32Card"));
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn.first()->parentWidget(), &plain);
}

TEST_F(Deal, EachFaceIsRenderedOnceAndKeptOverAReset)
{
    lib.DealCard(handle, 27, 9, 25);
    lib.DealCard(handle, 27, 88, 25);
    const QPixmap face = cardAt(9, 25)->pixmap();
    // Copies of a pixmap share their cache key, so equal keys mean that both labels show one
    // rendered face.
    EXPECT_EQ(cardAt(88, 25)->pixmap().cacheKey(), face.cacheKey());

    EXPECT_EQ(lib.SetDefaultValues(), 0);
    EXPECT_EQ(cards().size(), 2) << "a reset keeps the cards drawn";
    lib.DealCard(handle, 27, 167, 25);
    EXPECT_EQ(cardAt(167, 25)->pixmap().cacheKey(), face.cacheKey())
        << "the ratio did not change, so the face stays cached";

    EXPECT_EQ(face.deviceIndependentSize(), QSizeF(71, 96));
    // The pixmap holds 71 by 96 logical pixels times the device pixel ratio, so faces stay sharp
    // on dense screens.
    EXPECT_EQ(face.size(), QSize(71, 96) * face.devicePixelRatio());
}

// The ace's centre pip shows its suit's colour on white, inside transparent rounded corners.
TEST_F(Deal, FacesAreWhiteCardsInTheirSuitsColour)
{
    lib.DealCard(handle, 27, 9, 25);  // ace of hearts
    lib.DealCard(handle, 40, 88, 25); // ace of spades
    const QImage hearts = cardAt(9, 25)->pixmap().toImage();
    const QImage spades = cardAt(88, 25)->pixmap().toImage();
    const qreal ratio = hearts.devicePixelRatio();
    // Image pixels are device pixels, so points given in card units are scaled by the ratio first.
    // (35.5, 48) is the middle of the 71 by 96 card.
    const QPoint centre = (QPointF(35.5, 48) * ratio).toPoint();
    const QPoint inside = (QPointF(30, 4) * ratio).toPoint();

    EXPECT_EQ(qAlpha(hearts.pixel(0, 0)), 0);
    EXPECT_EQ(QColor(hearts.pixel(inside)), QColor(Qt::white));
    const QColor red = hearts.pixelColor(centre);
    EXPECT_GT(red.red(), 120);
    EXPECT_LT(red.green(), 60);
    const QColor black = spades.pixelColor(centre);
    EXPECT_LT(black.red() + black.green() + black.blue(), 120);
}

} // namespace

int main(int argc, char *argv[])
{
    // Widgets can't be created without an application object, so it must exist before the tests
    // run.
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
