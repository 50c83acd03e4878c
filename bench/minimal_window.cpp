// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The toolkit's floor: a bare Qt Widgets window with a slider and a label, nothing of
// Tockaloo, at Tockaloo's size and in its fonts (Arial, regular 8.25 and bold 14.25 points).
//
//   tockaloo-bench-minimal            shows the window, idle
//   tockaloo-bench-minimal --tick     counts the label down once a second, the least a
//                                     countdown shows
//   tockaloo-bench-minimal --floor    wakes once a second and copies a 218 x 218 picture,
//                                     drawing nothing: the least a tick of a turning dial does

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setPointSizeF(8.25);
    window.setFont(windowFont);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QSlider(Qt::Horizontal));
    auto *label = new QLabel(QStringLiteral("3600"));
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPointSizeF(14.25);
    labelFont.setWeight(QFont::Bold);
    label->setFont(labelFont);
    layout->addWidget(label);
    window.setFixedSize(424, 359);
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
