// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

#include <memory>

class QWidget;

// Attention on Wayland where Qt's Wayland plugin gives none for QApplication::alert (before
// Qt 6.8): an xdg-activation token asked for with no input event behind it, then an
// activation with that token. Compositors show such a request as one for attention and do
// not give the window the focus for it. On X11, or with a Qt that does this itself, nothing.
class WaylandAttention
{
public:
    explicit WaylandAttention(QWidget *window);
    ~WaylandAttention();

    void request();
    // Activates the window with a token given from outside (a notification clicked); false
    // where this class has no protocol of its own, and Qt's platform does it.
    bool activate(const QString &token);

private:
    Q_DISABLE_COPY_MOVE(WaylandAttention)

    struct Protocol;
    std::unique_ptr<Protocol> m_protocol;
};
