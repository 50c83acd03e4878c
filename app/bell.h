#pragma once

struct ca_context;

// The desktop's bell: the sound theme's "bell" event through libcanberra, or the windowing
// system's beep where no sound can be played. Playing never waits for the sound to end.
class Bell
{
public:
    Bell();
    ~Bell();

    // Opens the sound system ahead of the first ring, which then sounds without delay.
    void prepare();
    void ring();

private:
    Bell(const Bell &) = delete;
    Bell &operator=(const Bell &) = delete;

    bool playThemeBell();

    ca_context *m_context = nullptr;
};
