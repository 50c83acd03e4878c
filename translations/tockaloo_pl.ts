<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Attention</name>
    <message>
        <source>Time is up</source>
        <translation>Czas minął</translation>
    </message>
    <message>
        <source>The countdown of %1 has ended.</source>
        <extracomment>%1 is the set time as said on its own: &quot;2 seconds&quot;, or &quot;1:30&quot; in minutes mode. Where your language would have to change its case here, put it after a colon, as in &quot;Countdown over: %1.&quot;</extracomment>
        <translation>Koniec odliczania: %1.</translation>
    </message>
</context>
<context>
    <name>Bell</name>
    <message>
        <source>warning: no thread for the sound (%1); the bell is the windowing system&apos;s</source>
        <translation>ostrzeżenie: brak wątku do odtwarzania dźwięku (%1); używany jest sygnał systemu okien</translation>
    </message>
    <message>
        <source>warning: the sound module cannot be loaded (%1); the bell is the windowing system&apos;s</source>
        <translation>ostrzeżenie: nie można wczytać modułu dźwięku (%1); używany jest sygnał systemu okien</translation>
    </message>
</context>
<context>
    <name>CheckedArith</name>
    <message>
        <source>run-time error: %1</source>
        <translation>błąd wykonania: %1</translation>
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
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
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
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Count down a time of up to an hour and ring the bell at zero</source>
        <translation>Odlicza czas do godziny i dzwoni na koniec</translation>
    </message>
    <message>
        <source>timer;countdown;kitchen;alarm;</source>
        <extracomment>Search words, each ending in a semicolon; keep the English ones too if they help.</extracomment>
        <translation>minutnik;odliczanie;kuchnia;alarm;timer;countdown;</translation>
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
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Run Time</source>
        <translation>Pozostało</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Ustawiono</translation>
    </message>
    <message>
        <source>Select slider, then use slider and arrow keys to adjust time. Button shows mode, Seconds or Minutes.</source>
        <translation>Wybierz suwak i ustaw czas klawiszami strzałek. Przycisk pokazuje tryb.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Tarcza</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Ustaw czas</translation>
    </message>
    <message>
        <source>Run time seconds</source>
        <translation>Pozostałe sekundy</translation>
    </message>
    <message>
        <source>Run time minutes</source>
        <translation>Pozostałe minuty</translation>
    </message>
    <message>
        <source>Set time minutes</source>
        <translation>Ustawione minuty</translation>
    </message>
    <message>
        <source>Set time seconds</source>
        <translation>Ustawione sekundy</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>A number of seconds on its own, as the slider and the notification say it: &quot;2 seconds&quot;</extracomment>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>A number of minutes on its own: &quot;2 minutes&quot;</extracomment>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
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
        <translation>Pozostało: %1</translation>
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
        <translation>Odlicza czas i dzwoni na koniec</translation>
    </message>
    <message>
        <source>Tockaloo is a small countdown timer. Set a time of up to sixty seconds, or up to sixty minutes, with the slider and press Start. A dial turns as the time runs down, so the number under its mark is the time left, and at zero Tockaloo rings the desktop&apos;s bell once.</source>
        <translation>Tockaloo to mały minutnik. Ustaw suwakiem czas do sześćdziesięciu sekund lub do sześćdziesięciu minut i naciśnij „Start”. Tarcza obraca się w miarę upływu czasu, tak że liczba pod jej znacznikiem to pozostały czas, a gdy czas minie, Tockaloo raz odtwarza dźwięk dzwonka pulpitu.</translation>
    </message>
    <message>
        <source>Stop pauses a countdown and Start resumes it; Reset loads the set time again. Everything can be done with the keyboard: each arrow key press on the slider is exactly one second.</source>
        <translation>„Stop” wstrzymuje odliczanie, a „Start” je wznawia; „Reset” ponownie wczytuje ustawiony czas. Wszystko można zrobić klawiaturą: każde naciśnięcie strzałki na suwaku to dokładnie jedna sekunda.</translation>
    </message>
    <message>
        <source>A countdown of 42 seconds</source>
        <translation>Odliczanie 42 sekund</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show Tockaloo</source>
        <translation>Pokaż Tockaloo</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>A countdown is running</source>
        <translation>Trwa odliczanie</translation>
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
        <translation>Użycie: tockaloo [--help | --version]

Minutnik odliczający do sześćdziesięciu sekund lub sześćdziesięciu minut,
z obracającą się tarczą. Nie przyjmuje innych argumentów; zobacz tockaloo(1).

  -h, --help   wyświetla tę pomoc i kończy działanie
  --version    wyświetla wersję i kończy działanie
</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>błąd zapisu: %1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>%1 Try &apos;tockaloo --help&apos;.</source>
        <translation>%1 Polecenie „tockaloo --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>too few free file descriptors (%1 of ulimit -n %2): at least %3 needed</source>
        <translation>za mało wolnych deskryptorów plików (%1 z ulimit -n %2): potrzeba co najmniej %3</translation>
    </message>
    <message>
        <source>the stack is too small (ulimit -s %1): at least %2 needed</source>
        <translation>stos jest za mały (ulimit -s %1): potrzeba co najmniej %2</translation>
    </message>
    <message>
        <source>warning: ignoring QT_SCALE_FACTOR=%1: not a number from 0.25 to 8</source>
        <extracomment>The range as the user must type it: with a decimal point in every language.</extracomment>
        <translation>ostrzeżenie: zignorowano QT_SCALE_FACTOR=%1: to nie jest liczba od 0.25 do 8</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nie podano przyczyny</translation>
    </message>
    <message>
        <source>cannot start a thread (%1): raise the limit on processes (ulimit -u) or on memory (ulimit -v)</source>
        <translation>nie można uruchomić wątku (%1): zwiększ limit procesów (ulimit -u) lub pamięci (ulimit -v)</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &apos;%1&apos; (QT_QPA_PLATFORM)</source>
        <translation>Qt nie ma wtyczki platformy „%1” (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): start it in a graphical session, or under xvfb-run</source>
        <translation>nie można połączyć się z ekranem (%1): uruchom program w sesji graficznej lub za pomocą xvfb-run</translation>
    </message>
    <message>
        <source>lost the connection to the display (%1)</source>
        <translation>utracono połączenie z ekranem (%1)</translation>
    </message>
    <message>
        <source>warning: no font can draw the window&apos;s texts; install the %1 package</source>
        <translation>ostrzeżenie: żadna czcionka nie może wyświetlić tekstów okna; zainstaluj pakiet %1</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): it does not answer</source>
        <translation>nie można połączyć się z ekranem (%1): nie odpowiada</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor does not answer (%1): using the X display</source>
        <translation>ostrzeżenie: kompozytor Wayland nie odpowiada (%1): używany jest ekran X</translation>
    </message>
    <message>
        <source>warning: the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1): no accessibility, notifications or sleep inhibitor</source>
        <translation>ostrzeżenie: magistrala sesji nie odpowiada (DBUS_SESSION_BUS_ADDRESS=%1): brak ułatwień dostępu, powiadomień i blokady usypiania</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; takes no value.</source>
        <extracomment>%1 is one of the program&apos;s options as typed (--help), given a value (--help=1).</extracomment>
        <translation>Opcja „%1” nie przyjmuje wartości.</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor closed the connection (%1): using the X display</source>
        <translation>ostrzeżenie: kompozytor Wayland zamknął połączenie (%1): używany jest ekran X</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): install the qt6-wayland package for Wayland</source>
        <translation>nie można połączyć się z ekranem (%1): dla Waylanda zainstaluj pakiet qt6-wayland</translation>
    </message>
</context>
</TS>
