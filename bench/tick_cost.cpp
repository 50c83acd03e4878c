// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The cost of one tick: RotateDial at a few angles next to a memcpy of the same image, the
// floor for touching every pixel once, and its plain loop, which processors without AVX2
// take; a whole tick of the real window, its repaint
// included, next to a bare window that rewrites one label.
//
//   tockaloo-bench-tick [Google Benchmark's options]   times them
//   tockaloo-bench-tick --instructions                 under callgrind (bench/run starts it
//                                                      so): each case's instructions dumped
//                                                      apart, named by the case

#include "app/main_window.h"
#include "bare_window.h"
#include "countdown/timer_state.h"
#include "dial/dial_pictures.h"
#include "dial/dial_rotation.h"
#include "dial/dial_surface.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

void memcpyFloor(benchmark::State &state, int scale)
{
    const DialSurface source(dialPicture(scale));
    QImage copy = source.image().copy();
    for (auto _ : state) {
        std::memcpy(copy.bits(), source.image().constBits(), source.image().sizeInBytes());
        benchmark::DoNotOptimize(copy.bits());
        benchmark::ClobberMemory();
    }
}

void rotateDial(benchmark::State &state, double angle, int scale)
{
    const DialSurface source(dialPicture(scale));
    DialSurface destination(dialPicture(scale));
    DialCornerArray corners {};
    for (auto _ : state) {
        // Written to, so that RotateDial turns it again rather than finding the same turn.
        benchmark::DoNotOptimize(destination.image().bits());
        RotateDial(destination, source, angle, corners);
        benchmark::DoNotOptimize(destination.image().constBits());
        benchmark::ClobberMemory();
    }
}

// The turn alone, without RotateDial's corners, along one path of copyToParallelogram.
void copyPath(benchmark::State &state, DialCopyPath path, double angle)
{
    const QImage source = dialPicture(1).convertToFormat(QImage::Format_RGB32);
    QImage destination = source.copy();
    DialCornerArray corners { QPoint(0, 0), QPoint(source.width(), 0), QPoint(0, source.height()) };
    for (QPoint &corner : corners)
        RotatePoint(source.width() / 2, source.height() / 2, corner, angle);
    for (auto _ : state) {
        copyToParallelogram(destination, corners, source, path);
        benchmark::DoNotOptimize(destination.constBits());
        benchmark::ClobberMemory();
    }
}

// The real window counting in minutes mode from 60:00, a tick at a time: the state, the
// boxes, the dial turned, and the repaint that the event loop then does.
class WindowTicks
{
public:
    WindowTicks()
    {
        m_window.show();
        QApplication::processEvents();
        m_window.findChild<QPushButton *>(QStringLiteral("Command1"))->click(); // minutes
        m_window.findChild<QSlider *>(QStringLiteral("Slider1"))->setValue(3600); // 60:00
        m_reset = m_window.findChild<QPushButton *>(QStringLiteral("Command3"));
        QApplication::processEvents();
    }
    // Before the countdown's end, which would ring: Reset loads 60:00 again.
    bool nearTheEnd() const
    {
        const TimerState &state = m_window.timerState();
        return state.RunMinutes == 0 && state.RunSeconds < 2;
    }
    void reset()
    {
        m_reset->click();
        QApplication::processEvents();
    }
    void tick()
    {
        m_window.countdown().tick();
        QApplication::processEvents();
    }

private:
    Form1 m_window;
    QPushButton *m_reset = nullptr;
};

// tockaloo-bench-minimal --tick in this process: the same window size, fonts and label.
class LabelTicks
{
public:
    LabelTicks()
    {
        m_label = makeBareWindow(m_window);
        m_window.show();
        QApplication::processEvents();
    }
    void tick()
    {
        m_left = m_left > 0 ? m_left - 1 : 3600;
        m_label->setText(QString::number(m_left));
        QApplication::processEvents();
    }

private:
    QWidget m_window;
    QLabel *m_label = nullptr;
    int m_left = 3600;
};

void wholeTick(benchmark::State &state)
{
    WindowTicks window;
    for (auto _ : state) {
        if (window.nearTheEnd()) {
            state.PauseTiming();
            window.reset();
            state.ResumeTiming();
        }
        window.tick();
    }
}

void labelTick(benchmark::State &state)
{
    LabelTicks window;
    for (auto _ : state)
        window.tick();
}

// Under callgrind: each case run a few times to warm up, then counted over `runs` runs and
// dumped with its name; bench/run reads the dumps.
void countInstructions()
{
    constexpr int Runs = 60;
    const auto count = [](const char *name, const std::function<void(int)> &run) {
        for (int i = 0; i < 3; ++i)
            run(i);
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < Runs; ++i)
            run(i);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(name);
    };

    const DialSurface source(dialPicture(1));
    DialSurface destination(dialPicture(1));
    QImage copy = source.image().copy();
    DialCornerArray corners {};
    count("memcpy", [&](int) {
        std::memcpy(copy.bits(), source.image().constBits(), source.image().sizeInBytes());
    });
    // Every angle the seconds (and the whole minutes) can show, one dump each.
    for (int second = 0; second < 60; ++second) {
        const QByteArray name = "RotateDial/" + QByteArray::number(second);
        count(name.constData(), [&](int) {
            destination.image().bits(); // written to: a turn again, not the same one found
            RotateDial(destination, source, FullTurn * second / 60, corners);
        });
    }
    {
        WindowTicks window;
        // 60 ticks from 60:00 and their warm-up stay clear of the end.
        count("whole tick", [&](int) { window.tick(); });
    }
    {
        LabelTicks window;
        count("label tick", [&](int) { window.tick(); });
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen unless told otherwise, so the figures do not depend on a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--instructions"))) {
        countInstructions();
        return 0;
    }
    benchmark::Initialize(&argc, argv);

    benchmark::RegisterBenchmark("memcpy", memcpyFloor, 1);
    benchmark::RegisterBenchmark("RotateDial/0", rotateDial, 0.0, 1);
    benchmark::RegisterBenchmark("RotateDial/one second", rotateDial, FullTurn / 60, 1);
    benchmark::RegisterBenchmark("RotateDial/seven seconds", rotateDial, FullTurn * 7 / 60, 1);
    benchmark::RegisterBenchmark("RotateDial/eighth", rotateDial, FullTurn / 8, 1);
    benchmark::RegisterBenchmark("RotateDial/quarter", rotateDial, FullTurn / 4, 1);
    benchmark::RegisterBenchmark("RotateDial/59 seconds", rotateDial, FullTurn * 59 / 60, 1);
    benchmark::RegisterBenchmark("copy plain/one second", copyPath, DialCopyPath::Plain,
                                 FullTurn / 60);
    benchmark::RegisterBenchmark("copy plain/eighth", copyPath, DialCopyPath::Plain, FullTurn / 8);
    benchmark::RegisterBenchmark("memcpy 2x", memcpyFloor, 2);
    benchmark::RegisterBenchmark("RotateDial 2x/eighth", rotateDial, FullTurn / 8, 2);
    benchmark::RegisterBenchmark("RotateDial 2x/one second", rotateDial, FullTurn / 60, 2);
    benchmark::RegisterBenchmark("whole tick", wholeTick);
    benchmark::RegisterBenchmark("label tick", labelTick);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
