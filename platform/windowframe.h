#pragma once
// The frame that a window manager puts around a top-level window, as it reports it.

class QWidget;

namespace windowframe {

// From now on, whenever the window manager reports a frame for the top-level `window` while it
// is restored (neither maximised nor minimised), asks for the window to be placed so that this
// frame, title bar included, is its screen at the screen's top-left corner. Once per frame
// reported: where the window manager's own policy places the window otherwise, that stands.
// Waits for nothing; does nothing off X11 or without a window manager.
void fillScreenWhenRestored(QWidget *window);

} // namespace windowframe
