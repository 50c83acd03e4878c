// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "desktop/wayland_attention.h"

#ifdef TOCKALOO_XDG_ACTIVATION

#include "base/config.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include "xdg-activation-v1-client-protocol.h"
#include <wayland-client.h>

#include <cstring>
#include <utility>

namespace {

// Asks the compositor for attention through xdg-activation, as a chain of callbacks. The
// constructor makes a Protocol only on a Wayland platform that yields a display; its registry
// listener binds the activation global, ask() requests a token, and tokenDone() spends that token
// on the window's surface. The pointers are the state: a null activation means the global is not
// bound, a non-null token that a request is under way. Without TOCKALOO_XDG_ACTIVATION the same
// methods do nothing.
template<typename T, void (*Destroy)(T *)>
struct ProxyDeleter
{
    void operator()(T *proxy) const { Destroy(proxy); }
};
template<typename T, void (*Destroy)(T *)>
using Proxy = std::unique_ptr<T, ProxyDeleter<T, Destroy>>;

} // namespace

// The proxies live on the default event queue, which Qt's Wayland plugin dispatches on
// this thread, so the callbacks below run between the window's own events.
struct WaylandAttention::Protocol
{
    // The listeners hold this as their data pointer, so the object must keep its address for as
    // long as the proxies live.
    Q_DISABLE_COPY_MOVE(Protocol)

    Protocol(QWidget *forWindow, wl_display *connection)
        : window(forWindow)
        , display(connection)
        , registry(wl_display_get_registry(connection))
    {
        wl_registry_add_listener(registry.get(), &RegistryListener, this);
        // Only sends the request. The globals arrive later through global(), so the constructor
        // does not wait for the compositor.
        wl_display_flush(display);
    }

    wl_surface *surface() const
    {
        QWindow *handle = window->windowHandle();
        if (!handle)
            return nullptr;
        return static_cast<wl_surface *>(
            QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", handle));
    }

    void ask()
    {
        if (!activation) {
            // The compositor's globals are still on their way: ask once they are known.
            askWhenBound = true;
            return;
        }
        wl_surface *from = surface();
        // While a token is pending, further calls join the request already made. Without a surface
        // the request is dropped, not kept for later.
        if (!from || token)
            return;
        token.reset(xdg_activation_v1_get_activation_token(activation.get()));
        xdg_activation_token_v1_add_listener(token.get(), &TokenListener, this);
        xdg_activation_token_v1_set_app_id(token.get(), TOCKALOO_APP_ID);
        xdg_activation_token_v1_set_surface(token.get(), from);
        // No serial: the request follows no input, so it asks for attention, never focus.
        xdg_activation_token_v1_commit(token.get());
        wl_display_flush(display);
    }

    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface,
                       uint32_t)
    {
        auto *self = static_cast<Protocol *>(data);
        if (self->activation || std::strcmp(interface, xdg_activation_v1_interface.name) != 0)
            return;
        // globalRemove() is given only this number, so it is kept to recognise the global when it
        // goes.
        self->activationName = name;
        self->activation.reset(static_cast<xdg_activation_v1 *>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1)));
        // The flag is cleared as it is read, so several early requests lead to one ask().
        if (std::exchange(self->askWhenBound, false))
            self->ask();
    }

    static void globalRemove(void *data, wl_registry *, uint32_t name)
    {
        auto *self = static_cast<Protocol *>(data);
        if (self->activation && name == self->activationName) {
            // The token goes first: once it is destroyed its done event is no longer delivered, so
            // tokenDone() cannot run with a null activation.
            self->token.reset();
            self->activation.reset();
        }
    }

    static void tokenDone(void *data, xdg_activation_token_v1 *, const char *token)
    {
        auto *self = static_cast<Protocol *>(data);
        // The surface is looked up again because the window may have lost its handle since the
        // token was asked for.
        if (wl_surface *to = self->surface())
            xdg_activation_v1_activate(self->activation.get(), token, to);
        // Frees the slot that ask() tests; without this no later request would go out.
        self->token.reset();
        wl_display_flush(self->display);
    }

    static constexpr wl_registry_listener RegistryListener { &global, &globalRemove };
    static constexpr xdg_activation_token_v1_listener TokenListener { &tokenDone };

    QWidget *window;
    wl_display *display;
    // Members are destroyed in reverse order: token, activation, then registry. The display
    // belongs to Qt and is not closed here.
    Proxy<wl_registry, wl_registry_destroy> registry;
    Proxy<xdg_activation_v1, xdg_activation_v1_destroy> activation;
    Proxy<xdg_activation_token_v1, xdg_activation_token_v1_destroy> token;
    uint32_t activationName = 0;
    bool askWhenBound = false;
};

WaylandAttention::WaylandAttention(QWidget *window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    auto *display = static_cast<wl_display *>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
    if (display)
        m_protocol = std::make_unique<Protocol>(window, display);
}

WaylandAttention::~WaylandAttention() = default;

void WaylandAttention::request()
{
    if (m_protocol)
        m_protocol->ask();
}

bool WaylandAttention::activate(const QString &token)
{
    // Unlike request(), a token that comes before the global is bound is not remembered; the
    // caller gets false.
    if (!m_protocol || token.isEmpty() || !m_protocol->activation)
        return false;
    wl_surface *to = m_protocol->surface();
    if (!to)
        return false;
    xdg_activation_v1_activate(m_protocol->activation.get(), token.toUtf8().constData(), to);
    wl_display_flush(m_protocol->display);
    return true;
}

#else

struct WaylandAttention::Protocol
{ };

WaylandAttention::WaylandAttention(QWidget *) { }

WaylandAttention::~WaylandAttention() = default;

void WaylandAttention::request() { }

bool WaylandAttention::activate(const QString &)
{
    return false;
}

#endif
