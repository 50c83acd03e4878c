// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

// The baselines' bare window: a slider and a label, nothing of Tockaloo, at Tockaloo's size
// and in its fonts (Arial, regular 8.25 and bold 14.25 points). Returns the label.
inline QLabel *makeBareWindow(QWidget &window)
{
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setPointSizeF(8.25);
    window.setFont(windowFont);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QSlider(Qt::Horizontal));
    auto *label = new QLabel(QStringLiteral("3600"));
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPointSizeF(14.25);
    labelFont.setWeight(QFont::Bold);
    label->setFont(labelFont);
    layout->addWidget(label);
    window.setFixedSize(424, 359);
    return label;
}
