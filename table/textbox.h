#pragma once
// The board's text box: multi-line, every line centred and wrapped at word boundaries, read-only
// but focusable and selectable, without scroll bars. It keeps its text exactly as it was set.

#include <QTextEdit>

class TextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    // The text as set, line breaks (CR LF) included.
    QString text() const { return m_text; }
    void setText(const QString &text);

private:
    QString m_text;
};
