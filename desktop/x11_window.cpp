// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "desktop/x11_window.h"

#include "base/config.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace X11Window {

namespace {

// X11 lets any client destroy any window. Qt goes on as if its window were still there, so
// the program would count down and ring with nothing on the screen, and never end.
class DestroyWatch : public QObject, public QAbstractNativeEventFilter
{
public:
    // The window is the QObject parent and so deletes this watch; the destructor then takes the
    // filter out of the application, which would otherwise call a dead object.
    explicit DestroyWatch(QWidget &window)
        : QObject(&window)
        , m_window(&window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~DestroyWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t" || !m_window)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit marks an event sent by another client with SendEvent. Masking it lets both
        // kinds match: 145 & 127 gives 17, XCB_DESTROY_NOTIFY.
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto *destroyed = reinterpret_cast<const xcb_destroy_notify_event_t *>(event);
        // internalWinId() gives 0 when there is no native window, where winId() would create one.
        if (m_window->internalWinId() != 0 && destroyed->window == m_window->internalWinId())
            QCoreApplication::exit(0);
        // The event is only observed, so Qt still handles it.
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

void quitWhenDestroyedFromOutside(QWidget &window)
{
    new DestroyWatch(window);
}

namespace {
// For what xcb hands over to be freed.
struct FreeDeleter
{
    void operator()(void *memory) const { std::free(memory); }
};
} // namespace

void nameDesktopFile(QWidget &window)
{
    // Null when the program does not run on X11, which makes the whole function a no-op elsewhere.
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window.windowHandle())
        return;
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window.winId());
    // Each call waits for the server's reply. The 0 has the atom created if it does not exist yet;
    // a failed request gives XCB_ATOM_NONE.
    auto intern = [connection](const char *name) {
        const auto cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_atom_t utf8 = intern("UTF8_STRING");
    const QByteArray appId = QByteArrayLiteral(TOCKALOO_APP_ID);
    for (const char *property : { "_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE" })
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, intern(property), utf8, 8,
                            uint32_t(appId.size()), appId.constData());
    // The property changes are only buffered until here; without the flush they could sit unsent
    // while the event loop is idle.
    xcb_flush(connection);
}
} // namespace X11Window
