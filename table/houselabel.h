#pragma once
// A house's label on the board: its name centred on one line in a thin border, clickable.

#include <QLabel>

class HouseLabel : public QLabel {
    Q_OBJECT
public:
    HouseLabel(const QString &caption, const QColor &background, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
