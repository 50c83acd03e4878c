// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "dial/dial_pictures.h"

#include <QImageReader>

namespace {

struct Picture
{
    const char *name;
    const char *format;
};
constexpr Picture Pictures[DialScales] = {
    { ":/dial.bmp", "bmp" },
    { ":/dial@2x.png", "png" },
    { ":/dial@3x.png", "png" },
};

} // namespace

QString dialPictureName(int scale)
{
    if (scale < 1 || scale > DialScales)
        return {};
    return QLatin1String(Pictures[scale - 1].name);
}

QImage dialPicture(int scale)
{
    if (scale < 1 || scale > DialScales)
        return {};
    // Read as what it is: a reader left to guess loads every image format plugin installed
    // (libjpeg with one) at start-up, for a picture that Qt reads itself.
    QImageReader reader(dialPictureName(scale), Pictures[scale - 1].format);
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    picture.setDevicePixelRatio(scale);
    return picture;
}
