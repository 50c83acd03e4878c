// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "sound/sound_file.h"

#include "sound/handles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

// The first match wins, folder before extension: a .wav in the user's folder beats an .oga in a
// system one.
std::string themeSound(const char *name)
{
    std::vector<std::filesystem::path> folders;
    if (const char *home = std::getenv("XDG_DATA_HOME"); home && *home)
        folders.emplace_back(home);
    else if (const char *user = std::getenv("HOME"); user && *user)
        folders.push_back(std::filesystem::path(user) / ".local/share");
    const char *dirs = std::getenv("XDG_DATA_DIRS");
    std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    // Empty entries are skipped, and min() turns a missing colon into the end of the list.
    // "/a::/b" gives "/a" at 0, nothing at 3 and "/b" at 4; start then becomes 7, past the size of
    // 6, and the loop ends.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start)
            folders.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    for (const auto &folder : folders) {
        for (const char *extension : { ".oga", ".ogg", ".wav" }) {
            const auto file =
                folder / "sounds/freedesktop/stereo" / (std::string(name) + extension);
            // With an error code the check does not throw, so a folder that cannot be read counts
            // as having no file.
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error))
                return file.string();
        }
    }
    return {};
}

namespace {

// Works in place: frame f is written at index f, never beyond its own samples at f * channels, so
// no unread sample is overwritten.
void downmixToMono(std::vector<int16_t> &data, int channels)
{
    const std::size_t frames = data.size() / std::size_t(channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        long sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += data[frame * std::size_t(channels) + std::size_t(channel)];
        data[frame] = int16_t(sum / channels);
    }
    data.resize(frames);
}

} // namespace

Decoded decode(const std::string &file, Samples &samples)
{
    samples = {};
    SF_INFO info {};
    const Handles::SoundFile sound(sf_open(file.c_str(), SFM_READ, &info));
    if (!sound || info.channels <= 0 || info.samplerate <= 0 || info.frames <= 0)
        return Decoded::Unreadable;
    // Checked before the buffer is allocated. At 48000 Hz the limit is 480000 frames, and a sound
    // of exactly that length still passes.
    if (info.frames > sf_count_t(LongestBell) * info.samplerate)
        return Decoded::TooLong;
    samples.data.resize(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t frames = sf_readf_short(sound.get(), samples.data.data(), info.frames);
    if (frames <= 0) {
        samples = {};
        return Decoded::Unreadable;
    }
    // Fewer frames may be read than the header announced; the zeros left behind them are cut off.
    samples.data.resize(std::size_t(frames) * std::size_t(info.channels));
    samples.rate = info.samplerate;
    samples.channels = info.channels;
    if (info.channels > 2) {
        downmixToMono(samples.data, info.channels);
        samples.channels = 1;
    }
    return Decoded::Bell;
}
