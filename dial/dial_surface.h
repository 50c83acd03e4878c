// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "dial/dial_rotation.h"

#include <QImage>

// A picture with a persistent off-screen image: drawing goes into the image, and a refresh
// brings it to the screen. Widgets that show a dial add the screen side. The image may be
// made for a device pixel ratio above 1; the dial is turned in its pixels all the same.
class DialSurface
{
public:
    explicit DialSurface(const QImage &image);
    virtual ~DialSurface();

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    // A picture of another resolution, as for a screen of another pixel ratio.
    void setImage(const QImage &image);

    // Repaints what the image holds on the screen before returning; off-screen, nothing to do.
    virtual void refresh();

    // Whether the image holds, untouched since, the turn of source onto these corners that
    // rememberTurn recorded: drawing it again would change no pixel. Any write access to either
    // image since (bits(), fill(), a new picture) changes its cache key and so ends this.
    bool holdsTurn(const DialCornerArray &corners, const QImage &source) const;
    void rememberTurn(const DialCornerArray &corners, const QImage &source);

private:
    Q_DISABLE_COPY_MOVE(DialSurface)

    QImage m_image;
    struct Turn
    {
        DialCornerArray corners {};
        qint64 source = 0;
        qint64 image = 0;
    };
    Turn m_turn;
};
