<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Attention</name>
    <message>
        <source>Time is up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The countdown of %1 has ended.</source>
        <extracomment>%1 is the set time as said on its own: &quot;2 seconds&quot;, or &quot;1:30&quot; in minutes mode. Where your language would have to change its case here, put it after a colon, as in &quot;Countdown over: %1.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bell</name>
    <message>
        <source>warning: no thread for the sound (%1); the bell is the windowing system&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: the sound module cannot be loaded (%1); the bell is the windowing system&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckedArith</name>
    <message>
        <source>run-time error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Tockaloo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count down a time of up to an hour and ring the bell at zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timer;countdown;kitchen;alarm;</source>
        <extracomment>Search words, each ending in a semicolon; keep the English ones too if they help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select slider, then use slider and arrow keys to adjust time. Button shows mode, Seconds or Minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run time seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run time minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set time minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set time seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>A number of seconds on its own, as the slider and the notification say it: &quot;2 seconds&quot;</extracomment>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>A number of minutes on its own: &quot;2 minutes&quot;</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time of minutes and seconds: &quot;1 minute 30 seconds&quot; (Japanese and Chinese put no space between them)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>What the dial shows, as a screen reader says it: &quot;1 minute 30 seconds left&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Tockaloo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count down a time and ring the bell at zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tockaloo is a small countdown timer. Set a time of up to sixty seconds, or up to sixty minutes, with the slider and press Start. A dial turns as the time runs down, so the number under its mark is the time left, and at zero Tockaloo rings the desktop&apos;s bell once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop pauses a countdown and Start resumes it; Reset loads the set time again. Everything can be done with the keyboard: each arrow key press on the slider is exactly one second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A countdown of 42 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show Tockaloo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>A countdown is running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Usage: tockaloo [--help | --version]

A countdown timer of up to sixty seconds or sixty minutes, with a turning dial.
It takes no other arguments; see tockaloo(1).

  -h, --help   show this help and exit
  --version    show the version and exit
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Try &apos;tockaloo --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too few free file descriptors (%1 of ulimit -n %2): at least %3 needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stack is too small (ulimit -s %1): at least %2 needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: ignoring QT_SCALE_FACTOR=%1: not a number from 0.25 to 8</source>
        <extracomment>The range as the user must type it: with a decimal point in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot start a thread (%1): raise the limit on processes (ulimit -u) or on memory (ulimit -v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt has no platform plugin &apos;%1&apos; (QT_QPA_PLATFORM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): start it in a graphical session, or under xvfb-run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lost the connection to the display (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: no font can draw the window&apos;s texts; install the %1 package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): it does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: the Wayland compositor does not answer (%1): using the X display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1): no accessibility, notifications or sleep inhibitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; takes no value.</source>
        <extracomment>%1 is one of the program&apos;s options as typed (--help), given a value (--help=1).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: the Wayland compositor closed the connection (%1): using the X display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): install the qt6-wayland package for Wayland</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
