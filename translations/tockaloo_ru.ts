<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Attention</name>
    <message>
        <source>Time is up</source>
        <translation>Время вышло</translation>
    </message>
    <message>
        <source>The countdown of %1 has ended.</source>
        <extracomment>%1 is the set time as said on its own: &quot;2 seconds&quot;, or &quot;1:30&quot; in minutes mode. Where your language would have to change its case here, put it after a colon, as in &quot;Countdown over: %1.&quot;</extracomment>
        <translation>Обратный отсчёт завершён: %1.</translation>
    </message>
</context>
<context>
    <name>Bell</name>
    <message>
        <source>warning: no thread for the sound (%1); the bell is the windowing system&apos;s</source>
        <translation>предупреждение: нет потока для звука (%1); звучит сигнал оконной системы</translation>
    </message>
    <message>
        <source>warning: the sound module cannot be loaded (%1); the bell is the windowing system&apos;s</source>
        <translation>предупреждение: не удаётся загрузить звуковой модуль (%1); звучит сигнал оконной системы</translation>
    </message>
</context>
<context>
    <name>CheckedArith</name>
    <message>
        <source>run-time error: %1</source>
        <translation>ошибка выполнения: %1</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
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
        <translation>Таймер обратного отсчёта</translation>
    </message>
    <message>
        <source>Count down a time of up to an hour and ring the bell at zero</source>
        <translation>Отсчитывает время до часа и подаёт сигнал по окончании</translation>
    </message>
    <message>
        <source>timer;countdown;kitchen;alarm;</source>
        <extracomment>Search words, each ending in a semicolon; keep the English ones too if they help.</extracomment>
        <translation>таймер;обратный отсчёт;кухня;будильник;timer;countdown;</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Run Time</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Задано</translation>
    </message>
    <message>
        <source>Select slider, then use slider and arrow keys to adjust time. Button shows mode, Seconds or Minutes.</source>
        <translation>Выберите ползунок и задайте время клавишами со стрелками. Кнопка показывает режим.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Циферблат</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Задать время</translation>
    </message>
    <message>
        <source>Run time seconds</source>
        <translation>Осталось секунд</translation>
    </message>
    <message>
        <source>Run time minutes</source>
        <translation>Осталось минут</translation>
    </message>
    <message>
        <source>Set time minutes</source>
        <translation>Задано минут</translation>
    </message>
    <message>
        <source>Set time seconds</source>
        <translation>Задано секунд</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>A number of seconds on its own, as the slider and the notification say it: &quot;2 seconds&quot;</extracomment>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>A number of minutes on its own: &quot;2 minutes&quot;</extracomment>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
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
        <translation>Осталось: %1</translation>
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
        <translation>Отсчитывает время и подаёт сигнал по окончании</translation>
    </message>
    <message>
        <source>Tockaloo is a small countdown timer. Set a time of up to sixty seconds, or up to sixty minutes, with the slider and press Start. A dial turns as the time runs down, so the number under its mark is the time left, and at zero Tockaloo rings the desktop&apos;s bell once.</source>
        <translation>Tockaloo — небольшой таймер обратного отсчёта. Задайте ползунком время до шестидесяти секунд или до шестидесяти минут и нажмите «Старт». По мере отсчёта поворачивается циферблат, так что число под его меткой — оставшееся время, а когда время истечёт, Tockaloo один раз подаёт звуковой сигнал рабочего стола.</translation>
    </message>
    <message>
        <source>Stop pauses a countdown and Start resumes it; Reset loads the set time again. Everything can be done with the keyboard: each arrow key press on the slider is exactly one second.</source>
        <translation>«Стоп» приостанавливает отсчёт, а «Старт» возобновляет его; «Сброс» снова загружает заданное время. Всё можно делать с клавиатуры: каждое нажатие стрелки на ползунке — ровно одна секунда.</translation>
    </message>
    <message>
        <source>A countdown of 42 seconds</source>
        <translation>Обратный отсчёт на 42 секунды</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show Tockaloo</source>
        <translation>Показать Tockaloo</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>A countdown is running</source>
        <translation>Идёт обратный отсчёт</translation>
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
        <translation>Использование: tockaloo [--help | --version]

Таймер обратного отсчёта до шестидесяти секунд или шестидесяти минут
с вращающимся циферблатом. Других аргументов не принимает; см. tockaloo(1).

  -h, --help   показать эту справку и выйти
  --version    показать версию и выйти
</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>ошибка записи: %1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>лишний аргумент «%1».</translation>
    </message>
    <message>
        <source>%1 Try &apos;tockaloo --help&apos;.</source>
        <translation>%1 Подробнее: «tockaloo --help».</translation>
    </message>
    <message>
        <source>too few free file descriptors (%1 of ulimit -n %2): at least %3 needed</source>
        <translation>слишком мало свободных файловых дескрипторов (%1 из ulimit -n %2): нужно не меньше %3</translation>
    </message>
    <message>
        <source>the stack is too small (ulimit -s %1): at least %2 needed</source>
        <translation>стек слишком мал (ulimit -s %1): нужно не меньше %2</translation>
    </message>
    <message>
        <source>warning: ignoring QT_SCALE_FACTOR=%1: not a number from 0.25 to 8</source>
        <extracomment>The range as the user must type it: with a decimal point in every language.</extracomment>
        <translation>предупреждение: QT_SCALE_FACTOR=%1 игнорируется: это не число от 0.25 до 8</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>не задана ни DISPLAY, ни WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>причина не указана</translation>
    </message>
    <message>
        <source>cannot start a thread (%1): raise the limit on processes (ulimit -u) or on memory (ulimit -v)</source>
        <translation>не удаётся запустить поток (%1): увеличьте ограничение на процессы (ulimit -u) или на память (ulimit -v)</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &apos;%1&apos; (QT_QPA_PLATFORM)</source>
        <translation>в Qt нет модуля платформы «%1» (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): start it in a graphical session, or under xvfb-run</source>
        <translation>не удаётся подключиться к дисплею (%1): запустите программу в графическом сеансе или через xvfb-run</translation>
    </message>
    <message>
        <source>lost the connection to the display (%1)</source>
        <translation>потеряно соединение с дисплеем (%1)</translation>
    </message>
    <message>
        <source>warning: no font can draw the window&apos;s texts; install the %1 package</source>
        <translation>предупреждение: ни один шрифт не может отобразить тексты окна; установите пакет %1</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): it does not answer</source>
        <translation>не удаётся подключиться к дисплею (%1): он не отвечает</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor does not answer (%1): using the X display</source>
        <translation>предупреждение: композитор Wayland не отвечает (%1): используется дисплей X</translation>
    </message>
    <message>
        <source>warning: the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1): no accessibility, notifications or sleep inhibitor</source>
        <translation>предупреждение: сеансовая шина не отвечает (DBUS_SESSION_BUS_ADDRESS=%1): нет специальных возможностей, уведомлений и запрета спящего режима</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; takes no value.</source>
        <extracomment>%1 is one of the program&apos;s options as typed (--help), given a value (--help=1).</extracomment>
        <translation>Параметр «%1» не принимает значения.</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor closed the connection (%1): using the X display</source>
        <translation>предупреждение: композитор Wayland закрыл соединение (%1): используется дисплей X</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): install the qt6-wayland package for Wayland</source>
        <translation>не удаётся подключиться к дисплею (%1): для Wayland установите пакет qt6-wayland</translation>
    </message>
</context>
</TS>
