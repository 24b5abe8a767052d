#pragma once
// Shared test help: a loaded board, modal dialogs answered from a test, fixed random draws.

#include "platform/randomnumbers.h"
#include "table/frmfortune.h"

#include <functional>
#include <memory>
#include <vector>

class QWidget;

// A window that has run its load event, as the program has it when shown.
std::unique_ptr<frmFortune> loadedBoard();

// When the next modal dialog opens, hands it to `answer`, which must close it.
void answerNextDialog(std::function<void(QWidget *dialog)> answer);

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
