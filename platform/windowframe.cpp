#include "platform/windowframe.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

Q_LOGGING_CATEGORY(lcFrame, "ambrosette.windowframe")

namespace {

// How long start-up waits at most for the window manager to tell the frame.
constexpr int AnswerWaitMs = 1000;
constexpr int PollMs = 5;
// More values than any property read here holds.
constexpr uint32_t MaxValues = 1024;

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property of the given type; empty when it has none.
QList<uint32_t> property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                         xcb_atom_t type)
{
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, type, 0, MaxValues), nullptr),
        &std::free);
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return QList<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const Owned<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// A running window manager names a window of its own on the root, and that window names itself;
// a name left behind by one that has gone names a window that no longer says so.
bool windowManagerAnswersFrameRequests(xcb_connection_t *connection, xcb_window_t root)
{
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const QList<uint32_t> manager = property(connection, root, check, XCB_ATOM_WINDOW);
    if (manager.size() != 1 || property(connection, manager[0], check, XCB_ATOM_WINDOW) != manager)
        return false;
    return property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM)
        .contains(atom(connection, "_NET_REQUEST_FRAME_EXTENTS"));
}

} // namespace

QMargins windowframe::restoredMargins(WId window)
{
    // Off X11 there is no such interface, or (offscreen) one without a connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    const auto id = xcb_window_t(window);
    const xcb_window_t root = rootOf(connection, id);
    if (root == XCB_WINDOW_NONE || !windowManagerAnswersFrameRequests(connection, root))
        return {};

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);

    // The window manager answers by setting the property on the window.
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    QElapsedTimer waited;
    waited.start();
    do {
        const QList<uint32_t> frame = property(connection, id, extents, XCB_ATOM_CARDINAL);
        if (frame.size() == 4) // left, right, top, bottom
            return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
        QThread::msleep(PollMs);
    } while (waited.elapsed() < AnswerWaitMs);
    qCWarning(lcFrame) << "the window manager did not tell the window's frame in time";
    return {};
}
