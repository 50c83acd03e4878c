#pragma once

#include "dial_surface.h"

#include <QWidget>

// A borderless picture exactly the size of its image. The screen shows the persistent image,
// so a turned dial survives being covered and uncovered.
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
