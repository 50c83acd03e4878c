// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The bell's bookkeeping alone, as the program calls it: the worker claims a ring, commits it
// when the server has answered and finishes it; the window's watchdog takes it over; the user
// silences it. In every order at most one side sounds it, none once silenced, and the book
// is left empty. How the worker acts on each answer is tst_bell_worker's.
#include "sound/ring_book.h"

#include <QTest>

class TestRingBook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyOrderGivesOneSignal_data();
    void everyOrderGivesOneSignal();
    void silenceCallsOffTheRingsPostedBefore();
};

void TestRingBook::everyOrderGivesOneSignal_data()
{
    // Each call with the answer it gets: + true, - false. The worker: claim (it starts on the
    // ring), commit (the server has answered: may the start go out?), finish (heard, given
    // up at a deadline, failed, or ALSA done: may it tell the window?). The window: takeover
    // (its watchdog fired: may it ring?). The user: silence.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("sounded"); // who sounds the ring: "worker", "window", or "nobody"
    const auto row = [](const char *calls, const char *sounded) {
        QTest::newRow(calls) << QString::fromLatin1(calls).split(u' ')
                             << QString::fromLatin1(sounded);
    };
    row("claim+ commit+ finish+", "worker");
    row("claim+ commit+ finish+ takeover-", "worker");
    row("claim+ finish+", "worker"); // a deadline or a failure before the start went out
    row("claim+ finish+ takeover-", "worker");
    // The start request on its way: the server plays it however late it reads it.
    row("claim+ commit+ takeover- finish+", "worker");
    // The worker held up: the window rings, and the worker drops the ring at every step.
    row("takeover+ claim-", "window");
    row("claim+ takeover+ commit- finish-", "window");
    row("claim+ takeover+ finish-", "window"); // ALSA started meanwhile: it must stop
    row("claim+ takeover+ silence finish-", "window");
    // Silenced before it was heard: nobody rings, the watchdog neither.
    row("silence claim-", "nobody");
    row("claim+ silence commit- finish-", "nobody");
    row("claim+ silence takeover- finish-", "nobody");
    row("claim+ commit+ silence takeover- finish-", "nobody"); // the stream is deleted
    // Heard, then silenced: silence stops it playing; the ring was already told.
    row("claim+ commit+ finish+ silence", "worker");
}

void TestRingBook::everyOrderGivesOneSignal()
{
    QFETCH(QStringList, calls);
    QFETCH(QString, sounded);
    constexpr quint64 ring = 7;
    RingBook book;
    book.post(ring);
    QStringList sounding;
    for (const QString &call : std::as_const(calls)) {
        if (call == u"silence") {
            book.silence();
            continue;
        }
        const QStringView name = QStringView(call).chopped(1);
        bool answer = false;
        if (name == u"claim")
            answer = book.claim(ring);
        else if (name == u"commit")
            answer = book.commit(ring);
        else if (name == u"finish")
            answer = book.finish(ring);
        else if (name == u"takeover")
            answer = book.takeOver(ring);
        else
            QFAIL(qPrintable(call));
        QVERIFY2(answer == call.endsWith(u'+'), qPrintable(call));
        if (answer && name == u"finish")
            sounding << QStringLiteral("worker");
        if (answer && name == u"takeover")
            sounding << QStringLiteral("window");
    }
    QCOMPARE(sounding, sounded == u"nobody" ? QStringList() : QStringList { sounded });
    QVERIFY2(!book.state(ring), "the ring is still in the book");
}

void TestRingBook::silenceCallsOffTheRingsPostedBefore()
{
    RingBook book;
    book.post(1);
    book.post(2);
    QVERIFY(book.claim(1));
    QVERIFY(book.takeOver(2));
    book.silence();
    book.post(3);
    QCOMPARE(book.state(1), RingBook::State::Silenced);
    QCOMPARE(book.state(2), RingBook::State::TakenOver); // the window has rung it already
    QCOMPARE(book.state(3), RingBook::State::Pending);
    QVERIFY(!book.finish(1));
    QVERIFY(!book.finish(2));
    QVERIFY(book.claim(3));
    QVERIFY(book.finish(3));
}

QTEST_APPLESS_MAIN(TestRingBook)

#include "tst_ring_book.moc"
