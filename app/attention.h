#pragma once

#include <QObject>

class QWidget;

// The end of a countdown seen from outside the window: when the window is not the active
// one, it asks the window manager for attention and sends one desktop notification, which
// is withdrawn when the window becomes active or the next countdown starts. Without a
// session bus nothing is sent and nothing waits.
class Attention : public QObject
{
    Q_OBJECT

public:
    explicit Attention(QWidget *window);
    ~Attention() override;

    // The countdown reached zero; setTime says what was set ("10 seconds", "12:34").
    void countdownFinished(const QString &setTime);
    void withdraw();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY_MOVE(Attention)

    void closeNotification(uint id);

    QWidget *m_window;
    uint m_notification = 0;
    // A Notify whose reply has not come yet: withdrawn as soon as its id is known.
    bool m_sending = false;
    bool m_withdrawWhenSent = false;
};
