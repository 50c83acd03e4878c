// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/main_window.h"

#include "app/accessibility.h"
#include "app/box_style.h"
#include "app/picture_box.h"
#include "base/checked_arith.h"
#include "desktop/attention.h"
#include "desktop/sleep_inhibitor.h"
#include "dial/dial_pictures.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// The dial drawn for a device pixel ratio of 1, 2 or 3, from the same drawing.
QImage checkedDialPicture(int scale)
{
    QImage picture = dialPicture(scale);
    if (picture.isNull())
        raiseRuntimeError("an embedded dial picture could not be read");
    return picture;
}

// The picture at or above the ratio: a fractional ratio shows a finer picture drawn down.
int dialScaleFor(qreal ratio)
{
    return std::clamp(int(std::ceil(ratio - 0.01)), 1, DialScales);
}

QFont arialBold(qreal points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setWeight(QFont::Bold);
    return font;
}

template<typename Control>
Control *place(Control *control, const char *name, QRect geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry)
{
    auto *label = place(new QLabel(text, parent), name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit *makeBox(QWidget *parent, const char *name, QRect geometry)
{
    auto *box = place(new QLineEdit(parent), name, geometry);
    // One style for the four boxes, a child of the window: it draws their frames once.
    auto *style =
        parent->findChild<QStyle *>(QStringLiteral("BoxStyle"), Qt::FindDirectChildrenOnly);
    if (!style) {
        style = new BoxStyle;
        style->setObjectName(QStringLiteral("BoxStyle"));
        style->setParent(parent);
    }
    box->setStyle(style);
    // The font before the text, so the text is laid out once.
    box->setFont(arialBold(14.25));
    box->setText(QStringLiteral("0"));
    // The program only ever writes these; typing into them would look like it sets a time.
    box->setReadOnly(true);
    return box;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, QRect geometry)
{
    auto *button = place(new QPushButton(parent), name, geometry);
    button->setFont(arialBold(14.25));
    button->setText(caption);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

Form1::Form1(QWidget *parent)
    : Form1(Bell::StreamAt::Prepare, parent)
{ }

Form1::Form1(Bell::StreamAt streamAt, QWidget *parent)
    : QWidget(parent)
    , Picture2(new PictureBox(checkedDialPicture(dialScaleFor(devicePixelRatioF())), this))
    , Picture1(new PictureBox(Picture2->image(), this))
    , m_bell(streamAt)
    , m_attention(new Attention(this, m_launcher))
    , m_inhibitor(new SleepInhibitor(this))
    , m_countdown(*this, *Picture2, *Picture1)
{
    m_dialScale = int(Picture2->image().devicePixelRatio());
    setObjectName(QStringLiteral("Form1"));
    // Before any control is seen by assistive technology.
    Accessibility::install("Form1", "Label1", "Slider1");
    setWindowTitle(QStringLiteral("Tockaloo"));
    setWindowIcon(QIcon(QStringLiteral(":/tockaloo.ico")));
    setFixedSize(424, 359);
    // A fixed window offers no maximize, in Qt's own title bar (Wayland) as under a window
    // manager.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // The layout's small labels are 49 pixels wide: a desktop's own dialog font may be too
    // wide for "Seconds", so the window brings a small dialog font of its own.
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);

    // The dial's pointer, not a word: assistive technology does not see it.
    Label1 = makeLabel(this, "Label1", QStringLiteral("V"), { 115, 0, 25, 20 });
    Label1->setFont(arialBold(14.25));

    place(Picture2, "Picture2", { 16, 24, 218, 218 });
    Picture2->setFocusPolicy(Qt::StrongFocus);
    place(Picture1, "Picture1", { 32, 32, 218, 218 });
    Picture1->setFocusPolicy(Qt::NoFocus);
    Picture1->hide();

    Slider1 = place(new QSlider(Qt::Horizontal, this), "Slider1", { 16, 248, 241, 17 });
    Slider1->setRange(0, 3600);
    Slider1->setValue(0);
    Slider1->setSingleStep(60);
    // A page is five seconds or five minutes: from one number of the dial to the next.
    Slider1->setPageStep(300);
    Slider1->setFocusPolicy(Qt::StrongFocus);
    // A drag moves the thumb (sliderMoved) and sets the value once, on release
    // (valueChanged, which keys, pages and the wheel give at once): each change of position
    // runs the slider operation once, and the time still follows the thumb while dragged.
    Slider1->setTracking(false);

    Command2 = makeButton(this, "Command2", Countdown::tr("Start"), { 16, 280, 97, 33 });
    Command3 = makeButton(this, "Command3", tr("Reset"), { 168, 280, 73, 33 });

    Text2 = makeBox(this, "Text2", { 256, 8, 65, 28 });
    Text1 = makeBox(this, "Text1", { 336, 8, 65, 30 });
    Label2 = makeLabel(this, "Label2", tr("Minutes"), { 256, 40, 73, 17 });
    Label4 = makeLabel(this, "Label4", tr("Seconds"), { 344, 40, 49, 17 });
    Label6 = makeLabel(this, "Label6", tr("Run Time"), { 288, 64, 81, 17 });
    Label6->setFont(arialBold(9.75));

    Text3 = makeBox(this, "Text3", { 256, 104, 73, 25 });
    Text4 = makeBox(this, "Text4", { 336, 104, 73, 25 });
    Label5 = makeLabel(this, "Label5", tr("Minutes"), { 256, 136, 73, 17 });
    Label3 = makeLabel(this, "Label3", tr("Seconds"), { 336, 136, 49, 17 });
    Label7 = makeLabel(this, "Label7", tr("Set Time"), { 288, 160, 81, 17 });
    Label7->setFont(arialBold(9.75));

    Command1 = makeButton(this, "Command1", Countdown::tr("Seconds"), { 272, 200, 105, 33 });
    Label8 = makeLabel(this, "Label8",
                       tr("Select slider, then use slider and arrow keys to adjust time. "
                          "Button shows mode, Seconds or Minutes."),
                       { 272, 256, 129, 81 });
    Label8->setFont(arialBold(9));
    Label8->setWordWrap(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // A precise timer plans each period from the last due time, so a long run does not drift.
    Timer1->setTimerType(Qt::PreciseTimer);

    // What a screen reader says; the buttons and labels speak their own texts.
    Picture2->setAccessibleName(tr("Dial"));
    Slider1->setAccessibleName(tr("Set time"));
    Text1->setAccessibleName(tr("Run time seconds"));
    Text2->setAccessibleName(tr("Run time minutes"));
    Text3->setAccessibleName(tr("Set time minutes"));
    Text4->setAccessibleName(tr("Set time seconds"));

    QWidget *tabChain[] = { Picture2, Slider1,  Text1, Text2, Command1,
                            Command2, Command3, Text3, Text4 };
    for (std::size_t i = 1; i < std::size(tabChain); ++i)
        setTabOrder(tabChain[i - 1], tabChain[i]);
    Picture2->setFocus();
    Picture2->installEventFilter(this);
    // Enter presses the focused button, as Space does; none is the window's default.
    for (QPushButton *button : { Command1, Command2, Command3 })
        button->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, [this] {
        m_countdown.modeSwitch();
        describeSetTime();
    });
    // Either button stops a bell still ringing from the last end.
    connect(Command2, &QPushButton::clicked, this, [this] {
        m_bell.silence();
        m_countdown.startStop();
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        m_bell.silence();
        m_countdown.reset();
    });
    connect(Timer1, &QTimer::timeout, this, [this] {
        m_countdown.tick();
        if (timerState().Stopped == 0)
            m_launcher.showProgress(runFraction(timerState()));
    });
    connect(Slider1, &QSlider::valueChanged, this, [this] {
        m_countdown.slider();
        describeSetTime();
    });
    connect(Slider1, &QSlider::sliderMoved, this, [this] {
        m_countdown.slider();
        describeSetTime();
    });

    m_countdown.load();
    describeSetTime();
    describeRunTime();
}

Form1::~Form1()
{
    // Closed while counting, or after an end nobody saw: the launcher shows neither any
    // more. The inhibitor and the notification go with their owners.
    m_launcher.hideProgress();
    m_launcher.setUrgent(false);
}

QString Form1::timeInWords(qint32 minutes, qint32 seconds)
{
    //: A number of seconds on its own, as the slider and the notification say it: "2 seconds"
    const QString secondsText = tr("%n second(s)", nullptr, seconds);
    if (minutes == 0)
        return secondsText;
    //: A number of minutes on its own: "2 minutes"
    const QString minutesText = tr("%n minute(s)", nullptr, minutes);
    if (seconds == 0)
        return minutesText;
    //: A time of minutes and seconds: "1 minute 30 seconds" (Japanese and Chinese put no
    //: space between them)
    return tr("%1 %2").arg(minutesText, secondsText);
}

void Form1::describeSetTime()
{
    // The time the thumb stands for, in the mode's units, as the slider operation reads it.
    const qint32 position = Slider1->sliderPosition();
    const QString words = timerState().Mode == MinutesMode
                              ? timeInWords(position / 60, position % 60)
                              : timeInWords(0, position / 60);
    // Set again only when it changes, as a screen reader speaks every change.
    if (Slider1->accessibleDescription() != words)
        Slider1->setAccessibleDescription(words);
}

void Form1::describeRunTime()
{
    const TimerState &state = timerState();
    const qint32 seconds = roundToInt32(state.RunSeconds);
    const qint32 minutes = state.Mode == MinutesMode ? roundToInt32(state.RunMinutes) : 0;
    //: What the dial shows, as a screen reader says it: "1 minute 30 seconds left"
    const QString words = tr("%1 left").arg(timeInWords(minutes, seconds));
    if (Picture2->accessibleDescription() != words)
        Picture2->setAccessibleDescription(words);
}

void Form1::ding()
{
    Q_EMIT dinged();
    m_bell.ring();
}

void Form1::countdownFinished()
{
    const TimerState &state = timerState();
    QString setTime = timeInWords(0, roundToInt32(state.SetSeconds));
    if (state.Mode == MinutesMode) {
        const QString seconds = numberText(state.SetSeconds).rightJustified(2, u'0');
        setTime = QStringLiteral("%1:%2").arg(numberText(state.SetMinutes), seconds);
    }
    // Screen readers hear the end, never the ticks: the boxes change every second. An end
    // nobody saw gets the desktop's notification, which screen readers read out too.
    if (isActiveWindow())
        Accessibility::announce(this, Attention::tr("Time is up"));
    m_attention->countdownFinished(setTime);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // A platform may change the window's ratio after the screen change, or without one.
        if (event->type() == QEvent::DevicePixelRatioChange)
            followScreen();
#endif
        return false;
    }
    // The dial's description follows the run time, but not while the dial has the focus,
    // where a screen reader would speak every tick: it is brought up to date as the focus
    // comes, before assistive technology hears of the focus.
    if (watched == Picture2) {
        if (event->type() == QEvent::FocusIn)
            describeRunTime();
        return false;
    }
    // The buttons'.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && modifiers == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                static_cast<QPushButton *>(watched)->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QWindow *window = windowHandle()) {
        connect(window, &QWindow::screenChanged, this, &Form1::followScreen, Qt::UniqueConnection);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        window->installEventFilter(this);
#endif
    }
    followScreen();
}

void Form1::followScreen()
{
    const int scale = dialScaleFor(devicePixelRatioF());
    if (scale == m_dialScale)
        return;
    m_dialScale = scale;
    const QImage picture = checkedDialPicture(scale);
    Picture1->setImage(picture);
    Picture2->setImage(picture);
    m_countdown.redrawDial();
}

void Form1::display()
{
    m_countdown.display();
}

void Form1::setBoxText(Box box, const QString &text)
{
    QLineEdit *const boxes[] = { Text1, Text2, Text3, Text4 };
    QLineEdit *target = boxes[int(box)];
    // Rewriting the same text would lay it out and repaint it for nothing, once a second.
    if (target->text() != text)
        target->setText(text);
    if ((box == Box::Text1 || box == Box::Text2) && !Picture2->hasFocus())
        describeRunTime();
}

void Form1::setStartStopCaption(const QString &caption)
{
    Command2->setText(caption);
}

void Form1::setModeCaption(const QString &caption)
{
    Command1->setText(caption);
}

void Form1::setTimerEnabled(bool enabled)
{
    if (enabled)
        Timer1->start();
    else
        Timer1->stop();
}

void Form1::countdownStarted()
{
    // The countdown will end with the bell; get the sound system ready while it runs.
    m_bell.prepare();
    m_attention->withdraw();
    m_inhibitor->hold();
    m_launcher.showProgress(runFraction(timerState()));
}

void Form1::countdownStopped()
{
    m_inhibitor->release();
    m_launcher.hideProgress();
}

void Form1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The window keeps its one size: a maximize or full screen asked for by the desktop (a
    // shortcut, a double click on the title) is undone.
    if (event->type() == QEvent::WindowStateChange
        && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
}

qint32 Form1::sliderPosition() const
{
    // The thumb's position: during a drag sliderMoved arrives before value() follows.
    return Slider1->sliderPosition();
}

void Form1::setSliderSingleStep(qint32 step)
{
    Slider1->setSingleStep(step);
}
