// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The toolkit's floor: a bare Qt Widgets window with a slider and a label, nothing of
// Tockaloo. With --tick it counts the label down once a second, the least a countdown does.

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QSlider(Qt::Horizontal));
    auto *label = new QLabel(QStringLiteral("3600"));
    layout->addWidget(label);
    window.resize(424, 359);
    window.show();

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    int left = 3600;
    QObject::connect(&timer, &QTimer::timeout, label,
                     [label, &left] { label->setText(QString::number(--left)); });
    if (app.arguments().contains(QStringLiteral("--tick")))
        timer.start(1000);
    return app.exec();
}
