<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Attention</name>
    <message>
        <source>Time is up</source>
        <translation>Tempo scaduto</translation>
    </message>
    <message>
        <source>The countdown of %1 has ended.</source>
        <extracomment>%1 is the set time as said on its own: &quot;2 seconds&quot;, or &quot;1:30&quot; in minutes mode. Where your language would have to change its case here, put it after a colon, as in &quot;Countdown over: %1.&quot;</extracomment>
        <translation>Il conto alla rovescia di %1 è terminato.</translation>
    </message>
</context>
<context>
    <name>Bell</name>
    <message>
        <source>warning: no thread for the sound (%1); the bell is the windowing system&apos;s</source>
        <translation>attenzione: nessun thread per il suono (%1); suona il segnale del sistema a finestre</translation>
    </message>
    <message>
        <source>warning: the sound module cannot be loaded (%1); the bell is the windowing system&apos;s</source>
        <translation>attenzione: impossibile caricare il modulo audio (%1); suona il segnale del sistema a finestre</translation>
    </message>
</context>
<context>
    <name>CheckedArith</name>
    <message>
        <source>run-time error: %1</source>
        <translation>errore di esecuzione: %1</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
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
        <translation>Timer</translation>
    </message>
    <message>
        <source>Count down a time of up to an hour and ring the bell at zero</source>
        <translation>Conta alla rovescia fino a un&apos;ora e suona a zero</translation>
    </message>
    <message>
        <source>timer;countdown;kitchen;alarm;</source>
        <extracomment>Search words, each ending in a semicolon; keep the English ones too if they help.</extracomment>
        <translation>timer;conto alla rovescia;cucina;sveglia;countdown;</translation>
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
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Run Time</source>
        <translation>Rimanente</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Impostato</translation>
    </message>
    <message>
        <source>Select slider, then use slider and arrow keys to adjust time. Button shows mode, Seconds or Minutes.</source>
        <translation>Seleziona il cursore e regola il tempo con le frecce. Il pulsante mostra la modalità: secondi o minuti.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Quadrante</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Imposta il tempo</translation>
    </message>
    <message>
        <source>Run time seconds</source>
        <translation>Secondi rimanenti</translation>
    </message>
    <message>
        <source>Run time minutes</source>
        <translation>Minuti rimanenti</translation>
    </message>
    <message>
        <source>Set time minutes</source>
        <translation>Minuti impostati</translation>
    </message>
    <message>
        <source>Set time seconds</source>
        <translation>Secondi impostati</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>A number of seconds on its own, as the slider and the notification say it: &quot;2 seconds&quot;</extracomment>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>A number of minutes on its own: &quot;2 minutes&quot;</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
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
        <translation>Tempo rimanente: %1</translation>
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
        <translation>Conta alla rovescia e suona a zero</translation>
    </message>
    <message>
        <source>Tockaloo is a small countdown timer. Set a time of up to sixty seconds, or up to sixty minutes, with the slider and press Start. A dial turns as the time runs down, so the number under its mark is the time left, and at zero Tockaloo rings the desktop&apos;s bell once.</source>
        <translation>Tockaloo è un piccolo timer per il conto alla rovescia. Imposta con il cursore un tempo fino a sessanta secondi, o fino a sessanta minuti, e premi «Avvia». Un quadrante ruota mentre il tempo scorre, così il numero sotto il suo indicatore è il tempo rimanente, e a zero Tockaloo fa suonare una volta il segnale del desktop.</translation>
    </message>
    <message>
        <source>Stop pauses a countdown and Start resumes it; Reset loads the set time again. Everything can be done with the keyboard: each arrow key press on the slider is exactly one second.</source>
        <translation>«Ferma» mette in pausa il conto alla rovescia e «Avvia» lo riprende; «Reset» ricarica il tempo impostato. Tutto si può fare con la tastiera: ogni pressione di un tasto freccia sul cursore vale esattamente un secondo.</translation>
    </message>
    <message>
        <source>A countdown of 42 seconds</source>
        <translation>Un conto alla rovescia di 42 secondi</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show Tockaloo</source>
        <translation>Mostra Tockaloo</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>A countdown is running</source>
        <translation>È in corso un conto alla rovescia</translation>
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
        <translation>Uso: tockaloo [--help | --version]

Un timer per il conto alla rovescia fino a sessanta secondi o sessanta minuti,
con un quadrante che ruota. Non accetta altri argomenti; vedere tockaloo(1).

  -h, --help   mostra questo aiuto ed esce
  --version    mostra la versione ed esce
</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>errore di scrittura: %1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>%1 Try &apos;tockaloo --help&apos;.</source>
        <translation>%1 Provare «tockaloo --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>too few free file descriptors (%1 of ulimit -n %2): at least %3 needed</source>
        <translation>troppo pochi descrittori di file liberi (%1 su ulimit -n %2): ne servono almeno %3</translation>
    </message>
    <message>
        <source>the stack is too small (ulimit -s %1): at least %2 needed</source>
        <translation>lo stack è troppo piccolo (ulimit -s %1): ne servono almeno %2</translation>
    </message>
    <message>
        <source>warning: ignoring QT_SCALE_FACTOR=%1: not a number from 0.25 to 8</source>
        <extracomment>The range as the user must type it: with a decimal point in every language.</extracomment>
        <translation>attenzione: QT_SCALE_FACTOR=%1 ignorato: non è un numero da 0.25 a 8</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>non sono impostati né DISPLAY né WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nessun motivo indicato</translation>
    </message>
    <message>
        <source>cannot start a thread (%1): raise the limit on processes (ulimit -u) or on memory (ulimit -v)</source>
        <translation>impossibile avviare un thread (%1): aumentare il limite dei processi (ulimit -u) o della memoria (ulimit -v)</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &apos;%1&apos; (QT_QPA_PLATFORM)</source>
        <translation>Qt non ha il plugin di piattaforma «%1» (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): start it in a graphical session, or under xvfb-run</source>
        <translation>impossibile connettersi a uno schermo (%1): avviare il programma in una sessione grafica o con xvfb-run</translation>
    </message>
    <message>
        <source>lost the connection to the display (%1)</source>
        <translation>connessione allo schermo persa (%1)</translation>
    </message>
    <message>
        <source>warning: no font can draw the window&apos;s texts; install the %1 package</source>
        <translation>attenzione: nessun carattere può mostrare i testi della finestra; installare il pacchetto %1</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): it does not answer</source>
        <translation>impossibile connettersi a uno schermo (%1): non risponde</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor does not answer (%1): using the X display</source>
        <translation>attenzione: il compositor Wayland non risponde (%1): si usa lo schermo X</translation>
    </message>
    <message>
        <source>warning: the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1): no accessibility, notifications or sleep inhibitor</source>
        <translation>attenzione: il bus di sessione non risponde (DBUS_SESSION_BUS_ADDRESS=%1): senza accessibilità, notifiche né blocco della sospensione</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; takes no value.</source>
        <extracomment>%1 is one of the program&apos;s options as typed (--help), given a value (--help=1).</extracomment>
        <translation>L&apos;opzione «%1» non accetta valori.</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor closed the connection (%1): using the X display</source>
        <translation>attenzione: il compositor Wayland ha chiuso la connessione (%1): si usa lo schermo X</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): install the qt6-wayland package for Wayland</source>
        <translation>impossibile connettersi a uno schermo (%1): per Wayland installare il pacchetto qt6-wayland</translation>
    </message>
</context>
</TS>
