#pragma once
// Shared test help: a loaded board, modal dialogs answered from a test, fixed random draws.

#include "platform/randomnumbers.h"
#include "table/frmfortune.h"

#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

class QProcess;
class QWidget;

// Failure messages show texts as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// A window that has run its load event, as the program has it when shown.
std::unique_ptr<frmFortune> loadedBoard();

// While it lives, answers the next modal dialog that opens: keeps a message box's text, hands the
// dialog to `answer`, and closes it if `answer` left it open.
class DialogAnswer {
public:
    using Answer = std::function<void(QWidget *dialog)>;
    explicit DialogAnswer(Answer answer = {});

    bool answered() const { return m_answered; }
    QString messageText() const { return m_messageText; }

private:
    QTimer m_poll;
    Answer m_answer;
    bool m_answered = false;
    QString m_messageText;
};

// What the board should say of a card (the library's number) lying in a house, worked out from
// the book's block order: the reading's opening words and the number of its fortune text.
struct ExpectedReading {
    QString opening; // "You have the ... of ... in the House of ... "
    int16_t fortuneNumber;
};
ExpectedReading expectedReading(int32_t card, int16_t house);

// Runs a program to its end and answers what it wrote to its standard output.
QString outputOf(const QString &program, const QStringList &arguments);

// The inside of an X window, in screen coordinates (xwininfo).
QRect insideOf(const QString &window);

// Starts the real program, its errors passed on to the test's.
void startProgram(QProcess &program);

// The real program's window once it is shown; empty when none shows within ten seconds.
QString programWindow();

// Failure messages show rectangles as numbers.
inline void PrintTo(const QRect &r, std::ostream *out)
{
    *out << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height();
}

// Draws taken from a list, over and over; restores the built-in generator when destroyed.
class FixedDraws : public rnd::Generator {
public:
    explicit FixedDraws(std::vector<float> draws);
    ~FixedDraws() override;
    // Each seeding starts the list again, as a seed decides a real generator's draws.
    void seed(float) override
    {
        ++seeds;
        m_next = 0;
    }
    float next() override;

    int seeds = 0;
    size_t taken = 0;

private:
    std::vector<float> m_draws;
    size_t m_next = 0;
};
