#include "bell.h"

#include <QApplication>

#include <alsa/asoundlib.h>
#include <canberra.h>

namespace {
// Without a sound card ALSA prints its lookup failures on standard error; a timer with no
// sound should stay quiet and fall back to the system beep instead.
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) { }
} // namespace

Bell::Bell() = default;

Bell::~Bell()
{
    if (m_context)
        ca_context_destroy(m_context);
}

void Bell::ring()
{
    if (!playThemeBell())
        QApplication::beep();
}

void Bell::prepare()
{
    if (m_context)
        return;
    // Not at start-up: the window should appear without waiting for the sound system.
    snd_lib_error_set_handler(&ignoreAlsaError);
    if (ca_context_create(&m_context) != CA_SUCCESS) {
        m_context = nullptr;
        return;
    }
    ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, "Tockaloo", CA_PROP_APPLICATION_ID,
                            TOCKALOO_APP_ID, CA_PROP_APPLICATION_ICON_NAME, TOCKALOO_APP_ID,
                            nullptr);
    // Connects to the sound server or device now rather than on the first play. Where that
    // fails, each play tries again, so a sound server started later is still found.
    ca_context_open(m_context);
}

bool Bell::playThemeBell()
{
    prepare();
    if (!m_context)
        return false;
    return ca_context_play(m_context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                           "Countdown bell", nullptr)
           == CA_SUCCESS;
}
