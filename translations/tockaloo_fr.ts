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
        <translation>Le compte à rebours de %1 est terminé.</translation>
    </message>
</context>
<context>
    <name>Bell</name>
    <message>
        <source>warning: no thread for the sound (%1); the bell is the windowing system&apos;s</source>
        <translation>avertissement : aucun fil d&apos;exécution pour le son (%1) ; la sonnerie est celle du système de fenêtrage</translation>
    </message>
</context>
<context>
    <name>CheckedArith</name>
    <message>
        <source>run-time error: %1</source>
        <translation>erreur d&apos;exécution : %1</translation>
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
        <translation>Décompter une durée allant jusqu&apos;à une heure et sonner à zéro</translation>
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
        <translation>RAZ</translation>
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
        <translation>Sélectionnez le curseur et réglez la durée avec les flèches. Le bouton montre le mode.</translation>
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
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time of minutes and seconds: &quot;1 minute 30 seconds&quot;</extracomment>
        <translation>%1 %2</translation>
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
        <translation>Tockaloo est un petit minuteur. Réglez avec le curseur une durée allant jusqu&apos;à soixante secondes, ou jusqu&apos;à soixante minutes, et appuyez sur Démarrer. Un cadran tourne à mesure que le temps s&apos;écoule, de sorte que le nombre sous son repère est le temps restant, et à zéro Tockaloo fait retentir une fois la sonnerie du bureau.</translation>
    </message>
    <message>
        <source>Stop pauses a countdown and Start resumes it; Reset loads the set time again. Everything can be done with the keyboard: each arrow key press on the slider is exactly one second.</source>
        <translation>Arrêter met un compte à rebours en pause et Démarrer le reprend ; RAZ recharge la durée réglée. Tout se fait au clavier : chaque appui sur une flèche du curseur vaut exactement une seconde.</translation>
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
        <translation>Utilisation : tockaloo [--help | --version]

Un minuteur allant jusqu&apos;à soixante secondes ou soixante minutes, avec un cadran qui tourne.
Il ne prend aucun autre argument ; voir tockaloo(1).

  -h, --help   afficher cette aide et quitter
  --version    afficher la version et quitter
</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erreur d&apos;écriture : %1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>%1 Try &apos;tockaloo --help&apos;.</source>
        <translation>%1 Essayez « tockaloo --help ».</translation>
    </message>
    <message>
        <source>too few free file descriptors (%1 of ulimit -n %2): at least %3 needed</source>
        <translation>trop peu de descripteurs de fichier libres (%1 sur ulimit -n %2) : il en faut au moins %3</translation>
    </message>
    <message>
        <source>the stack is too small (ulimit -s %1): at least %2 needed</source>
        <translation>la pile est trop petite (ulimit -s %1) : il faut au moins %2</translation>
    </message>
    <message>
        <source>warning: ignoring QT_SCALE_FACTOR=%1: not a number from 0.25 to 8</source>
        <translation>avertissement : QT_SCALE_FACTOR=%1 est ignoré : ce n&apos;est pas un nombre de 0,25 à 8</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison donnée</translation>
    </message>
    <message>
        <source>cannot start a thread (%1): raise the limit on processes (ulimit -u) or on memory (ulimit -v)</source>
        <translation>impossible de démarrer un fil d&apos;exécution (%1) : augmentez la limite de processus (ulimit -u) ou de mémoire (ulimit -v)</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &apos;%1&apos; (QT_QPA_PLATFORM)</source>
        <translation>Qt n&apos;a pas de greffon de plateforme « %1 » (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): start it in a graphical session, or under xvfb-run</source>
        <translation>impossible de se connecter à un affichage (%1) : lancez-le dans une session graphique, ou avec xvfb-run</translation>
    </message>
    <message>
        <source>lost the connection to the display (%1)</source>
        <translation>la connexion à l&apos;affichage est perdue (%1)</translation>
    </message>
    <message>
        <source>warning: no font can draw the window&apos;s texts; install the fonts-liberation package</source>
        <translation>avertissement : aucune police ne peut dessiner les textes de la fenêtre ; installez le paquet fonts-liberation</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): it does not answer</source>
        <translation>impossible de se connecter à un affichage (%1) : il ne répond pas</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor does not answer (%1): using the X display</source>
        <translation>avertissement : le compositeur Wayland ne répond pas (%1) : utilisation de l&apos;affichage X</translation>
    </message>
    <message>
        <source>warning: the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1): no accessibility, notifications or sleep inhibitor</source>
        <translation>avertissement : le bus de session ne répond pas (DBUS_SESSION_BUS_ADDRESS=%1) : ni accessibilité, ni notifications, ni blocage de la mise en veille</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor closed the connection (%1): using the X display</source>
        <translation>avertissement : le compositeur Wayland a fermé la connexion (%1) : utilisation de l&apos;affichage X</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): install the qt6-wayland package for Wayland</source>
        <translation>impossible de se connecter à un affichage (%1) : installez le paquet qt6-wayland pour Wayland</translation>
    </message>
</context>
</TS>
