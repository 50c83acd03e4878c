<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Attention</name>
    <message>
        <source>Time is up</source>
        <translation>Die Zeit ist um</translation>
    </message>
    <message>
        <source>The countdown of %1 has ended.</source>
        <extracomment>%1 is the set time as said on its own: &quot;2 seconds&quot;, or &quot;1:30&quot; in minutes mode. Where your language would have to change its case here, put it after a colon, as in &quot;Countdown over: %1.&quot;</extracomment>
        <translation>Der Countdown von %1 ist abgelaufen.</translation>
    </message>
</context>
<context>
    <name>Bell</name>
    <message>
        <source>warning: no thread for the sound (%1); the bell is the windowing system&apos;s</source>
        <translation>Warnung: kein Thread für den Ton (%1); es ertönt der Signalton des Fenstersystems</translation>
    </message>
    <message>
        <source>warning: the sound module cannot be loaded (%1); the bell is the windowing system&apos;s</source>
        <translation>Warnung: Das Tonmodul kann nicht geladen werden (%1); es ertönt der Signalton des Fenstersystems</translation>
    </message>
</context>
<context>
    <name>CheckedArith</name>
    <message>
        <source>run-time error: %1</source>
        <translation>Laufzeitfehler: %1</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>Countdown-Timer</translation>
    </message>
    <message>
        <source>Count down a time of up to an hour and ring the bell at zero</source>
        <translation>Eine Zeit von bis zu einer Stunde herunterzählen und bei null klingeln</translation>
    </message>
    <message>
        <source>timer;countdown;kitchen;alarm;</source>
        <extracomment>Search words, each ending in a semicolon; keep the English ones too if they help.</extracomment>
        <translation>Timer;Countdown;Küche;Wecker;Kurzzeitwecker;timer;countdown;</translation>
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
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Run Time</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Eingestellt</translation>
    </message>
    <message>
        <source>Select slider, then use slider and arrow keys to adjust time. Button shows mode, Seconds or Minutes.</source>
        <translation>Regler wählen und die Zeit mit den Pfeiltasten einstellen. Der Knopf zeigt den Modus.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Zifferblatt</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Zeit einstellen</translation>
    </message>
    <message>
        <source>Run time seconds</source>
        <translation>Verbleibende Sekunden</translation>
    </message>
    <message>
        <source>Run time minutes</source>
        <translation>Verbleibende Minuten</translation>
    </message>
    <message>
        <source>Set time minutes</source>
        <translation>Eingestellte Minuten</translation>
    </message>
    <message>
        <source>Set time seconds</source>
        <translation>Eingestellte Sekunden</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>A number of seconds on its own, as the slider and the notification say it: &quot;2 seconds&quot;</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>A number of minutes on its own: &quot;2 minutes&quot;</extracomment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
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
        <translation>Noch %1</translation>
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
        <translation>Eine Zeit herunterzählen und bei null klingeln</translation>
    </message>
    <message>
        <source>Tockaloo is a small countdown timer. Set a time of up to sixty seconds, or up to sixty minutes, with the slider and press Start. A dial turns as the time runs down, so the number under its mark is the time left, and at zero Tockaloo rings the desktop&apos;s bell once.</source>
        <translation>Tockaloo ist ein kleiner Countdown-Timer. Stellen Sie mit dem Regler eine Zeit von bis zu sechzig Sekunden oder bis zu sechzig Minuten ein und drücken Sie auf „Start“. Ein Zifferblatt dreht sich, während die Zeit abläuft, sodass die Zahl unter seiner Markierung die verbleibende Zeit anzeigt, und bei null lässt Tockaloo einmal den Signalton der Arbeitsumgebung erklingen.</translation>
    </message>
    <message>
        <source>Stop pauses a countdown and Start resumes it; Reset loads the set time again. Everything can be done with the keyboard: each arrow key press on the slider is exactly one second.</source>
        <translation>„Stopp“ hält einen Countdown an und „Start“ setzt ihn fort; „Reset“ lädt die eingestellte Zeit erneut. Alles lässt sich mit der Tastatur bedienen: Jeder Druck auf eine Pfeiltaste am Regler entspricht genau einer Sekunde.</translation>
    </message>
    <message>
        <source>A countdown of 42 seconds</source>
        <translation>Ein Countdown von 42 Sekunden</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show Tockaloo</source>
        <translation>Tockaloo anzeigen</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>A countdown is running</source>
        <translation>Ein Countdown läuft</translation>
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
        <translation>Aufruf: tockaloo [--help | --version]

Ein Countdown-Timer für bis zu sechzig Sekunden oder sechzig Minuten, mit einem
sich drehenden Zifferblatt. Weitere Argumente gibt es nicht; siehe tockaloo(1).

  -h, --help   diese Hilfe anzeigen und beenden
  --version    die Version anzeigen und beenden
</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option »%1«.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument »%1«.</translation>
    </message>
    <message>
        <source>%1 Try &apos;tockaloo --help&apos;.</source>
        <translation>%1 »tockaloo --help« gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>too few free file descriptors (%1 of ulimit -n %2): at least %3 needed</source>
        <translation>zu wenige freie Dateideskriptoren (%1 von ulimit -n %2): mindestens %3 nötig</translation>
    </message>
    <message>
        <source>the stack is too small (ulimit -s %1): at least %2 needed</source>
        <translation>der Stack ist zu klein (ulimit -s %1): mindestens %2 nötig</translation>
    </message>
    <message>
        <source>warning: ignoring QT_SCALE_FACTOR=%1: not a number from 0.25 to 8</source>
        <extracomment>The range as the user must type it: with a decimal point in every language.</extracomment>
        <translation>Warnung: QT_SCALE_FACTOR=%1 wird ignoriert: keine Zahl von 0.25 bis 8</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>cannot start a thread (%1): raise the limit on processes (ulimit -u) or on memory (ulimit -v)</source>
        <translation>kann keinen Thread starten (%1): Erhöhen Sie die Grenze für Prozesse (ulimit -u) oder für Speicher (ulimit -v)</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &apos;%1&apos; (QT_QPA_PLATFORM)</source>
        <translation>Qt hat kein Plattform-Plugin »%1« (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): start it in a graphical session, or under xvfb-run</source>
        <translation>keine Verbindung zu einer Anzeige möglich (%1): Starten Sie das Programm in einer grafischen Sitzung oder mit xvfb-run</translation>
    </message>
    <message>
        <source>lost the connection to the display (%1)</source>
        <translation>Verbindung zur Anzeige verloren (%1)</translation>
    </message>
    <message>
        <source>warning: no font can draw the window&apos;s texts; install the %1 package</source>
        <translation>Warnung: Keine Schrift kann die Texte des Fensters darstellen; installieren Sie das Paket %1</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): it does not answer</source>
        <translation>keine Verbindung zu einer Anzeige möglich (%1): keine Antwort</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor does not answer (%1): using the X display</source>
        <translation>Warnung: Der Wayland-Compositor antwortet nicht (%1): Die X-Anzeige wird verwendet</translation>
    </message>
    <message>
        <source>warning: the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1): no accessibility, notifications or sleep inhibitor</source>
        <translation>Warnung: Der Sitzungsbus antwortet nicht (DBUS_SESSION_BUS_ADDRESS=%1): keine Barrierefreiheit, keine Benachrichtigungen und keine Sperre des Bereitschaftsmodus</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; takes no value.</source>
        <extracomment>%1 is one of the program&apos;s options as typed (--help), given a value (--help=1).</extracomment>
        <translation>Option »%1« erlaubt keinen Wert.</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor closed the connection (%1): using the X display</source>
        <translation>Warnung: Der Wayland-Compositor hat die Verbindung geschlossen (%1): Die X-Anzeige wird verwendet</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): install the qt6-wayland package for Wayland</source>
        <translation>keine Verbindung zu einer Anzeige möglich (%1): installieren Sie für Wayland das Paket qt6-wayland</translation>
    </message>
</context>
</TS>
