#pragma once

// The dial as the tests compare it: the embedded picture, and what the window shows.

#include <QImage>
#include <QWidget>

inline QImage unturnedDial()
{
    return QImage(QStringLiteral(":/dial.bmp")).convertToFormat(QImage::Format_RGB32);
}

inline QImage shownDial(const QWidget &window)
{
    return window.findChild<QWidget *>(QStringLiteral("Picture2"))
        ->grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
