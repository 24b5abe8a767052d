#pragma once
// Letting pending events run inside a handler, and ending the program at once.

// Runs every window event that is waiting, each by its handler, then returns.
void DoEvents();

// Ends the program at once: no further event is handled and nothing is cleaned up.
[[noreturn]] void End(int status = 0);
