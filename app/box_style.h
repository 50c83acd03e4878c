// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPixmap>
#include <QProxyStyle>

// The time boxes' style: the window's own, but for the boxes' panel (the frame and the ground
// under the digits), drawn once for each size, state and palette and then copied. A box
// rewritten every second thus repaints its digits, not the curves of its frame, which never
// change.
class BoxStyle : public QProxyStyle
{
public:
    // A fresh instance of the application's style underneath.
    BoxStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    // Everything a panel's look depends on; the palette's key changes with any colour.
    struct Look
    {
        QSize size;
        int state = 0;
        int lineWidth = 0;
        int features = 0;
        qint64 palette = 0;
        int direction = 0;
        qreal ratio = 1;
        bool operator==(const Look &) const = default;
    };
    struct Panel
    {
        Look look;
        QPixmap pixmap;
    };
    // A few at most: four boxes, each focused or not, on a screen or two.
    mutable QList<Panel> m_panels;
};
