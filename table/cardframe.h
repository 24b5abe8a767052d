#pragma once
// A card frame on the board: a dashed black rectangle, one pixel wide, with no fill.

#include <QWidget>

class CardFrame : public QWidget {
    Q_OBJECT
public:
    explicit CardFrame(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
