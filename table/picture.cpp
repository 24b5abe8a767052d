/*
 * Renders an SVG file into a pixmap at the widget's full size and copies that pixmap on later
 * paints.
 */
#include "table/picture.h"

#include <QPainter>
#include <QSvgRenderer>

Picture::Picture(const QString &svgFile, QWidget *parent) : QWidget(parent), m_file(svgFile)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Picture::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // Both sizes count device pixels, so a changed ratio also renders anew: 100 by 50 at 1.5 needs
    // 150 by 75.
    if (m_drawn.size() != pixels) {
        m_drawn = QPixmap(pixels);
        m_drawn.fill(Qt::transparent);
        QPainter svgPainter(&m_drawn);
        QSvgRenderer{m_file}.render(&svgPainter, QRectF(QPointF(), QSizeF(pixels)));
        m_drawn.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(0, 0, m_drawn);
}
