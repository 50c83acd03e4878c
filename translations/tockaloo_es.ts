<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Attention</name>
    <message>
        <source>Time is up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>The countdown of %1 has ended.</source>
        <extracomment>%1 is the set time as said on its own: &quot;2 seconds&quot;, or &quot;1:30&quot; in minutes mode. Where your language would have to change its case here, put it after a colon, as in &quot;Countdown over: %1.&quot;</extracomment>
        <translation>La cuenta atrás de %1 ha terminado.</translation>
    </message>
</context>
<context>
    <name>Bell</name>
    <message>
        <source>warning: no thread for the sound (%1); the bell is the windowing system&apos;s</source>
        <translation>aviso: no hay hilo para el sonido (%1); suena el timbre del sistema de ventanas</translation>
    </message>
    <message>
        <source>warning: the sound module cannot be loaded (%1); the bell is the windowing system&apos;s</source>
        <translation>aviso: no se puede cargar el módulo de sonido (%1); suena el timbre del sistema de ventanas</translation>
    </message>
</context>
<context>
    <name>CheckedArith</name>
    <message>
        <source>run-time error: %1</source>
        <translation>error en tiempo de ejecución: %1</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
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
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Count down a time of up to an hour and ring the bell at zero</source>
        <translation>Contar hacia atrás un tiempo de hasta una hora y hacer sonar el timbre al llegar a cero</translation>
    </message>
    <message>
        <source>timer;countdown;kitchen;alarm;</source>
        <extracomment>Search words, each ending in a semicolon; keep the English ones too if they help.</extracomment>
        <translation>temporizador;cuenta atrás;cocina;alarma;timer;countdown;</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Reset</source>
        <translation>Reinic.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Run Time</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Fijado</translation>
    </message>
    <message>
        <source>Select slider, then use slider and arrow keys to adjust time. Button shows mode, Seconds or Minutes.</source>
        <translation>Seleccione el deslizador y ajuste el tiempo con las flechas. El botón muestra el modo.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Fijar tiempo</translation>
    </message>
    <message>
        <source>Run time seconds</source>
        <translation>Segundos restantes</translation>
    </message>
    <message>
        <source>Run time minutes</source>
        <translation>Minutos restantes</translation>
    </message>
    <message>
        <source>Set time minutes</source>
        <translation>Minutos fijados</translation>
    </message>
    <message>
        <source>Set time seconds</source>
        <translation>Segundos fijados</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>A number of seconds on its own, as the slider and the notification say it: &quot;2 seconds&quot;</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>A number of minutes on its own: &quot;2 minutes&quot;</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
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
        <translation>Tiempo restante: %1</translation>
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
        <translation>Contar hacia atrás un tiempo y hacer sonar el timbre al llegar a cero</translation>
    </message>
    <message>
        <source>Tockaloo is a small countdown timer. Set a time of up to sixty seconds, or up to sixty minutes, with the slider and press Start. A dial turns as the time runs down, so the number under its mark is the time left, and at zero Tockaloo rings the desktop&apos;s bell once.</source>
        <translation>Tockaloo es un pequeño temporizador de cuenta atrás. Fije con el deslizador un tiempo de hasta sesenta segundos, o de hasta sesenta minutos, y pulse «Iniciar». Una esfera gira a medida que pasa el tiempo, de modo que el número bajo su marca es el tiempo restante, y al llegar a cero Tockaloo hace sonar una vez el timbre del escritorio.</translation>
    </message>
    <message>
        <source>Stop pauses a countdown and Start resumes it; Reset loads the set time again. Everything can be done with the keyboard: each arrow key press on the slider is exactly one second.</source>
        <translation>«Detener» pone en pausa la cuenta atrás e «Iniciar» la reanuda; «Reinic.» carga de nuevo el tiempo fijado. Todo puede hacerse con el teclado: cada pulsación de una tecla de flecha en el deslizador equivale exactamente a un segundo.</translation>
    </message>
    <message>
        <source>A countdown of 42 seconds</source>
        <translation>Una cuenta atrás de 42 segundos</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show Tockaloo</source>
        <translation>Mostrar Tockaloo</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>A countdown is running</source>
        <translation>Hay una cuenta atrás en marcha</translation>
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

Un temporizador de cuenta atrás de hasta sesenta segundos o sesenta minutos,
con una esfera que gira. No admite otros argumentos; consulte tockaloo(1).

  -h, --help   muestra esta ayuda y sale
  --version    muestra la versión y sale
</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>error de escritura: %1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>%1 Try &apos;tockaloo --help&apos;.</source>
        <translation>%1 Pruebe «tockaloo --help» para más información.</translation>
    </message>
    <message>
        <source>too few free file descriptors (%1 of ulimit -n %2): at least %3 needed</source>
        <translation>muy pocos descriptores de archivo libres (%1 de ulimit -n %2): se necesitan al menos %3</translation>
    </message>
    <message>
        <source>the stack is too small (ulimit -s %1): at least %2 needed</source>
        <translation>la pila es demasiado pequeña (ulimit -s %1): se necesitan al menos %2</translation>
    </message>
    <message>
        <source>warning: ignoring QT_SCALE_FACTOR=%1: not a number from 0.25 to 8</source>
        <extracomment>The range as the user must type it: with a decimal point in every language.</extracomment>
        <translation>aviso: se ignora QT_SCALE_FACTOR=%1: no es un número de 0.25 a 8</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no están definidas ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>no se indicó ningún motivo</translation>
    </message>
    <message>
        <source>cannot start a thread (%1): raise the limit on processes (ulimit -u) or on memory (ulimit -v)</source>
        <translation>no se puede iniciar un hilo (%1): aumente el límite de procesos (ulimit -u) o de memoria (ulimit -v)</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &apos;%1&apos; (QT_QPA_PLATFORM)</source>
        <translation>Qt no tiene el complemento de plataforma «%1» (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): start it in a graphical session, or under xvfb-run</source>
        <translation>no se puede conectar con una pantalla (%1): inicie el programa en una sesión gráfica o con xvfb-run</translation>
    </message>
    <message>
        <source>lost the connection to the display (%1)</source>
        <translation>se perdió la conexión con la pantalla (%1)</translation>
    </message>
    <message>
        <source>warning: no font can draw the window&apos;s texts; install the %1 package</source>
        <translation>aviso: ningún tipo de letra puede mostrar los textos de la ventana; instale el paquete %1</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): it does not answer</source>
        <translation>no se puede conectar con una pantalla (%1): no responde</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor does not answer (%1): using the X display</source>
        <translation>aviso: el compositor Wayland no responde (%1): se usa la pantalla X</translation>
    </message>
    <message>
        <source>warning: the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1): no accessibility, notifications or sleep inhibitor</source>
        <translation>aviso: el bus de sesión no responde (DBUS_SESSION_BUS_ADDRESS=%1): sin accesibilidad, notificaciones ni inhibidor de suspensión</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; takes no value.</source>
        <extracomment>%1 is one of the program&apos;s options as typed (--help), given a value (--help=1).</extracomment>
        <translation>La opción «%1» no admite ningún valor.</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor closed the connection (%1): using the X display</source>
        <translation>aviso: el compositor Wayland cerró la conexión (%1): se usa la pantalla X</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): install the qt6-wayland package for Wayland</source>
        <translation>no se puede conectar con una pantalla (%1): instale el paquete qt6-wayland para Wayland</translation>
    </message>
</context>
</TS>
