#pragma once
// A vector picture stretched to fill the control, drawn once into a pixmap and then only copied,
// so showing and hiding it (the lightning's eight steps) costs no rendering.

#include <QPixmap>
#include <QWidget>

class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString &svgFile, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_file;
    QPixmap m_drawn;
};
