// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "dial/dial_surface.h"

#include <QWidget>

// A borderless picture exactly the size of its image. The screen shows the persistent image,
// so a turned dial survives being covered and uncovered. The image carries its device pixel
// ratio: one made for the screen's ratio is shown pixel for pixel, a finer one drawn down.
class PictureBox : public QWidget, public DialSurface
{
    Q_OBJECT

public:
    explicit PictureBox(const QImage &picture, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    void refresh() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
