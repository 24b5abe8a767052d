/*
 * Paints a dashed outline just inside its own edges and lets mouse events pass through to the
 * widget beneath.
 */
#include "table/cardframe.h"

#include <QPainter>

CardFrame::CardFrame(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CardFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(Qt::black, 1, Qt::DashLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    // The half-pixel inset centres the line on the edge pixels, so none of it is clipped.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
