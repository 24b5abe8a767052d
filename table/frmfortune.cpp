/*
 * Builds the fortune board in code: the constructor sets title, icon and font, then createControls
 * lays out the controls at fixed pixel places and ties their signals to the window's handlers.
 * Creation order counts, because a later sibling lies on top of an earlier one. The board widget
 * owns the controls placed on it and the window owns the board, so the member pointers only refer
 * to them and must not be deleted. The timer is started last and drives the lightning once events
 * are processed.
 */
#include "table/frmfortune.h"

#include "book/houses.h"
#include "platform/lineprinter.h"
#include "table/cardframe.h"
#include "table/houselabel.h"
#include "table/picture.h"
#include "table/textbox.h"

#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

const QString ThunderWaveFile = u"H:\\sound\\files\\wave\\thunder.wav"_s;

const QString Instructions = u"Enter your name, make a wish, deal the cards \r\n"
                             u"and then click two or three times on the name \r\n"
                             u"of the House (i.e. Compass, Wishes, etc.) to \r\n"
                             u"get your house fortune. To get a print-out of \r\n"
                             u"your entire fortune, click Print.\r\n"_s;

namespace {

struct LabelPlace {
    int left, top, width;
    QColor colour;
};

// House labels by house index: place in pixels (all 20 high) and back colour.
const std::array<LabelPlace, 32> HouseLabelPlaces = {{
    {7, 126, 74, {0, 192, 0}},       {86, 126, 74, {255, 255, 0}},
    {165, 126, 75, {255, 255, 192}}, {244, 126, 74, {0, 192, 192}},
    {323, 126, 75, {192, 0, 192}},   {402, 126, 75, {0, 192, 0}},
    {481, 126, 75, {255, 0, 0}},     {560, 126, 75, {0, 255, 255}},
    {639, 126, 75, {192, 192, 0}},   {718, 126, 74, {0, 255, 0}},
    {6, 261, 75, {192, 255, 255}},   {86, 261, 74, {0, 255, 255}},
    {165, 261, 75, {192, 255, 192}}, {244, 261, 75, {255, 255, 128}},
    {323, 261, 75, {0, 192, 192}},   {402, 261, 75, {192, 192, 0}},
    {481, 261, 75, {128, 255, 255}}, {560, 261, 74, {0, 192, 0}},
    {639, 261, 75, {255, 0, 255}},   {718, 261, 74, {128, 255, 255}},
    {6, 395, 74, {255, 255, 0}},     {86, 395, 74, {255, 0, 0}},
    {165, 395, 72, {0, 255, 255}},   {244, 395, 73, {0, 192, 0}},
    {320, 395, 82, {255, 255, 128}}, {404, 395, 75, {0, 192, 192}},
    {480, 395, 76, {255, 255, 0}},   {560, 395, 74, {192, 255, 192}},
    {639, 395, 75, {255, 0, 0}},     {718, 395, 74, {192, 255, 255}},
    {323, 530, 74, {255, 255, 192}}, {402, 530, 74, {128, 255, 128}},
}};
constexpr int HouseLabelHeight = 20;

constexpr QSize FrameSize(75, 102);
// These tops and the 79-pixel column step go together with DealRows in the deal, whose x values
// are 2 more and whose y values are 3 or 4 more than the frames'. Moving one without the other
// takes the cards out of their frames.
constexpr std::array<int, 4> FrameRowTops = {22, 157, 291, 426};

// The frame of house h: rows of 10, 10, 10 and 2, the last two in columns 4 and 5.
QRect framePlace(int h)
{
    // House 23 gives row 2 and column 3, so x = 7 + 79 * 3 = 244 and y = 291. House 31 gives row 3
    // and column 4 + 1 = 5, so x = 402 and y = 426. An h of 40 or more would read past the four
    // row tops.
    const int row = h / 10;
    const int column = row < 3 ? h % 10 : 4 + h % 10;
    return QRect(QPoint(7 + 79 * column, FrameRowTops[size_t(row)]), FrameSize);
}

// The four crystal pictures share this one place, so showing and hiding them changes the picture
// without moving it.
constexpr QRect CrystalPlace(539, 446, 64, 89);
const QColor BoardGreen(0, 128, 0);
const QColor ButtonGrey(192, 192, 192);

// A bold sans face in place of the "System" font, which this platform lacks.
QFont boldSans(qreal points)
{
    QFont font(u"Liberation Sans"_s);
    // If the named family is not installed, the hint steers Qt to another sans face.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

frmFortune::frmFortune(QWidget *parent)
    : QMainWindow(parent), Printer(std::make_unique<LinePrinter>())
{
    setWindowTitle(u"Ambrosette"_s);
    setWindowIcon(QIcon(u":/assets/ambrosette.svg"_s));
    setFont(boldSans(9.75));
    createControls();
}

// Defaulted here because the header only declares LinePrinter, and the unique_ptr needs the
// complete type to delete it.
frmFortune::~frmFortune() = default;

void frmFortune::createControls()
{
    auto *board = new QWidget(this);
    board->setObjectName(u"board"_s);
    // Without auto-fill the widget would not paint its palette's Window colour, and the green
    // would not show.
    board->setAutoFillBackground(true);
    QPalette green = board->palette();
    green.setColor(QPalette::Window, BoardGreen);
    board->setPalette(green);
    setCentralWidget(board);

    mnuAbout = menuBar()->addAction(tr("&About"));
    connect(mnuAbout, &QAction::triggered, this, &frmFortune::mnuAbout_Click);

    // shpHouse[2] stays null, as house 2 has its frame in Shape1[2]; code that walks shpHouse must
    // skip that entry.
    for (int h = 0; h < book::HouseCount; ++h) {
        auto *frame = new CardFrame(board);
        frame->setGeometry(framePlace(h));
        (h == 2 ? Shape1[2] : shpHouse[size_t(h)]) = frame;
    }
    for (int h = 0; h < book::HouseCount; ++h) {
        const LabelPlace &place = HouseLabelPlaces[size_t(h)];
        auto *label = new HouseLabel(book::HouseNames[size_t(h)], place.colour, board);
        label->setGeometry(place.left, place.top, place.width, HouseLabelHeight);
        // h is captured by value, since the click comes long after the loop has ended. It becomes
        // the Index for which the handler names the cards of all 32 positions.
        connect(label, &HouseLabel::clicked, this, [this, h] { lblHouse_Click(int16_t(h)); });
        lblHouse[size_t(h)] = label;
    }

    lblHouses = new QLabel(tr("Houses"), board);
    lblHouses->setGeometry(365, 2, 60, 20);
    lblHouses->setFont(boldSans(12));

    Text1 = new TextBox(board);
    Text1->setGeometry(8, 426, 304, 142);
    Text1->setText(Instructions);

    // The picture the animation makes visible must be the one seen: Image1 lies under the three,
    // and the calm imgCrystal(2) under the bolts, since the first step shows the large bolt while
    // the calm ball of the start is still visible.
    Image1 = new Picture(u":/assets/crystal-calm.svg"_s, board);
    Image1->setGeometry(CrystalPlace);
    // The order is that of CrystalIndex, which Timer1_Timer steps through 0, 1, 2 and round again.
    // It starts at 0 although picture 2 is the visible one, so the first step hides a picture that
    // is already hidden and shows 1.
    const std::array<QString, 3> crystalFiles = {u":/assets/crystal-small-bolt.svg"_s,
                                                 u":/assets/crystal-large-bolt.svg"_s,
                                                 u":/assets/crystal-calm.svg"_s};
    for (size_t n = 0; n < imgCrystal.size(); ++n) {
        imgCrystal[n] = new Picture(crystalFiles[n], board);
        imgCrystal[n]->setGeometry(CrystalPlace);
        imgCrystal[n]->setVisible(n == 2);
    }
    // From bottom to top the order is now Image1, 2, 0, 1.
    imgCrystal[2]->stackUnder(imgCrystal[0]);

    const auto makeButton = [board](const QString &caption, const QRect &place) {
        auto *button = new QPushButton(caption, board);
        button->setGeometry(place);
        button->setAutoDefault(false);
        return button;
    };
    cmdEnterName = makeButton(tr("&Enter Name"), QRect(635, 461, 81, 42));
    cmdDeal = makeButton(tr("&Deal Cards"), QRect(716, 461, 81, 42));
    cmdExit = makeButton(tr("E&xit"), QRect(635, 503, 81, 42));
    cmdPrint = makeButton(tr("&Print"), QRect(716, 503, 81, 42));
    QPalette grey = cmdDeal->palette();
    grey.setColor(QPalette::Button, ButtonGrey);
    cmdDeal->setPalette(grey);
    connect(cmdEnterName, &QPushButton::clicked, this, &frmFortune::cmdEnterName_Click);
    connect(cmdDeal, &QPushButton::clicked, this, &frmFortune::cmdDeal_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmFortune::cmdExit_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmFortune::cmdPrint_Click);

    // Each call links one pair only, so together they form the chain Deal, Exit, text box, Print,
    // Enter Name and must stay in this order.
    setTabOrder(cmdDeal, cmdExit);
    setTabOrder(cmdExit, Text1);
    setTabOrder(Text1, cmdPrint);
    setTabOrder(cmdPrint, cmdEnterName);
    cmdDeal->setFocus();

    Timer1 = new QTimer(this);
    // The timer repeats. The first tick finds Counter empty, which counts as 0, and runs the eight
    // steps; later ticks find 8 and return at once until a deal sets it back to 0.
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &frmFortune::Timer1_Timer);
    Timer1->start();
}

int32_t frmFortune::hWnd()
{
    // winId() creates the native window if there is none yet. Only the low 32 bits are kept, and
    // an id with its top bit set comes out negative with the same bits.
    return int32_t(quint32(winId()));
}

void frmFortune::setPrinter(std::unique_ptr<LinePrinter> printer)
{
    // The window takes ownership and the former printer is destroyed here, so no pointer to it may
    // be used afterwards.
    Printer = std::move(printer);
}
