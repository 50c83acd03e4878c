// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/slider_accessible.h"

#include <QAccessibleWidget>
#include <QSlider>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAttributesInterface>
#endif

namespace SliderAccessible {

namespace {

// Both the name the factory matches and the mark that install() has run. Only the pointer is kept,
// so the characters must stay valid as long as the factory can be called.
const char *sliderName = nullptr;

// Qt's own slider interface is private, so its value is given here as Qt gives it.
class ValueInterface : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ValueInterface(QSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    { }

    // The result travels as void *, so each case must first cast to the exact base asked for: with
    // several bases their addresses differ, and the caller casts straight back to that one.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return slider()->value(); }
    // QSlider clamps to its range: with a range of 1 to 60, text that is no number becomes 0 and
    // sets 1.
    void setCurrentValue(const QVariant &value) override { slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

protected:
    // The cast holds because the constructor takes nothing but a QSlider.
    QSlider *slider() const { return static_cast<QSlider *>(widget()); }
};

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// The words as the "valuetext" attribute, which screen readers speak in place of the number.
class Interface : public ValueInterface, public QAccessibleAttributesInterface
{
public:
    using ValueInterface::ValueInterface;

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::AttributesInterface)
            return static_cast<QAccessibleAttributesInterface *>(this);
        return ValueInterface::interface_cast(type);
    }

    QList<QAccessible::Attribute> attributeKeys() const override
    {
        return { QAccessible::Attribute::Custom };
    }

    // Read from the slider at each query, so whoever changes the value must keep the accessible
    // description in step with it. A description of "5 minutes" gives { "valuetext": "5 minutes"
    // }.
    QVariant attributeValue(QAccessible::Attribute key) const override
    {
        if (key != QAccessible::Attribute::Custom)
            return {};
        const QHash<QString, QString> custom { { QStringLiteral("valuetext"),
                                                 slider()->accessibleDescription() } };
        return QVariant::fromValue(custom);
    }
};
#else
using Interface = ValueInterface;
#endif

// Qt tries the object's class name, then those of its base classes, so a subclass of QSlider can
// match too. Null leaves the object to Qt's other factories; a returned interface belongs to Qt.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className != u"QSlider" || !object || !object->isWidgetType()
        || object->objectName() != QLatin1String(sliderName))
        return nullptr;
    return new Interface(static_cast<QSlider *>(object));
}

} // namespace

void install(const char *objectName)
{
    // The first name stays: a later call with another is ignored.
    if (sliderName)
        return;
    sliderName = objectName;
    QAccessible::installFactory(&factory);
}

} // namespace SliderAccessible
