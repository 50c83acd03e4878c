// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The bell's bookkeeping alone, with no sound server: every order in which the worker and
// the window's watchdog can meet one ring ends in exactly one signal.
#include "sound/ring_book.h"

#include <QTest>

class TestRingBook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyOrderGivesOneSignal_data();
    void everyOrderGivesOneSignal();
};

void TestRingBook::everyOrderGivesOneSignal_data()
{
    // The worker's steps, as the Bell takes them: claim (it starts on the ring), answer (the
    // server has answered, so the start request goes out if it may), heard (the server has
    // answered that request), deadline (the server's patience is over), late (the patience
    // for a start request sent is over), failure (the connection failed); and the window's
    // takeover (its watchdog fired).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("signal"); // "server", or whose windowing-system bell rang
    const auto row = [](const char *steps, const char *signal) {
        QTest::newRow(steps) << QString::fromLatin1(steps).split(u' ')
                             << QString::fromLatin1(signal);
    };
    row("claim answer heard", "server");
    row("claim answer heard takeover", "server");
    row("claim deadline", "worker");
    row("claim deadline takeover", "worker");
    row("claim failure", "worker");
    row("claim failure takeover", "worker");
    row("claim answer failure", "worker");
    row("claim answer late", "worker");
    // The start request on its way: the server plays it however late it reads it.
    row("claim answer deadline heard", "server");
    row("claim answer takeover heard", "server");
    row("claim answer takeover deadline late", "worker");
    // The worker held up: the window rings, and the worker drops the ring at every step.
    row("takeover claim", "window");
    row("claim takeover answer heard", "window");
    row("claim takeover deadline", "window");
    row("claim takeover failure", "window");
}

void TestRingBook::everyOrderGivesOneSignal()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, signal);
    constexpr quint64 ring = 7;
    RingBook book;
    book.post(ring);
    QStringList given;
    // The worker's side, as the Bell's worker reacts to each step.
    bool working = false, committed = false;
    const auto finish = [&](const char *who) {
        if (book.finish(ring))
            given << QLatin1String(who);
        working = false;
    };
    for (const QString &step : std::as_const(steps)) {
        if (step == u"claim") {
            working = book.claim(ring);
        } else if (step == u"answer" && working) {
            committed = book.commit(ring);
            working = committed; // taken over: the worker drops the server
        } else if (step == u"heard" && working && committed) {
            finish("server");
        } else if (step == u"deadline" && working && book.mayGiveUp(ring)) {
            finish("worker");
        } else if ((step == u"late" || step == u"failure") && working) {
            finish("worker");
        } else if (step == u"takeover" && book.takeOver(ring)) {
            given << QStringLiteral("window");
        }
    }
    QCOMPARE(given, QStringList { signal });
    QVERIFY2(!book.state(ring) || book.state(ring) == RingBook::State::TakenOver,
             "the ring is still pending");
}

QTEST_APPLESS_MAIN(TestRingBook)

#include "tst_ring_book.moc"
