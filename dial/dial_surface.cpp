// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "dial/dial_surface.h"

namespace {
// One fixed format for source and destination keeps the copy free of conversions.
QImage surfaceImage(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}
} // namespace

DialSurface::DialSurface(const QImage &image)
    : m_image(surfaceImage(image))
{ }

DialSurface::~DialSurface() = default;

void DialSurface::setImage(const QImage &image)
{
    m_image = surfaceImage(image);
}

void DialSurface::refresh() { }
