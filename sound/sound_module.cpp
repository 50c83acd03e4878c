// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "sound/sound_module.h"

#include "sound/bell_worker.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT void tockalooRunBellWorker(const std::shared_ptr<BellQueue> &queue,
                                                    Bell::StreamAt streamAt)
{
    BellWorker worker(queue, streamAt);
    worker.run();
}

// The type the Bell resolves it as.
static_assert(std::is_same_v<decltype(&tockalooRunBellWorker), SoundModule::RunWorker>);
