/*
 * Shows a caption on a coloured background and turns mouse events into a clicked signal, with
 * m_pressed carrying the press over to the release.
 */
#include "table/houselabel.h"

#include <QMouseEvent>

HouseLabel::HouseLabel(const QString &caption, const QColor &background, QWidget *parent)
    : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setCursor(Qt::PointingHandCursor);
}

void HouseLabel::mousePressEvent(QMouseEvent *event)
{
    // A press of another button clears the flag, so the next release can't count as a click.
    m_pressed = event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button over the label.
void HouseLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the signal goes out, so one press gives at most one click, and a release
    // outside the label cancels it.
    m_pressed = false;
    if (click)
        emit clicked();
}
