// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "dial/dial_pictures.h"

// Finds and loads the embedded picture for a scale, 2 taking names[1]; a scale outside 1 to 3
// gives an empty path or a null image.
QString dialPictureName(int scale)
{
    static const char *const names[DialScales] = { ":/dial.bmp", ":/dial@2x.png", ":/dial@3x.png" };
    if (scale < 1 || scale > DialScales)
        return {};
    return QLatin1String(names[scale - 1]);
}

QImage dialPicture(int scale)
{
    if (scale < 1 || scale > DialScales)
        return {};
    QImage picture(dialPictureName(scale));
    picture.setDevicePixelRatio(scale);
    return picture;
}
