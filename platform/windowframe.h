#pragma once
// The frame that a window manager puts around a top-level window, learnt before it is shown.

#include <QMargins>
#include <QWindow>

namespace windowframe {

// The margins of the frame, title bar included, that the window manager will give the native
// top-level `window` when it is shown restored, asked of it before the window is mapped. None
// without a window manager, off X11, or when the window manager does not answer in time.
QMargins restoredMargins(WId window);

} // namespace windowframe
