#include "dial_surface.h"

DialSurface::DialSurface(const QImage &image)
    // One fixed format for source and destination keeps the copy free of conversions.
    : m_image(image.convertToFormat(QImage::Format_RGB32))
{ }

DialSurface::~DialSurface() = default;

void DialSurface::refresh() { }
