#include "platform/windowframe.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRect>
#include <QWidget>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

Q_LOGGING_CATEGORY(lcFrame, "ambrosette.windowframe", QtWarningMsg)

namespace {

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
QList<uint32_t> valuesOf(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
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

// Follows one top-level window's state and frame as the window manager sets them on it. Both are
// in device pixels, so the window is placed in device pixels too, whatever Qt's scale.
class RestoredFrame : public QObject, public QAbstractNativeEventFilter {
public:
    RestoredFrame(QWidget *window, xcb_connection_t *connection)
        : QObject(window), m_connection(connection), m_window(xcb_window_t(window->winId())),
          m_state(atom(connection, "_NET_WM_STATE")),
          m_frameExtents(atom(connection, "_NET_FRAME_EXTENTS")),
          m_notRestored{atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                        atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                        atom(connection, "_NET_WM_STATE_FULLSCREEN")},
          m_minimised(atom(connection, "_NET_WM_STATE_HIDDEN")),
          m_moveResize(atom(connection, "_NET_MOVERESIZE_WINDOW"))
    {
        if (const Owned<xcb_get_geometry_reply_t> geometry = geometryOf(m_window))
            m_root = geometry->root;
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (change->window == m_window &&
            (change->atom == m_state || change->atom == m_frameExtents))
            follow();
        return false; // Qt reads these changes too
    }

private:
    void follow()
    {
        const QList<uint32_t> state = valuesOf(m_connection, m_window, m_state, XCB_ATOM_ATOM);
        for (xcb_atom_t notRestored : m_notRestored) {
            if (state.contains(notRestored)) {
                m_placedFor.clear(); // the next restore is placed anew
                return;
            }
        }
        if (state.contains(m_minimised))
            return;
        const QList<uint32_t> extents =
            valuesOf(m_connection, m_window, m_frameExtents, XCB_ATOM_CARDINAL);
        if (extents.size() != 4 || extents == m_placedFor)
            return;
        m_placedFor = extents;
        place(QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3])));
    }

    // Asks the window manager to put the frame's top-left corner at the screen's, and to give
    // the inside the screen's size less the frame.
    void place(const QMargins &frame)
    {
        const QRect screen = screenOfWindow();
        const QSize inside = screen.marginsRemoved(frame).size();
        if (inside.isEmpty())
            return;
        qCDebug(lcFrame) << "placing the restored window with the frame" << frame << "on" << screen;
        allowEverySize();
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = m_window;
        request.type = m_moveResize;
        // North-west gravity, x, y, width and height given, asked by an application.
        request.data.data32[0] = XCB_GRAVITY_NORTH_WEST | 0xf00 | 1 << 12;
        request.data.data32[1] = uint32_t(screen.x());
        request.data.data32[2] = uint32_t(screen.y());
        request.data.data32[3] = uint32_t(inside.width());
        request.data.data32[4] = uint32_t(inside.height());
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&request));
        xcb_flush(m_connection);
    }

    // Qt asks that the window's sizes be whole steps of its scale factor; the screen less the
    // frame need not be one.
    void allowEverySize()
    {
        constexpr uint32_t ResizeIncrements = 1 << 6; // the flag of the size hints' steps
        QList<uint32_t> hints =
            valuesOf(m_connection, m_window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
        if (hints.isEmpty() || !(hints[0] & ResizeIncrements))
            return;
        hints[0] &= ~ResizeIncrements;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, uint32_t(hints.size()), hints.constData());
    }

    // The monitor that holds the middle of the window's inside, in device pixels; the whole
    // root window where the server tells no monitors.
    QRect screenOfWindow() const
    {
        const Owned<xcb_get_geometry_reply_t> inside = geometryOf(m_window);
        const Owned<xcb_translate_coordinates_reply_t> origin(
            xcb_translate_coordinates_reply(
                m_connection, xcb_translate_coordinates(m_connection, m_window, m_root, 0, 0),
                nullptr),
            &std::free);
        const Owned<xcb_randr_get_monitors_reply_t> monitors(
            xcb_randr_get_monitors_reply(m_connection,
                                         xcb_randr_get_monitors(m_connection, m_root, 1), nullptr),
            &std::free);
        if (inside && origin && monitors) {
            const QPoint middle(origin->dst_x + inside->width / 2,
                                origin->dst_y + inside->height / 2);
            for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem;
                 xcb_randr_monitor_info_next(&it)) {
                const QRect monitor(it.data->x, it.data->y, it.data->width, it.data->height);
                if (monitor.contains(middle))
                    return monitor;
            }
        }
        const Owned<xcb_get_geometry_reply_t> whole = geometryOf(m_root);
        return whole ? QRect(0, 0, whole->width, whole->height) : QRect();
    }

    Owned<xcb_get_geometry_reply_t> geometryOf(xcb_window_t window) const
    {
        return Owned<xcb_get_geometry_reply_t>(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr),
            &std::free);
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_state;
    xcb_atom_t m_frameExtents;
    std::array<xcb_atom_t, 3> m_notRestored;
    xcb_atom_t m_minimised;
    xcb_atom_t m_moveResize;
    // The frame that the window was last placed for since it was maximised; empty for none.
    QList<uint32_t> m_placedFor;
};

} // namespace

void windowframe::fillScreenWhenRestored(QWidget *window)
{
    // Off X11 there is no such interface, or (offscreen) one without a connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t *connection = x11 ? x11->connection() : nullptr)
        new RestoredFrame(window, connection);
}
