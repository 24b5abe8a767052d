#pragma once
// The faces of the 52 cards, drawn with vector paths and rendered into pixmaps.

#include <QHash>
#include <QPixmap>
#include <QSize>

class QPainter;

// Card numbers 1..52 run Ace to King through clubs, diamonds, hearts and spades.
constexpr bool isCard(int card)
{
    return card >= 1 && card <= 52;
}
// 1 Ace .. 13 King; 0 for a number that is no card.
constexpr int cardValue(int card)
{
    return isCard(card) ? (card - 1) % 13 + 1 : 0;
}
// 1 Clubs, 2 Diamonds, 3 Hearts, 4 Spades; 0 for a number that is no card.
constexpr int cardSuit(int card)
{
    return isCard(card) ? (card - 1) / 13 + 1 : 0;
}

inline constexpr QSize CardSize(71, 96);

// Paints the face of card 1..52 into the CardSize rectangle at the painter's origin; any other
// number paints nothing.
void paintCardFace(QPainter &painter, int card);

// The face of card 1..52 in a new transparent-cornered pixmap of CardSize logical pixels.
QPixmap renderCardFace(int card, qreal devicePixelRatio);

// Keeps each face rendered once for the device pixel ratio it was rendered at.
class CardFaceCache {
public:
    explicit CardFaceCache(qreal devicePixelRatio) : m_ratio(devicePixelRatio) {}

    QPixmap face(int card);
    // A new ratio drops the faces rendered at the old one.
    void setDevicePixelRatio(qreal ratio);

private:
    qreal m_ratio;
    QHash<int, QPixmap> m_faces;
};
