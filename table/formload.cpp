// Start-up: the load event, the filling of the fortune book, and Exit.

#include "table/frmfortune.h"

#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/windowframe.h"
#include "table/global.h"

#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

using namespace Qt::StringLiterals;

void frmFortune::Form_Load()
{
    // The load event runs without interruption: no tick, not even while its message box is open.
    const QSignalBlocker noTicks(Timer1);
    GLOBAL::PlayWaveFile(ThunderWaveFile);

    InitResult = GLOBAL::InitializeDeck(hWnd());
    if (InitResult == 0) {
        MsgBox(u"Unable to Initialize QCard32.DLL"_s, vbOKOnly);
        // A start that failed is no success: the status says so.
        End(1);
    }

    // Qt widgets always work in pixels from the client area's top-left corner, so the window's
    // coordinate system needs no switching. Its normal rectangle becomes the whole screen, frame
    // and title bar included: the inside takes the screen's size and the frame goes to 0, 0. A
    // window manager tells its frame only once it has framed the window, so from then on the
    // restored window is fitted to the frame it reports.
    if (const QScreen *display = screen()) {
        resize(display->size());
        move(0, 0);
    }
    windowframe::fillScreenWhenRestored(this);

#include "book/fortunes-0001-0350.inc"
    frmFortune_Load2();
}

void frmFortune::frmFortune_Load2()
{
#include "book/fortunes-0351-0704.inc"
    frmFortune_Load3();
}

void frmFortune::frmFortune_Load3()
{
#include "book/fortunes-0705-1024.inc"
}

void frmFortune::cmdExit_Click()
{
    End();
}

void frmFortune::closeEvent(QCloseEvent *)
{
    End();
}
