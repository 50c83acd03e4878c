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

const char *sliderName = nullptr;

// Qt's own slider interface is private, so its value is given here as Qt gives it.
class Interface : public QAccessibleWidget,
                  public QAccessibleValueInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ,
                  public QAccessibleAttributesInterface
#endif
{
public:
    explicit Interface(QSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (type == QAccessible::AttributesInterface)
            return static_cast<QAccessibleAttributesInterface *>(this);
#endif
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override
    {
        return slider()->value();
    }
    void setCurrentValue(const QVariant &value) override
    {
        slider()->setValue(value.toInt());
    }
    QVariant maximumValue() const override
    {
        return slider()->maximum();
    }
    QVariant minimumValue() const override
    {
        return slider()->minimum();
    }
    QVariant minimumStepSize() const override
    {
        return slider()->singleStep();
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QList<QAccessible::Attribute> attributeKeys() const override
    {
        return { QAccessible::Attribute::Custom };
    }
    QVariant attributeValue(QAccessible::Attribute key) const override
    {
        if (key != QAccessible::Attribute::Custom)
            return {};
        return QVariant::fromValue(QHash<QString, QString> {
            { QStringLiteral("valuetext"), slider()->accessibleDescription() } });
    }
#endif

private:
    QSlider *slider() const
    {
        return static_cast<QSlider *>(widget());
    }
};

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
    if (sliderName)
        return;
    sliderName = objectName;
    QAccessible::installFactory(&factory);
}

} // namespace SliderAccessible
