// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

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

private:
    Q_DISABLE_COPY_MOVE(DialSurface)

    QImage m_image;
};
