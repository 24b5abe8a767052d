#pragma once
// Modal message and input boxes, titled with the application's name unless given a title.

#include <QString>

// Button and icon styles of a message box.
enum MsgBoxStyle { vbOKOnly = 0, vbCritical = 16, vbExclamation = 48, vbInformation = 64 };

// Shows a modal message box with an OK button and the icon the style names.
void MsgBox(const QString &prompt, int style = vbOKOnly, const QString &title = {});

// Shows a modal input box with OK and Cancel; answers the entered text, or "" on Cancel.
QString InputBox(const QString &prompt, const QString &title = {});
