// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The bell as 16-bit interleaved samples, decoded once from the sound theme's file.
struct Samples
{
    std::vector<int16_t> data;
    int channels = 0;
    int rate = 0;

    std::size_t bytes() const { return data.size() * sizeof(int16_t); }
    std::size_t frames() const { return channels > 0 ? data.size() / std::size_t(channels) : 0; }
};

// A bell is short; a longer sound in the theme is not one, and would overlap the next ring.
inline constexpr int LongestBell = 10; // seconds, at any rate

// The sound theme's file for a sound: the user's and the system's data folders, the
// freedesktop theme, laid out as freedesktop sound themes are. Empty where there is none.
std::string themeSound(const char *name);

enum class Decoded {
    Bell,
    TooLong, // no bell: longer than LongestBell
    Unreadable, // missing, or no sound libsndfile reads
};
// Reads the whole file. More than two channels are averaged into one: a stream of more needs
// a channel map the server may not have (eight and more have none by default), and a bell is
// mono.
Decoded decode(const std::string &file, Samples &samples);
