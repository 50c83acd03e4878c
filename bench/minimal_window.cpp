// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The toolkit's floor: the bare window of bare_window.h, nothing of Tockaloo.
//
//   tockaloo-bench-minimal            shows the window, idle
//   tockaloo-bench-minimal --tick     counts the label down once a second, the least a
//                                     countdown shows
//   tockaloo-bench-minimal --floor    wakes once a second and copies a 218 x 218 picture,
//                                     drawing nothing: the least a tick of a turning dial does

#include "bare_window.h"

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    QLabel *label = makeBareWindow(window);
    window.show();

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    int left = 3600;
    QImage picture(218, 218, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QImage copy(picture.size(), picture.format());
    const QStringList arguments = app.arguments();
    if (arguments.contains(QStringLiteral("--tick"))) {
        QObject::connect(&timer, &QTimer::timeout, label,
                         [label, &left] { label->setText(QString::number(--left)); });
        timer.start(1000);
    } else if (arguments.contains(QStringLiteral("--floor"))) {
        QObject::connect(&timer, &QTimer::timeout, &app, [&picture, &copy] {
            std::memcpy(copy.bits(), picture.constBits(), std::size_t(picture.sizeInBytes()));
        });
        timer.start(1000);
    }
    return app.exec();
}
