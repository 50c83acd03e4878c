// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/picture_box.h"

#include <QPaintEvent>
#include <QPainter>

// Shows the dial's image on a widget of the image's own logical size; refresh paints at once
// instead of queueing an update.
PictureBox::PictureBox(const QImage &picture, QWidget *parent)
    : QWidget(parent)
    , DialSurface(picture)
{
    // Qt then skips clearing the background, so the image has to cover the whole widget, which the
    // fixed size sees to.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
}

QSize PictureBox::sizeHint() const
{
    return image().deviceIndependentSize().toSize();
}

void PictureBox::refresh()
{
    repaint();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          image().devicePixelRatio() != devicePixelRatioF());
    painter.drawImage(QPoint(0, 0), image());
}
