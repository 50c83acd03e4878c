<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Attention</name>
    <message>
        <source>Time is up</source>
        <translation>Le temps est écoulé</translation>
    </message>
    <message>
        <source>The countdown of %1 has ended.</source>
        <extracomment>%1 is the set time as said on its own: &quot;2 seconds&quot;, or &quot;1:30&quot; in minutes mode. Where your language would have to change its case here, put it after a colon, as in &quot;Countdown over: %1.&quot;</extracomment>
        <translation>Le compte à rebours de %1 est terminé.</translation>
    </message>
</context>
<context>
    <name>Bell</name>
    <message>
        <source>warning: no thread for the sound (%1); the bell is the windowing system&apos;s</source>
        <translation>avertissement&#xa0;: aucun fil d’exécution pour le son (%1)&#x202f;; la sonnerie est celle du système de fenêtrage</translation>
    </message>
    <message>
        <source>warning: the sound module cannot be loaded (%1); the bell is the windowing system&apos;s</source>
        <translation>avertissement&#xa0;: impossible de charger le module de son (%1)&#x202f;; la sonnerie est celle du système de fenêtrage</translation>
    </message>
</context>
<context>
    <name>CheckedArith</name>
    <message>
        <source>run-time error: %1</source>
        <translation>erreur d’exécution&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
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
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Count down a time of up to an hour and ring the bell at zero</source>
        <translation>Décompter une durée allant jusqu’à une heure et sonner à zéro</translation>
    </message>
    <message>
        <source>timer;countdown;kitchen;alarm;</source>
        <extracomment>Search words, each ending in a semicolon; keep the English ones too if they help.</extracomment>
        <translation>minuteur;compte à rebours;cuisine;alarme;timer;countdown;</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Reset</source>
        <translation>Réinit.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Run Time</source>
        <translation>Restant</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Select slider, then use slider and arrow keys to adjust time. Button shows mode, Seconds or Minutes.</source>
        <translation>Sélectionnez le curseur et réglez la durée avec les flèches. Le bouton indique le mode.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Cadran</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Régler la durée</translation>
    </message>
    <message>
        <source>Run time seconds</source>
        <translation>Secondes restantes</translation>
    </message>
    <message>
        <source>Run time minutes</source>
        <translation>Minutes restantes</translation>
    </message>
    <message>
        <source>Set time minutes</source>
        <translation>Minutes réglées</translation>
    </message>
    <message>
        <source>Set time seconds</source>
        <translation>Secondes réglées</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>A number of seconds on its own, as the slider and the notification say it: &quot;2 seconds&quot;</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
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
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>What the dial shows, as a screen reader says it: &quot;1 minute 30 seconds left&quot;</extracomment>
        <translation>Il reste %1</translation>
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
        <translation>Décompter une durée et sonner à zéro</translation>
    </message>
    <message>
        <source>Tockaloo is a small countdown timer. Set a time of up to sixty seconds, or up to sixty minutes, with the slider and press Start. A dial turns as the time runs down, so the number under its mark is the time left, and at zero Tockaloo rings the desktop&apos;s bell once.</source>
        <translation>Tockaloo est un petit minuteur. Réglez avec le curseur une durée allant jusqu’à soixante secondes, ou jusqu’à soixante minutes, et appuyez sur «&#xa0;Démarrer&#xa0;». Un cadran tourne à mesure que le temps s’écoule, de sorte que le nombre sous son repère indique le temps restant, et à zéro Tockaloo fait retentir une fois la sonnerie du bureau.</translation>
    </message>
    <message>
        <source>Stop pauses a countdown and Start resumes it; Reset loads the set time again. Everything can be done with the keyboard: each arrow key press on the slider is exactly one second.</source>
        <translation>«&#xa0;Arrêter&#xa0;» met le compte à rebours en pause et «&#xa0;Démarrer&#xa0;» le reprend&#x202f;; «&#xa0;Réinit.&#xa0;» recharge la durée réglée. Tout se fait au clavier&#xa0;: sur le curseur, chaque appui sur une touche fléchée vaut exactement une seconde.</translation>
    </message>
    <message>
        <source>A countdown of 42 seconds</source>
        <translation>Un compte à rebours de 42 secondes</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show Tockaloo</source>
        <translation>Afficher Tockaloo</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>A countdown is running</source>
        <translation>Un compte à rebours est en cours</translation>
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
        <translation>Utilisation&#xa0;: tockaloo [--help | --version]

Un minuteur allant jusqu’à soixante secondes ou soixante minutes, avec un
cadran qui tourne. Il n’accepte aucun autre argument&#x202f;; voir tockaloo(1).

  -h, --help   afficher cette aide et quitter
  --version    afficher la version et quitter
</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erreur d’écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 Try &apos;tockaloo --help&apos;.</source>
        <translation>%1 Essayez «&#xa0;tockaloo --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>too few free file descriptors (%1 of ulimit -n %2): at least %3 needed</source>
        <translation>trop peu de descripteurs de fichier libres (%1 sur ulimit -n %2)&#xa0;: il en faut au moins %3</translation>
    </message>
    <message>
        <source>the stack is too small (ulimit -s %1): at least %2 needed</source>
        <translation>la pile est trop petite (ulimit -s %1)&#xa0;: il faut au moins %2</translation>
    </message>
    <message>
        <source>warning: ignoring QT_SCALE_FACTOR=%1: not a number from 0.25 to 8</source>
        <extracomment>The range as the user must type it: with a decimal point in every language.</extracomment>
        <translation>avertissement&#xa0;: QT_SCALE_FACTOR=%1 est ignoré&#xa0;: ce n’est pas un nombre compris entre 0.25 et 8</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY ne sont définis</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison indiquée</translation>
    </message>
    <message>
        <source>cannot start a thread (%1): raise the limit on processes (ulimit -u) or on memory (ulimit -v)</source>
        <translation>impossible de démarrer un fil d’exécution (%1)&#xa0;: augmentez la limite de processus (ulimit -u) ou de mémoire (ulimit -v)</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &apos;%1&apos; (QT_QPA_PLATFORM)</source>
        <translation>Qt n’a pas de greffon de plateforme «&#xa0;%1&#xa0;» (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): start it in a graphical session, or under xvfb-run</source>
        <translation>impossible de se connecter à un affichage (%1)&#xa0;: lancez le programme dans une session graphique ou avec xvfb-run</translation>
    </message>
    <message>
        <source>lost the connection to the display (%1)</source>
        <translation>connexion à l’affichage perdue (%1)</translation>
    </message>
    <message>
        <source>warning: no font can draw the window&apos;s texts; install the %1 package</source>
        <translation>avertissement&#xa0;: aucune police ne peut afficher les textes de la fenêtre&#x202f;; installez le paquet %1</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): it does not answer</source>
        <translation>impossible de se connecter à un affichage (%1)&#xa0;: il ne répond pas</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor does not answer (%1): using the X display</source>
        <translation>avertissement&#xa0;: le compositeur Wayland ne répond pas (%1)&#xa0;: utilisation de l’affichage X</translation>
    </message>
    <message>
        <source>warning: the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1): no accessibility, notifications or sleep inhibitor</source>
        <translation>avertissement&#xa0;: le bus de session ne répond pas (DBUS_SESSION_BUS_ADDRESS=%1)&#xa0;: ni accessibilité, ni notifications, ni blocage de la mise en veille</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; takes no value.</source>
        <extracomment>%1 is one of the program&apos;s options as typed (--help), given a value (--help=1).</extracomment>
        <translation>L’option «&#xa0;%1&#xa0;» n’accepte pas de valeur.</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor closed the connection (%1): using the X display</source>
        <translation>avertissement&#xa0;: le compositeur Wayland a fermé la connexion (%1)&#xa0;: utilisation de l’affichage X</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): install the qt6-wayland package for Wayland</source>
        <translation>impossible de se connecter à un affichage (%1)&#xa0;: installez le paquet qt6-wayland pour Wayland</translation>
    </message>
</context>
</TS>
