/*
 * Draws a card face in logical units on a 71 by 96 rectangle and keeps rendered copies.
 * paintCardFace() splits the number into value and suit, paints the border and both corner
 * indexes, then picks a large pip, a pip layout or a court panel for the middle. The suit symbols
 * are built once as magnified outlines and scaled to each use. CardFaceCache sits on top: it
 * renders a face when first asked for and drops them all when the pixel ratio changes.
 */
#include "cardface.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <array>
#include <initializer_list>
#include <vector>

namespace {

// The values match what cardSuit() answers, and drawPip() uses suit - 1 as an index, so its shapes
// must stay in this order.
enum Suit { Clubs = 1, Diamonds, Hearts, Spades };

constexpr QRgb CardRed = 0xffb0101c;
constexpr QRgb CardBlack = 0xff1c1c1c;
constexpr QRgb BorderGrey = 0xff4a4a4a;
constexpr QRgb Gold = 0xffd4a017;
constexpr QRgb PanelCream = 0xfffbf6e6;

constexpr qreal CentreX = CardSize.width() / 2.0;
constexpr qreal CentreY = CardSize.height() / 2.0;

QColor suitColour(int suit)
{
    return QColor::fromRgba(suit == Hearts || suit == Diamonds ? CardRed : CardBlack);
}

// The flared stem under a spade or club, in the unit box.
QPainterPath stemShape(qreal top)
{
    // Callers choose a top that lies inside the symbol's body, so that joining the two leaves no
    // gap.
    QPainterPath stem;
    stem.moveTo(0.46, top);
    stem.quadTo(0.46, 0.9, 0.25, 0.98);
    stem.lineTo(0.75, 0.98);
    stem.quadTo(0.54, 0.9, 0.54, top);
    stem.closeSubpath();
    return stem;
}

// Joining paths flattens their curves to a fixed tolerance, so the unit-box parts are joined
// magnified and drawn scaled back down.
constexpr qreal ShapeScale = 100;

// A single part goes through here as well, so that each suit comes out at the same scale and
// drawPip() can treat them alike.
QPainterPath joined(std::initializer_list<QPainterPath> parts)
{
    const QTransform magnify = QTransform::fromScale(ShapeScale, ShapeScale);
    QPainterPath outline;
    for (const QPainterPath &part : parts)
        outline = outline.united(magnify.map(part));
    return outline;
}

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Each suit symbol fills the unit box, centred on x = 0.5, and comes out magnified.
QPainterPath suitShape(int suit)
{
    QPainterPath path;
    switch (suit) {
    case Hearts:
        path.moveTo(0.5, 0.97);
        path.cubicTo(0.38, 0.8, 0.02, 0.6, 0.02, 0.31);
        // A negative sweep runs clockwise, so each arc goes from its left end over the top to its
        // right end; the first begins at (0.02, 0.31), where the curve before it stopped.
        path.arcTo(QRectF(0.02, 0.07, 0.48, 0.48), 180, -180);
        path.arcTo(QRectF(0.5, 0.07, 0.48, 0.48), 180, -180);
        path.cubicTo(0.98, 0.6, 0.62, 0.8, 0.5, 0.97);
        path.closeSubpath();
        return joined({path});
    case Diamonds:
        path.moveTo(0.5, 0.02);
        path.quadTo(0.64, 0.3, 0.86, 0.5);
        path.quadTo(0.64, 0.7, 0.5, 0.98);
        path.quadTo(0.36, 0.7, 0.14, 0.5);
        path.quadTo(0.36, 0.3, 0.5, 0.02);
        path.closeSubpath();
        return joined({path});
    case Spades:
        path.moveTo(0.5, 0.02);
        path.cubicTo(0.62, 0.2, 0.96, 0.32, 0.96, 0.55);
        // Here the clockwise sweep starts at the right end and passes underneath, so the two lobes
        // meet at (0.5, 0.55), where the stem covers the join.
        path.arcTo(QRectF(0.5, 0.32, 0.46, 0.46), 0, -180);
        path.arcTo(QRectF(0.04, 0.32, 0.46, 0.46), 0, -180);
        path.cubicTo(0.04, 0.32, 0.38, 0.2, 0.5, 0.02);
        path.closeSubpath();
        return joined({path, stemShape(0.45)});
    default:
        // The small middle circle fills the hole between the three leaves: its centre is 0.24 from
        // the top leaf's centre, just beyond that leaf's radius of 0.22.
        return joined({circle({0.5, 0.26}, 0.22), circle({0.26, 0.56}, 0.22),
                       circle({0.74, 0.56}, 0.22), circle({0.5, 0.5}, 0.12), stemShape(0.55)});
    }
}

// A suit symbol of the given height centred on `centre`, upside down for the card's lower half.
void drawPip(QPainter &painter, int suit, QPointF centre, qreal height, bool upsideDown = false)
{
    // Built on the first call and then reused, since joining paths is far more work than filling
    // one.
    static const std::array<QPainterPath, 4> shapes = {suitShape(Clubs), suitShape(Diamonds),
                                                       suitShape(Hearts), suitShape(Spades)};
    painter.save();
    painter.translate(centre);
    if (upsideDown)
        painter.rotate(180);
    // The transforms reach the shape in reverse order: its middle (50, 50) moves to the origin, it
    // shrinks by height / 100, turns if needed, and lands on the centre. Turning before the last
    // move would swing it off its place.
    painter.scale(height / ShapeScale, height / ShapeScale);
    painter.translate(-ShapeScale / 2, -ShapeScale / 2);
    painter.fillPath(shapes[size_t(suit - 1)], suitColour(suit));
    painter.restore();
}

QString rankText(int value)
{
    switch (value) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(value);
    }
}

// Rank over a small pip in the top-left corner; drawn again turned for the bottom-right one.
void drawIndex(QPainter &painter, int value, int suit)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(12);
    // Ten is the one rank with two characters, so they are drawn closer together to suit the
    // narrow box.
    if (value == 10)
        font.setLetterSpacing(QFont::AbsoluteSpacing, -1.5);
    painter.setFont(font);
    painter.setPen(suitColour(suit));
    painter.drawText(QRectF(1, 2, 15, 15), Qt::AlignCenter, rankText(value));
    drawPip(painter, suit, {8.5, 22}, 8);
}

// The standard pip places of 2..10, as (column, row): columns 0..2 left to right, rows in
// twelfths of the pip area from 0 at the top to 12 at the bottom.
struct PipPlace {
    int column, row;
};
// Indexed by card value; the empty entries 0 and 1 keep the index direct, and the ace is drawn
// apart from this table.
const std::array<std::vector<PipPlace>, 11> PipLayouts = {{
    {},
    {},
    {{1, 0}, {1, 12}},
    {{1, 0}, {1, 6}, {1, 12}},
    {{0, 0}, {2, 0}, {0, 12}, {2, 12}},
    {{0, 0}, {2, 0}, {1, 6}, {0, 12}, {2, 12}},
    {{0, 0}, {2, 0}, {0, 6}, {2, 6}, {0, 12}, {2, 12}},
    {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}, {0, 12}, {2, 12}},
    {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}, {1, 9}, {0, 12}, {2, 12}},
    {{0, 0}, {2, 0}, {0, 4}, {2, 4}, {1, 6}, {0, 8}, {2, 8}, {0, 12}, {2, 12}},
    {{0, 0}, {2, 0}, {1, 2}, {0, 4}, {2, 4}, {0, 8}, {2, 8}, {1, 10}, {0, 12}, {2, 12}},
}};

void drawPips(QPainter &painter, int value, int suit)
{
    constexpr std::array<qreal, 3> columns = {22.5, CentreX, 48.5};
    constexpr qreal top = 16, bottom = 80;
    for (const PipPlace &pip : PipLayouts[size_t(value)]) {
        // Row 3 gives 16 + 3 * 64 / 12 = 32, and row 6 gives 48, the card's middle. Pips on that
        // middle row stay upright; only those below it are turned.
        const QPointF centre(columns[size_t(pip.column)], top + pip.row * (bottom - top) / 12);
        drawPip(painter, suit, centre, 11, pip.row > 6);
    }
}

// King: a crown with a gold band and gold-tipped points.
void drawCrown(QPainter &painter, const QColor &colour)
{
    // The emblems are drawn around their own origin with y growing downwards, so -11 is the tip of
    // the middle point.
    const QPolygonF points = {{-10, 4}, {-12, -8}, {-6, -1}, {0, -11}, {6, -1}, {12, -8}, {10, 4}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(points);
    painter.setBrush(QColor::fromRgba(Gold));
    for (const QPointF tip : {QPointF(-12, -8), QPointF(0, -11), QPointF(12, -8)})
        painter.drawEllipse(tip, 2, 2);
    painter.setPen(QPen(colour, 0.8));
    painter.drawRect(QRectF(-10, 4, 20, 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const qreal x : {-6.0, 0.0, 6.0})
        painter.drawEllipse(QPointF(x, 7), 1.5, 1.5);
}

// Queen: a five-petalled flower with a gold heart on a leafy stem.
void drawFlower(QPainter &painter, const QColor &colour)
{
    painter.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(0, -3), QPointF(0, 12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The sign of side mirrors one leaf outline to the left and right of the stem.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath leaf;
        leaf.moveTo(0, 9);
        leaf.quadTo(side * 3, 3, side * 8, 4);
        leaf.quadTo(side * 5, 9, 0, 9);
        painter.drawPath(leaf);
    }
    // Five steps of 72 degrees close the circle around (0, -5). Each petal restores the painter,
    // so the turns do not add up, and the gold heart drawn afterwards covers their inner ends.
    for (int petal = 0; petal < 5; ++petal) {
        painter.save();
        painter.translate(0, -5);
        painter.rotate(petal * 72);
        painter.drawEllipse(QRectF(-3.2, -9.5, 6.4, 8));
        painter.restore();
    }
    painter.setBrush(QColor::fromRgba(Gold));
    painter.drawEllipse(QPointF(0, -5), 2.6, 2.6);
}

// Jack: an upright sword with a gold guard and pommel.
void drawSword(QPainter &painter, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF{{0, -13}, {2.8, -8.5}, {2.8, 3}, {-2.8, 3}, {-2.8, -8.5}});
    painter.drawRect(QRectF(-1.5, 5, 3, 5));
    painter.setBrush(QColor::fromRgba(Gold));
    // The guard spans y 2.5 to 5.5, so it hides the blade's end at 3 and the grip's start at 5; it
    // must be drawn after both.
    painter.drawRoundedRect(QRectF(-9, 2.5, 18, 3), 1.5, 1.5);
    painter.drawEllipse(QPointF(-9, 4), 2, 2);
    painter.drawEllipse(QPointF(9, 4), 2, 2);
    painter.drawEllipse(QPointF(0, 11.5), 2.2, 2.2);
    painter.setPen(QPen(QColor::fromRgba(Gold), 0.8));
    painter.drawLine(QPointF(0, -9.5), QPointF(0, 1));
}

// Jack, Queen and King: the emblem in each half of a framed panel, as on a two-headed court card.
void drawCourt(QPainter &painter, int value, int suit)
{
    // Centred on the card's centre (16.5 + 19 = 35.5 and 8.5 + 39.5 = 48), so a half turn maps one
    // half of the panel onto the other.
    const QRectF panel(16.5, 8.5, 38, 79);
    const QColor colour = suitColour(suit);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(QColor::fromRgba(PanelCream));
    painter.drawRect(panel);
    painter.setPen(QPen(QColor::fromRgba(Gold), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(panel.adjusted(2, 2, -2, -2));
    painter.drawLine(QPointF(panel.left() + 2, CentreY), QPointF(panel.right() - 2, CentreY));

    for (const bool upsideDown : {false, true}) {
        painter.save();
        painter.translate(CentreX, CentreY);
        if (upsideDown)
            painter.rotate(180);
        // The shift follows the turn, so the same 19 units go up for the first emblem, to y = 29,
        // and down for the second, to y = 67.
        painter.translate(0, -19);
        painter.scale(1.2, 1.2);
        switch (value) {
        case 11:
            drawSword(painter, colour);
            break;
        case 12:
            drawFlower(painter, colour);
            break;
        default:
            drawCrown(painter, colour);
        }
        painter.restore();
    }
}

} // namespace

void paintCardFace(QPainter &painter, int card)
{
    if (!isCard(card))
        return;
    const int value = cardValue(card);
    const int suit = cardSuit(card);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(QPen(QColor::fromRgba(BorderGrey), 1));
    painter.setBrush(Qt::white);
    // A pen 1 wide reaches half a unit to each side of its line, so the inset of 0.5 keeps the
    // border inside the card.
    painter.drawRoundedRect(QRectF(QPointF(0.5, 0.5), QSizeF(CardSize) - QSizeF(1, 1)), 5, 5);

    drawIndex(painter, value, suit);
    painter.save();
    // With the origin in the bottom-right corner and a half turn, the index pip at (8.5, 22) lands
    // at (62.5, 74).
    painter.translate(CardSize.width(), CardSize.height());
    painter.rotate(180);
    drawIndex(painter, value, suit);
    painter.restore();

    if (value == 1)
        drawPip(painter, suit, {CentreX, CentreY}, 40);
    else if (value <= 10)
        drawPips(painter, value, suit);
    else
        drawCourt(painter, value, suit);
    painter.restore();
}

QPixmap renderCardFace(int card, qreal devicePixelRatio)
{
    // The size is in device pixels: a ratio of 2 gives 142 by 192. The ratio is set before the
    // painter opens, so painting still uses logical units.
    QPixmap face(CardSize * devicePixelRatio);
    face.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's content is undefined, so it is cleared first; a number that is no card leaves
    // it fully transparent.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    paintCardFace(painter, card);
    return face;
}

QPixmap CardFaceCache::face(int card)
{
    // The lookup inserts a null pixmap for a card not seen before, and that null marks it as still
    // to be rendered.
    QPixmap &face = m_faces[card];
    if (face.isNull())
        face = renderCardFace(card, m_ratio);
    return face;
}

void CardFaceCache::setDevicePixelRatio(qreal ratio)
{
    // An unchanged ratio keeps the rendered faces, so setting it repeatedly costs nothing.
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    m_faces.clear();
}
