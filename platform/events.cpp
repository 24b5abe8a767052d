/*
 * Runs pending events, or flushes stdio and exits without running destructors.
 */
#include "platform/events.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

void DoEvents()
{
    QCoreApplication::processEvents();
}

void End(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}
