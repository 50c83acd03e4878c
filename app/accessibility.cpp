// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLoggingCategory>
#include <QSlider>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

namespace Accessibility {

namespace {

const char *windowObjectName = nullptr;
const char *markObjectName = nullptr;
const char *sliderObjectName = nullptr;

bool named(QObject *object, const char *name)
{
    return object && object->isWidgetType() && object->objectName() == QLatin1String(name);
}

// The window's children as Qt gives them, but for the mark.
class Window : public QAccessibleWidget
{
public:
    explicit Window(QWidget *window)
        : QAccessibleWidget(window)
    { }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> shown = children();
        return index >= 0 && index < shown.size() ? shown.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> children() const
    {
        QList<QAccessibleInterface *> shown;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (child && !named(child->object(), markObjectName))
                shown << child;
        }
        return shown;
    }
};

// A slider whose setting is its description. It has no value interface: a screen reader
// would read the position out as a number, and as a percentage of the range.
class Slider : public QAccessibleWidget
{
public:
    explicit Slider(QSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    { }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::increaseAction()
                                                << QAccessibleActionInterface::decreaseAction();
    }

    // As the arrow keys move it.
    void doAction(const QString &actionName) override
    {
        auto *slider = static_cast<QSlider *>(widget());
        if (actionName == QAccessibleActionInterface::increaseAction())
            slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        else if (actionName == QAccessibleActionInterface::decreaseAction())
            slider->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == u"QSlider" && named(object, sliderObjectName))
        return new Slider(static_cast<QSlider *>(object));
    if (named(object, windowObjectName)
        && className == QLatin1String(object->metaObject()->className()))
        return new Window(static_cast<QWidget *>(object));
    return nullptr;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The change of a name or a description as Qt 6.8 sends it, with the new text. Qt before 6.8
// sends the object instead, which Orca 43 cannot speak, and has no public way to send the
// text: the signal goes on Qt's own connection to the accessibility bus (named "a11y"), from
// the path Qt gives each object by its unique id. orca_speech hears it on Debian 12.
void sendPropertyChange(QAccessibleInterface *accessible, const QString &property,
                        const QString &text)
{
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return;
    const QString prefix = QStringLiteral("/org/a11y/atspi/accessible/");
    QDBusMessage change = QDBusMessage::createSignal(
        prefix + QString::number(QAccessible::uniqueId(accessible)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(prefix + u"root");
    application.endStructure();
    change << property << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
           << QVariant::fromValue(application);
    bus.send(change);
}
#endif

// Every event of the program passes here on its way to the accessibility bus.
void relay(QAccessibleEvent *event)
{
    QAccessibleInterface *accessible = event->accessibleInterface();
    // The slider's value changes with its position, but it has no value to tell (Qt would
    // warn of the missing interface); its description tells the change.
    if (event->type() == QAccessible::ValueChanged && accessible && !accessible->valueInterface())
        return;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (accessible && event->type() == QAccessible::NameChanged) {
        sendPropertyChange(accessible, QStringLiteral("accessible-name"),
                           accessible->text(QAccessible::Name));
        return;
    }
    if (accessible && event->type() == QAccessible::DescriptionChanged) {
        sendPropertyChange(accessible, QStringLiteral("accessible-description"),
                           accessible->text(QAccessible::Description));
        return;
    }
#endif
    // The rest as Qt sends it: with no handler installed, Qt hands an event to the platform.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&relay);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// What a screen reader speaks when it shows; not among the window's children, so it is
// found only through its own event.
class Notification : public QAccessibleObject
{
public:
    Notification(QObject *announcer, QWidget *window)
        : QAccessibleObject(announcer)
        , m_window(window)
    { }

    QString message;

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_window);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? message : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QWidget *m_window;
};
#endif

} // namespace

void install(const char *windowName, const char *markName, const char *sliderName)
{
    if (windowObjectName)
        return;
    windowObjectName = windowName;
    markObjectName = markName;
    sliderObjectName = sliderName;
    QAccessible::installFactory(&factory);
    QAccessible::installUpdateHandler(&relay);
    // Qt's bridge to the accessibility bus warns of its own loose ends, which nobody running
    // the program can act on: Qt 6.8 prints "Subscription string not handled" for each
    // listener Orca 48 registers, dozens of lines a run. QT_LOGGING_RULES still shows them.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
}

void announce(QWidget *window, const QString &message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window, message);
    QAccessible::updateAccessibility(&announcement);
#else
    if (!QAccessible::isActive())
        return;
    const QString name = QStringLiteral("tockaloo-announcement");
    auto *announcer = window->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    if (!announcer) {
        announcer = new QObject(window);
        announcer->setObjectName(name);
        QAccessible::registerAccessibleInterface(new Notification(announcer, window));
    }
    auto *notification =
        dynamic_cast<Notification *>(QAccessible::queryAccessibleInterface(announcer));
    if (!notification)
        return;
    notification->message = message;
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

} // namespace Accessibility
