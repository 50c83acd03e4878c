// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

// The embedded dial pictures, one drawing made for device pixel ratios 1, 2 and 3: the one
// place that names them, for the program, the tests and the benchmarks. The resources come
// with the assets library.
inline constexpr int DialScales = 3;

// The resource path of the picture for a scale of 1 to DialScales.
QString dialPictureName(int scale);
// That picture, its device pixel ratio set; null if missing.
QImage dialPicture(int scale);
