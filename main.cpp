/*
 * Loads the board before showing it maximized, then runs the event loop until the program quits.
 */
#include "table/frmfortune.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrosette"));
    QApplication::setDesktopFileName(QStringLiteral("ambrosette"));

    frmFortune window;
    window.Form_Load();
    window.showMaximized();
    return app.exec();
}
