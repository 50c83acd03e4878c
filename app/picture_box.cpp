#include "picture_box.h"

#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(const QImage &picture, QWidget *parent)
    : QWidget(parent)
    , DialSurface(picture)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(image().size());
}

QSize PictureBox::sizeHint() const
{
    return image().size();
}

void PictureBox::refresh()
{
    repaint();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image(), event->rect());
}
