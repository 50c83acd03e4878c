// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The checked arithmetic under the dial and the countdown: rounding as the original's integer
// conversion does, and faults that end the program with one line (each in a child process).
#include "base/checked_arith.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QTest>

#include <limits>

// Tries the checked arithmetic at its limits: in this process for the results it must give, and in
// a child process for the input it must refuse. faultEndsTheProgram() hands a fault's name to
// TestSupport::verifyFaultEndsChild(), and main() is the other end: when childScenario() returns a
// name, it commits that one fault and runs no tests. The names in the data table and in main()
// must therefore match.
class TestCheckedArith : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundsTiesToEven_data();
    void roundsTiesToEven();
    void faultEndsTheProgram_data();
    void faultEndsTheProgram();
};

void TestCheckedArith::roundsTiesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    // Halves tell the rounding modes apart: rounding away from zero would turn 0.5 into 1 and 2.5
    // into 3, and cutting off would turn 1.5 into 1.
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("108.5") << 108.5 << 108;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("2.4999") << 2.4999 << 2;
    // Both ends of the range must still pass; a double holds every 32-bit integer exactly.
    QTest::newRow("int32 max") << 2147483647.0 << std::numeric_limits<qint32>::max();
    QTest::newRow("int32 min") << -2147483648.0 << std::numeric_limits<qint32>::min();
}

void TestCheckedArith::roundsTiesToEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(roundToInt32(value), rounded);
}

void TestCheckedArith::faultEndsTheProgram_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("rounding out of range") << QStringLiteral("round");
    QTest::newRow("not a number") << QStringLiteral("nan");
    QTest::newRow("32-bit overflow") << QStringLiteral("add");
    QTest::newRow("32-bit underflow") << QStringLiteral("subtract");
}

void TestCheckedArith::faultEndsTheProgram()
{
    QFETCH(QString, fault);
    TestSupport::verifyFaultEndsChild(fault);
}

int main(int argc, char *argv[])
{
    const QByteArray fault = TestSupport::childScenario();
    if (!fault.isEmpty()) {
        return TestSupport::commitFault([&fault] {
            constexpr qint32 top = std::numeric_limits<qint32>::max();
            constexpr qint32 bottom = std::numeric_limits<qint32>::min();
            // 3e9 lies above the largest value, 2147483647, while top + 1 and bottom - 1 miss the
            // range by just one.
            if (fault == "round")
                roundToInt32(3e9);
            else if (fault == "nan")
                checkedFloat(std::numeric_limits<double>::quiet_NaN(), "a test");
            else if (fault == "add")
                checkedAdd(top, 1);
            else if (fault == "subtract")
                checkedSub(bottom, 1);
        });
    }
    QCoreApplication app(argc, argv);
    TestCheckedArith test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_checked_arith.moc"
