/*
 * Sets up a centred, read-only text edit and keeps the caller's string beside the displayed one,
 * because the document stores line breaks as blocks and could not give CR LF back.
 */
#include "table/textbox.h"

#include <QTextDocument>
#include <QTextOption>

TextBox::TextBox(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    // Must follow setReadOnly, which chooses interaction flags of its own.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setAcceptRichText(false);
    // Block alignment is lost on setPlainText; the document's default option is not.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    document()->setDefaultTextOption(option);
}

void TextBox::setText(const QString &text)
{
    m_text = text;
    QString shown = text;
    // Folded only in the displayed copy, so a CR LF makes one break.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(shown);
}
