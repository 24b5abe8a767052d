// The crystal ball's lightning: eight picture changes, letting pending events run after each.

#include "table/frmfortune.h"

#include "platform/events.h"

#include "table/picture.h"

void frmFortune::Timer1_Timer()
{
    // Counter is shared with nested runs: together they make the eight steps.
    while (Counter.toInt() != 8) {
        imgCrystal[size_t(CrystalIndex)]->hide();
        CrystalIndex = int16_t(CrystalIndex + 1);
        if (CrystalIndex == 3)
            CrystalIndex = 0;
        imgCrystal[size_t(CrystalIndex)]->show();
        Counter = Counter.toInt() + 1;
        DoEvents();
    }
}
