// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/bell.h"

#include <memory>

class BellQueue;

// The bell's worker as a module (libtockaloo-sound.so), which alone links the sound
// libraries: the Bell loads it on the worker's thread at the first request and runs the
// worker there until the queue quits. The module reaches the queue through the functions the
// program exports for it (bell_queue.dynamic).
namespace SoundModule {

using RunWorker = void (*)(const std::shared_ptr<BellQueue> &queue, Bell::StreamAt streamAt);
inline constexpr char RunWorkerName[] = "tockalooRunBellWorker";

} // namespace SoundModule
