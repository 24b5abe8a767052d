/*
 * Wraps modal Qt boxes as plain calls that return once the user closes the box, with the active
 * window as parent.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QString titleOr(const QString &title)
{
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

QMessageBox::Icon iconOf(int style)
{
    // The mask keeps the icon bits alone: vbExclamation, 48, is 0x30 and passes whole, while
    // vbOKOnly leaves 0 and so no icon.
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

void MsgBox(const QString &prompt, int style, const QString &title)
{
    QMessageBox box(iconOf(style), titleOr(title), prompt, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

QString InputBox(const QString &prompt, const QString &title)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(titleOr(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    // Cancel and an empty entry both answer an empty string.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}
