#pragma once
// Shared test help: a loaded board, modal dialogs answered from a test, fixed random draws.

#include "platform/randomnumbers.h"
#include "table/frmfortune.h"

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

class QWidget;

// Failure messages show texts as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// A window that has run its load event, as the program has it when shown.
std::unique_ptr<frmFortune> loadedBoard();

// When the next modal dialog opens, hands it to `answer`, which must close it.
void answerNextDialog(std::function<void(QWidget *dialog)> answer);

// Closes the next message box when it opens and writes its text into `text`.
void readNextMessage(QString *text);

// Runs a program to its end and answers what it wrote to its standard output.
QString outputOf(const QString &program, const QStringList &arguments);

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
