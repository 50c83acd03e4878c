#pragma once

struct ca_context;

// The desktop's bell: the sound theme's "bell" event through libcanberra, or the windowing
// system's beep where no sound can be played. Playing never waits for the sound to end.
class Bell
{
public:
    Bell();
    ~Bell();

    void ring();

private:
    Bell(const Bell &) = delete;
    Bell &operator=(const Bell &) = delete;

    bool playThemeBell();

    ca_context *m_context = nullptr;
    bool m_contextFailed = false;
};
