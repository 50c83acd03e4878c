<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Attention</name>
    <message>
        <source>Time is up</source>
        <translation>時間になりました</translation>
    </message>
    <message>
        <source>The countdown of %1 has ended.</source>
        <extracomment>%1 is the set time as said on its own: &quot;2 seconds&quot;, or &quot;1:30&quot; in minutes mode. Where your language would have to change its case here, put it after a colon, as in &quot;Countdown over: %1.&quot;</extracomment>
        <translation>%1のカウントダウンが終了しました。</translation>
    </message>
</context>
<context>
    <name>Bell</name>
    <message>
        <source>warning: no thread for the sound (%1); the bell is the windowing system&apos;s</source>
        <translation>警告: サウンド用のスレッドがありません (%1)。ウィンドウシステムのベルを使います</translation>
    </message>
    <message>
        <source>warning: the sound module cannot be loaded (%1); the bell is the windowing system&apos;s</source>
        <translation>警告: サウンドモジュールを読み込めません (%1)。ウィンドウシステムのベルを使います</translation>
    </message>
</context>
<context>
    <name>CheckedArith</name>
    <message>
        <source>run-time error: %1</source>
        <translation>実行時エラー: %1</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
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
        <translation>カウントダウンタイマー</translation>
    </message>
    <message>
        <source>Count down a time of up to an hour and ring the bell at zero</source>
        <translation>最大1時間のカウントダウンを行い、ゼロになるとベルを鳴らします</translation>
    </message>
    <message>
        <source>timer;countdown;kitchen;alarm;</source>
        <extracomment>Search words, each ending in a semicolon; keep the English ones too if they help.</extracomment>
        <translation>タイマー;カウントダウン;キッチン;アラーム;timer;countdown;</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Reset</source>
        <translation>再設定</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Run Time</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>設定時間</translation>
    </message>
    <message>
        <source>Select slider, then use slider and arrow keys to adjust time. Button shows mode, Seconds or Minutes.</source>
        <translation>スライダーを選び、矢印キーで時間を調整します。ボタンはモードを示します。</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>ダイヤル</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>時間の設定</translation>
    </message>
    <message>
        <source>Run time seconds</source>
        <translation>残り時間（秒）</translation>
    </message>
    <message>
        <source>Run time minutes</source>
        <translation>残り時間（分）</translation>
    </message>
    <message>
        <source>Set time minutes</source>
        <translation>設定時間（分）</translation>
    </message>
    <message>
        <source>Set time seconds</source>
        <translation>設定時間（秒）</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>A number of seconds on its own, as the slider and the notification say it: &quot;2 seconds&quot;</extracomment>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>A number of minutes on its own: &quot;2 minutes&quot;</extracomment>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time of minutes and seconds: &quot;1 minute 30 seconds&quot; (Japanese and Chinese put no space between them)</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>What the dial shows, as a screen reader says it: &quot;1 minute 30 seconds left&quot;</extracomment>
        <translation>残り%1</translation>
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
        <translation>時間をカウントダウンし、ゼロになるとベルを鳴らします</translation>
    </message>
    <message>
        <source>Tockaloo is a small countdown timer. Set a time of up to sixty seconds, or up to sixty minutes, with the slider and press Start. A dial turns as the time runs down, so the number under its mark is the time left, and at zero Tockaloo rings the desktop&apos;s bell once.</source>
        <translation>Tockaloo は小さなカウントダウンタイマーです。スライダーで最大60秒、または最大60分までの時間を設定し、「開始」を押します。時間が減るにつれてダイヤルが回り、マークの下の数字が残り時間を示します。ゼロになると Tockaloo はデスクトップのベルを一度鳴らします。</translation>
    </message>
    <message>
        <source>Stop pauses a countdown and Start resumes it; Reset loads the set time again. Everything can be done with the keyboard: each arrow key press on the slider is exactly one second.</source>
        <translation>「停止」でカウントダウンを一時停止し、「開始」で再開します。「再設定」は設定した時間を読み込み直します。すべてキーボードで操作できます。スライダー上で矢印キーを1回押すごとに、ちょうど1秒ずつ変わります。</translation>
    </message>
    <message>
        <source>A countdown of 42 seconds</source>
        <translation>42秒のカウントダウン</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show Tockaloo</source>
        <translation>Tockaloo を表示</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>A countdown is running</source>
        <translation>カウントダウン中です</translation>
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
        <translation>使い方: tockaloo [--help | --version]

最大60秒または60分のカウントダウンタイマーです。ダイヤルが回ります。
ほかの引数は受け付けません。tockaloo(1) を参照してください。

  -h, --help   このヘルプを表示して終了します
  --version    バージョンを表示して終了します
</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>書き込みエラー: %1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数 &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>%1 Try &apos;tockaloo --help&apos;.</source>
        <translation>%1詳しくは &apos;tockaloo --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>too few free file descriptors (%1 of ulimit -n %2): at least %3 needed</source>
        <translation>空きファイル記述子が足りません (ulimit -n %2 のうち %1): 少なくとも %3 個必要です</translation>
    </message>
    <message>
        <source>the stack is too small (ulimit -s %1): at least %2 needed</source>
        <translation>スタックが小さすぎます (ulimit -s %1): 少なくとも %2 必要です</translation>
    </message>
    <message>
        <source>warning: ignoring QT_SCALE_FACTOR=%1: not a number from 0.25 to 8</source>
        <extracomment>The range as the user must type it: with a decimal point in every language.</extracomment>
        <translation>警告: QT_SCALE_FACTOR=%1 を無視します: 0.25 から 8 までの数ではありません</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY も WAYLAND_DISPLAY も設定されていません</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>理由は示されていません</translation>
    </message>
    <message>
        <source>cannot start a thread (%1): raise the limit on processes (ulimit -u) or on memory (ulimit -v)</source>
        <translation>スレッドを開始できません (%1): プロセス数 (ulimit -u) またはメモリ (ulimit -v) の制限を上げてください</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &apos;%1&apos; (QT_QPA_PLATFORM)</source>
        <translation>Qt にプラットフォームプラグイン &apos;%1&apos; がありません (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): start it in a graphical session, or under xvfb-run</source>
        <translation>ディスプレイに接続できません (%1): グラフィカルセッションか xvfb-run の下で起動してください</translation>
    </message>
    <message>
        <source>lost the connection to the display (%1)</source>
        <translation>ディスプレイとの接続が切れました (%1)</translation>
    </message>
    <message>
        <source>warning: no font can draw the window&apos;s texts; install the %1 package</source>
        <translation>警告: ウィンドウの文字を描けるフォントがありません。%1 パッケージをインストールしてください</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): it does not answer</source>
        <translation>ディスプレイに接続できません (%1): 応答がありません</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor does not answer (%1): using the X display</source>
        <translation>警告: Wayland コンポジターが応答しません (%1): X ディスプレイを使います</translation>
    </message>
    <message>
        <source>warning: the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1): no accessibility, notifications or sleep inhibitor</source>
        <translation>警告: セッションバスが応答しません (DBUS_SESSION_BUS_ADDRESS=%1): アクセシビリティ、通知、スリープ抑止は使えません</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; takes no value.</source>
        <extracomment>%1 is one of the program&apos;s options as typed (--help), given a value (--help=1).</extracomment>
        <translation>オプション &apos;%1&apos; には値を指定できません。</translation>
    </message>
    <message>
        <source>warning: the Wayland compositor closed the connection (%1): using the X display</source>
        <translation>警告: Wayland コンポジターが接続を閉じました (%1): X ディスプレイを使います</translation>
    </message>
    <message>
        <source>cannot connect to a display (%1): install the qt6-wayland package for Wayland</source>
        <translation>ディスプレイに接続できません (%1): Wayland には qt6-wayland パッケージをインストールしてください</translation>
    </message>
</context>
</TS>
