<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Attention</name>
    <message>
        <source>Time is up</source>
        <translation>O tempo acabou</translation>
    </message>
    <message>
        <source>The countdown of %1 has ended.</source>
        <extracomment>%1 is the set time as said on its own: &quot;2 seconds&quot;, or &quot;1:30&quot; in minutes mode. Where your language would have to change its case here, put it after a colon, as in &quot;Countdown over: %1.&quot;</extracomment>
        <translation>A contagem regressiva de %1 terminou.</translation>
    </message>
</context>
<context>
    <name>Bell</name>
    <message>
        <source>warning: no thread for the sound (%1); the bell is the windowing system&apos;s</source>
        <translation>aviso: sem thread para o som (%1); toca a campainha do sistema de janelas</translation>
    </message>
    <message>
        <source>warning: the sound module cannot be loaded (%1); the bell is the windowing system&apos;s</source>
        <translation>aviso: não foi possível carregar o módulo de som (%1); toca a campainha do sistema de janelas</translation>
    </message>
</context>
<context>
    <name>CheckedArith</name>
    <message>
        <source>run-time error: %1</source>
        <translation>erro em tempo de execução: %1</translation>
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
        <translation>Parar</translation>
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
        <translation>Faça uma contagem regressiva de até uma hora e toque a campainha ao chegar a zero</translation>
    </message>
    <message>
        <source>timer;countdown;kitchen;alarm;</source>
        <extracomment>Search words, each ending in a semicolon; keep the English ones too if they help.</extracomment>
        <translation>temporizador;contagem regressiva;cozinha;alarme;timer;countdown;</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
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
        <translation>Definido</translation>
    </message>
    <message>
        <source>Select slider, then use slider and arrow keys to adjust time. Button shows mode, Seconds or Minutes.</source>
        <translation>Selecione o controle deslizante e ajuste o tempo com as setas. O botão mostra o modo.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Mostrador</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Definir tempo</translation>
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
        <translation>Minutos definidos</translation>
    </message>
    <message>
        <source>Set time seconds</source>
        <translation>Segundos definidos</translation>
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
        <translation>Tempo restante: %1</translation>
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
        <translation>Faça uma contagem regressiva e toque a campainha ao chegar a zero</translation>
    </message>
    <message>
        <source>Tockaloo is a small countdown timer. Set a time of up to sixty seconds, or up to sixty minutes, with the slider and press Start. A dial turns as the time runs down, so the number under its mark is the time left, and at zero Tockaloo rings the desktop&apos;s bell once.</source>
        <translation>Tockaloo é um pequeno temporizador de contagem regressiva. Defina com o controle deslizante um tempo de até sessenta segundos, ou de até sessenta minutos, e pressione “Iniciar”. Um mostrador gira enquanto o tempo passa, de modo que o número sob a sua marca é o tempo restante, e, ao chegar a zero, o Tockaloo toca uma vez a campainha da área de trabalho.</translation>
    </message>
    <message>
        <source>Stop pauses a countdown and Start resumes it; Reset loads the set time again. Everything can be done with the keyboard: each arrow key press on the slider is exactly one second.</source>
        <translation>“Parar” pausa a contagem regressiva e “Iniciar” a retoma; “Repor” carrega de novo o tempo definido. Tudo pode ser feito pelo teclado: cada pressionamento de seta no controle deslizante vale exatamente um segundo.</translation>
    </message>
    <message>
        <source>A countdown of 42 seconds</source>
        <translation>Uma contagem regressiva de 42 segundos</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show Tockaloo</source>
        <translation>Mostrar o Tockaloo</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>A countdown is running</source>
        <translation>Uma contagem regressiva está em andamento</translation>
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

Um temporizador de contagem regressiva de até sessenta segundos ou sessenta
minutos, com um mostrador que gira.
Não aceita outros argumentos; veja tockaloo(1).

  -h, --help   mostra esta ajuda e sai
  --version    mostra a versão e sai
</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erro de escrita: %1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>%1 Try &apos;tockaloo --help&apos;.</source>
        <translation>%1 Tente “tockaloo --help” para mais informações.</translation>
    </message>
    <message>
        <source>too few free file descriptors (%1 of ulimit -n %2): at least %3 needed</source>
        <translation>poucos descritores de arquivo livres (%1 de ulimit -n %2): são necessários pelo menos %3</translation>
    </message>
    <message>
        <source>the stack is too small (ulimit -s %1): at least %2 needed</source>
        <translation>a pilha é pequena demais (ulimit -s %1): são necessários pelo menos %2</translation>
    </message>
    <message>
        <source>warning: ignoring QT_SCALE_FACTOR=%1: not a number from 0.25 to 8</source>
        <extracomment>The range as the user must type it: with a decimal point in every language.</extracomment>
        <translation>aviso: ignorando QT_SCALE_FACTOR=%1: não é um número de 0.25 a 8</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nem DISPLAY nem WAYLAND_DISPLAY estão definidas</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nenhum motivo informado</translation>
    </message>
    <message>
        <source>cannot start a thread (%1): raise the limit on processes (ulimit -u) or on memory (ulimit -v)</source>
        <translation>não foi possível iniciar uma thread (%1): aumente o limite de processos (ulimit -u) ou de memória (ulimit -v)</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &apos;%1&apos; (QT_QPA_PLATFORM)</source>
        <translation>O Qt não tem o plugin de plataforma “%1” (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): start it in a graphical session, or under xvfb-run</source>
        <translation>não foi possível conectar a uma tela (%1): inicie o programa em uma sessão gráfica ou com xvfb-run</translation>
    </message>
    <message>
        <source>lost the connection to the display (%1)</source>
        <translation>a conexão com a tela foi perdida (%1)</translation>
    </message>
    <message>
        <source>warning: no font can draw the window&apos;s texts; install the %1 package</source>
        <translation>aviso: nenhuma fonte consegue exibir os textos da janela; instale o pacote %1</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): it does not answer</source>
        <translation>não foi possível conectar a uma tela (%1): ela não responde</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor does not answer (%1): using the X display</source>
        <translation>aviso: o compositor Wayland não responde (%1): usando a tela X</translation>
    </message>
    <message>
        <source>warning: the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1): no accessibility, notifications or sleep inhibitor</source>
        <translation>aviso: o barramento de sessão não responde (DBUS_SESSION_BUS_ADDRESS=%1): sem acessibilidade, notificações ou inibidor de suspensão</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; takes no value.</source>
        <extracomment>%1 is one of the program&apos;s options as typed (--help), given a value (--help=1).</extracomment>
        <translation>A opção “%1” não aceita valor.</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor closed the connection (%1): using the X display</source>
        <translation>aviso: o compositor Wayland fechou a conexão (%1): usando a tela X</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): install the qt6-wayland package for Wayland</source>
        <translation>não é possível conectar a uma tela (%1): instale o pacote qt6-wayland para o Wayland</translation>
    </message>
</context>
</TS>
