// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The cost of one tick: RotateDial at a few angles next to a memcpy of the same image, the
// floor for touching every pixel once, and a whole tick of the real window.

#include "app/main_window.h"
#include "countdown/timer_state.h"
#include "dial/dial_pictures.h"
#include "dial/dial_rotation.h"
#include "dial/dial_surface.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>

#include <benchmark/benchmark.h>

#include <cstring>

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
        RotateDial(destination, source, angle, corners);
        benchmark::DoNotOptimize(destination.image().constBits());
        benchmark::ClobberMemory();
    }
}

// State, the two boxes, the dial drawn and repainted: what one period of Timer1 costs, at
// the pixel ratio QT_SCALE_FACTOR gives.
void wholeTick(benchmark::State &state)
{
    Form1 window;
    window.show();
    QApplication::processEvents();
    window.findChild<QPushButton *>(QStringLiteral("Command1"))->click(); // minutes mode
    window.findChild<QSlider *>(QStringLiteral("Slider1"))->setValue(3600); // 60:00
    auto *reset = window.findChild<QPushButton *>(QStringLiteral("Command3"));
    Countdown &countdown = window.countdown();
    for (auto _ : state) {
        if (countdown.state().RunMinutes == 0 && countdown.state().RunSeconds < 2) {
            state.PauseTiming();
            reset->click();
            state.ResumeTiming();
        }
        countdown.tick();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen unless told otherwise, so the figures do not depend on a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    benchmark::RegisterBenchmark("memcpy", memcpyFloor, 1);
    benchmark::RegisterBenchmark("RotateDial/0", rotateDial, 0.0, 1);
    benchmark::RegisterBenchmark("RotateDial/quarter", rotateDial, FullTurn / 4, 1);
    benchmark::RegisterBenchmark("RotateDial/eighth", rotateDial, FullTurn / 8, 1);
    benchmark::RegisterBenchmark("RotateDial/one second", rotateDial, FullTurn / 60, 1);
    benchmark::RegisterBenchmark("memcpy 2x", memcpyFloor, 2);
    benchmark::RegisterBenchmark("RotateDial 2x/eighth", rotateDial, FullTurn / 8, 2);
    benchmark::RegisterBenchmark("RotateDial 2x/one second", rotateDial, FullTurn / 60, 2);
    benchmark::RegisterBenchmark("whole tick", wholeTick);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
