<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Attention</name>
    <message>
        <source>Time is up</source>
        <translation>De tijd is om</translation>
    </message>
    <message>
        <source>The countdown of %1 has ended.</source>
        <extracomment>%1 is the set time as said on its own: &quot;2 seconds&quot;, or &quot;1:30&quot; in minutes mode. Where your language would have to change its case here, put it after a colon, as in &quot;Countdown over: %1.&quot;</extracomment>
        <translation>Het aftellen van %1 is afgelopen.</translation>
    </message>
</context>
<context>
    <name>Bell</name>
    <message>
        <source>warning: no thread for the sound (%1); the bell is the windowing system&apos;s</source>
        <translation>waarschuwing: geen thread voor het geluid (%1); de bel is die van het venstersysteem</translation>
    </message>
    <message>
        <source>warning: the sound module cannot be loaded (%1); the bell is the windowing system&apos;s</source>
        <translation>waarschuwing: de geluidsmodule kan niet worden geladen (%1); de bel is die van het venstersysteem</translation>
    </message>
</context>
<context>
    <name>CheckedArith</name>
    <message>
        <source>run-time error: %1</source>
        <translation>uitvoeringsfout: %1</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Tockaloo</source>
        <translation>Tockaloo</translation>
    </message>
    <message>
        <source>Countdown Timer</source>
        <translation>Afteltimer</translation>
    </message>
    <message>
        <source>Count down a time of up to an hour and ring the bell at zero</source>
        <translation>Tel een tijd van maximaal een uur af en laat bij nul de bel klinken</translation>
    </message>
    <message>
        <source>timer;countdown;kitchen;alarm;</source>
        <extracomment>Search words, each ending in a semicolon; keep the English ones too if they help.</extracomment>
        <translation>timer;aftellen;keuken;wekker;countdown;</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Run Time</source>
        <translation>Resterend</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Ingesteld</translation>
    </message>
    <message>
        <source>Select slider, then use slider and arrow keys to adjust time. Button shows mode, Seconds or Minutes.</source>
        <translation>Kies de schuifregelaar en stel de tijd in met de pijltoetsen. De knop toont de modus: seconden of minuten.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Wijzerplaat</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Tijd instellen</translation>
    </message>
    <message>
        <source>Run time seconds</source>
        <translation>Resterende seconden</translation>
    </message>
    <message>
        <source>Run time minutes</source>
        <translation>Resterende minuten</translation>
    </message>
    <message>
        <source>Set time minutes</source>
        <translation>Ingestelde minuten</translation>
    </message>
    <message>
        <source>Set time seconds</source>
        <translation>Ingestelde seconden</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>A number of seconds on its own, as the slider and the notification say it: &quot;2 seconds&quot;</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>A number of minutes on its own: &quot;2 minutes&quot;</extracomment>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time of minutes and seconds: &quot;1 minute 30 seconds&quot; (Japanese and Chinese put no space between them)</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>What the dial shows, as a screen reader says it: &quot;1 minute 30 seconds left&quot;</extracomment>
        <translation>Nog %1</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Tockaloo</source>
        <translation>Tockaloo</translation>
    </message>
    <message>
        <source>Count down a time and ring the bell at zero</source>
        <translation>Tel een tijd af en laat bij nul de bel klinken</translation>
    </message>
    <message>
        <source>Tockaloo is a small countdown timer. Set a time of up to sixty seconds, or up to sixty minutes, with the slider and press Start. A dial turns as the time runs down, so the number under its mark is the time left, and at zero Tockaloo rings the desktop&apos;s bell once.</source>
        <translation>Tockaloo is een kleine afteltimer. Stel met de schuifregelaar een tijd in van maximaal zestig seconden, of maximaal zestig minuten, en druk op Starten. Een wijzerplaat draait terwijl de tijd afloopt, zodat het getal onder de markering de resterende tijd is, en bij nul laat Tockaloo eenmaal de bel van het bureaublad klinken.</translation>
    </message>
    <message>
        <source>Stop pauses a countdown and Start resumes it; Reset loads the set time again. Everything can be done with the keyboard: each arrow key press on the slider is exactly one second.</source>
        <translation>Stoppen pauzeert het aftellen en Starten hervat het; Reset laadt de ingestelde tijd opnieuw. Alles kan met het toetsenbord: elke druk op een pijltoets bij de schuifregelaar is precies één seconde.</translation>
    </message>
    <message>
        <source>A countdown of 42 seconds</source>
        <translation>Aftellen van 42 seconden</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show Tockaloo</source>
        <translation>Tockaloo tonen</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>A countdown is running</source>
        <translation>Er wordt afgeteld</translation>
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
        <translation>Gebruik: tockaloo [--help | --version]

Een afteltimer tot zestig seconden of zestig minuten, met een draaiende
wijzerplaat. Het programma accepteert geen andere argumenten; zie tockaloo(1).

  -h, --help   deze hulp tonen en afsluiten
  --version    de versie tonen en afsluiten
</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>schrijffout: %1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 Try &apos;tockaloo --help&apos;.</source>
        <translation>%1 Probeer &apos;tockaloo --help&apos; voor meer informatie.</translation>
    </message>
    <message>
        <source>too few free file descriptors (%1 of ulimit -n %2): at least %3 needed</source>
        <translation>te weinig vrije bestandsdescriptors (%1 van ulimit -n %2): minstens %3 nodig</translation>
    </message>
    <message>
        <source>the stack is too small (ulimit -s %1): at least %2 needed</source>
        <translation>de stack is te klein (ulimit -s %1): minstens %2 nodig</translation>
    </message>
    <message>
        <source>warning: ignoring QT_SCALE_FACTOR=%1: not a number from 0.25 to 8</source>
        <extracomment>The range as the user must type it: with a decimal point in every language.</extracomment>
        <translation>waarschuwing: QT_SCALE_FACTOR=%1 wordt genegeerd: geen getal van 0.25 tot 8</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY en WAYLAND_DISPLAY zijn geen van beide ingesteld</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>geen reden opgegeven</translation>
    </message>
    <message>
        <source>cannot start a thread (%1): raise the limit on processes (ulimit -u) or on memory (ulimit -v)</source>
        <translation>kan geen thread starten (%1): verhoog de limiet op processen (ulimit -u) of op geheugen (ulimit -v)</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &apos;%1&apos; (QT_QPA_PLATFORM)</source>
        <translation>Qt heeft geen platformplug-in &apos;%1&apos; (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): start it in a graphical session, or under xvfb-run</source>
        <translation>kan geen verbinding maken met een beeldscherm (%1): start het programma in een grafische sessie of met xvfb-run</translation>
    </message>
    <message>
        <source>lost the connection to the display (%1)</source>
        <translation>de verbinding met het beeldscherm is verbroken (%1)</translation>
    </message>
    <message>
        <source>warning: no font can draw the window&apos;s texts; install the %1 package</source>
        <translation>waarschuwing: geen lettertype kan de teksten van het venster weergeven; installeer het pakket %1</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): it does not answer</source>
        <translation>kan geen verbinding maken met een beeldscherm (%1): het reageert niet</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor does not answer (%1): using the X display</source>
        <translation>waarschuwing: de Wayland-compositor reageert niet (%1): het X-beeldscherm wordt gebruikt</translation>
    </message>
    <message>
        <source>warning: the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1): no accessibility, notifications or sleep inhibitor</source>
        <translation>waarschuwing: de sessiebus reageert niet (DBUS_SESSION_BUS_ADDRESS=%1): geen toegankelijkheid, meldingen of slaapstandblokkering</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; takes no value.</source>
        <extracomment>%1 is one of the program&apos;s options as typed (--help), given a value (--help=1).</extracomment>
        <translation>Optie &apos;%1&apos; accepteert geen waarde.</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor closed the connection (%1): using the X display</source>
        <translation>waarschuwing: de Wayland-compositor heeft de verbinding gesloten (%1): het X-beeldscherm wordt gebruikt</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): install the qt6-wayland package for Wayland</source>
        <translation>kan geen verbinding maken met een beeldscherm (%1): installeer voor Wayland het pakket qt6-wayland</translation>
    </message>
</context>
</TS>
