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

bool DialSurface::holdsTurn(const DialCornerArray &corners, const QImage &source) const
{
    return m_turn.image != 0 && m_turn.image == m_image.cacheKey()
           && m_turn.source == source.cacheKey() && m_turn.corners == corners;
}

void DialSurface::rememberTurn(const DialCornerArray &corners, const QImage &source)
{
    m_turn = { corners, source.cacheKey(), m_image.cacheKey() };
}
