// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// How exactly the real window keeps time: loads N seconds, presses Start, and notes with a
// monotonic clock when each tick lands and when the countdown ends.
//
//   tockaloo-bench-timekeeping SECONDS precise|busy|coarse
//
// busy keeps the event loop occupied for 300 ms of every second; coarse switches Timer1
// to Qt::CoarseTimer, the default a naive timer would use. Prints one line of figures in
// milliseconds: mean and worst per-tick error (when Timer1's event is delivered), the end
// error (when the bell is rung) and the longest time the window took to handle a tick.

#include "app/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

namespace {
class TickWatch : public QObject
{
public:
    explicit TickWatch(std::function<void()> onTick)
        : m_onTick(std::move(onTick))
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            m_onTick();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onTick;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SECONDS precise|busy|coarse\n", argv[0]);
        return 2;
    }
    const std::string_view secondsText(argv[1]);
    int seconds = 0;
    const auto [parsed, parseError] =
        std::from_chars(secondsText.data(), secondsText.data() + secondsText.size(), seconds);
    const QByteArray variant = argv[2];
    if (parseError != std::errc() || parsed != secondsText.data() + secondsText.size()
        || seconds < 1 || seconds > 60
        || (variant != "precise" && variant != "busy" && variant != "coarse")) {
        std::fprintf(stderr, "usage: %s SECONDS(1-60) precise|busy|coarse\n", argv[0]);
        return 2;
    }

    Form1 window;
    window.show();
    auto *slider = window.findChild<QSlider *>(QStringLiteral("Slider1"));
    for (int i = 0; i < seconds; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    auto *timer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    if (variant == "coarse")
        timer->setTimerType(Qt::CoarseTimer);

    QElapsedTimer clock;
    std::vector<double> ticks;
    std::vector<double> handled;
    double end = 0;
    // A tick lands when Timer1's event is delivered, before the window's handler runs.
    TickWatch watch([&] { ticks.push_back(double(clock.nsecsElapsed()) / 1e6); });
    timer->installEventFilter(&watch);
    QObject::connect(timer, &QTimer::timeout,
                     [&] { handled.push_back(double(clock.nsecsElapsed()) / 1e6); });
    QObject::connect(&window, &Form1::dinged, [&] {
        end = double(clock.nsecsElapsed()) / 1e6;
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });

    QTimer busy;
    busy.setTimerType(Qt::PreciseTimer);
    busy.setInterval(1000);
    QObject::connect(&busy, &QTimer::timeout, [] {
        QElapsedTimer spin;
        spin.start();
        while (spin.elapsed() < 300) { }
    });

    auto *start = window.findChild<QPushButton *>(QStringLiteral("Command2"));
    QTimer::singleShot(200, &window, [&] {
        start->click();
        clock.start();
        if (variant == "busy")
            QTimer::singleShot(400, &busy, [&busy] { busy.start(); });
    });
    app.exec();

    double sum = 0, worst = 0, handling = 0;
    // Every tick landed is also handled, unless the run ended in between.
    const std::size_t counted = std::min(ticks.size(), handled.size());
    for (std::size_t k = 0; k < counted; ++k) {
        const double error = ticks[k] - 1000.0 * double(k + 1);
        sum += error;
        worst = std::max(worst, std::abs(error));
        handling = std::max(handling, handled[k] - ticks[k]);
        if (qEnvironmentVariableIsSet("TOCKALOO_BENCH_VERBOSE"))
            std::printf("tick %zu %+.2f ms, handled in %.2f ms\n", k + 1, error,
                        handled[k] - ticks[k]);
    }
    std::printf("ticks=%zu mean=%.2f worst=%.2f end=%.2f handling=%.2f\n", ticks.size(),
                ticks.empty() ? 0.0 : sum / double(ticks.size()), worst, end - 1000.0 * seconds,
                handling);
    return int(ticks.size()) == seconds ? 0 : 1;
}
