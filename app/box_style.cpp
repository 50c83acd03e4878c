// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/box_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

// Paints line-edit panels from a small cache of pixmaps and passes other primitives to a separate
// instance of the application's style. drawPrimitive builds a key from the option and the
// painter's device, looks it up in m_panels, renders the panel on a miss, then copies the pixmap
// into place. The application must exist first, since its style names the base.
BoxStyle::BoxStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{ }

void BoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                             QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element != PE_PanelLineEdit || !frame || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const Look look { option->rect.size(),
                      int(option->state),
                      frame->lineWidth,
                      int(frame->features),
                      option->palette.cacheKey(),
                      int(option->direction),
                      painter->device()->devicePixelRatio() };
    // The key has the size but not the position, so boxes that look alike share one pixmap.
    auto panel = std::find_if(m_panels.cbegin(), m_panels.cend(),
                              [&look](const Panel &drawn) { return drawn.look == look; });
    if (panel == m_panels.cend()) {
        // Sized in device pixels: 100 by 30 at ratio 1.5 gives 150 by 45.
        QPixmap pixmap((QSizeF(look.size) * look.ratio).toSize());
        pixmap.setDevicePixelRatio(look.ratio);
        pixmap.fill(Qt::transparent);
        QStyleOptionFrame atOrigin(*frame);
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QPainter panelPainter(&pixmap);
        QProxyStyle::drawPrimitive(element, &atOrigin, &panelPainter, widget);
        panelPainter.end();
        // A palette or a state seen once may never come back: the oldest make room.
        if (m_panels.size() >= 16)
            m_panels.removeFirst();
        m_panels.append({ look, pixmap });
        // Changing the list can invalidate the iterator, so it is taken afresh.
        panel = m_panels.cend() - 1;
    }
    painter->drawPixmap(option->rect.topLeft(), panel->pixmap);
}
