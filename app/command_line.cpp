// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/command_line.h"

#include "app/language.h"
#include "app/messages.h"
#include "base/config.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Startup {

namespace {

QString usage()
{
    return Language::translate("Startup",
                               "Usage: tockaloo [--help | --version]\n"
                               "\n"
                               "A countdown timer of up to sixty seconds or sixty minutes, with a "
                               "turning dial.\n"
                               "It takes no other arguments; see tockaloo(1).\n"
                               "\n"
                               "  -h, --help   show this help and exit\n"
                               "  --version    show the version and exit\n");
}

// An argument echoed into a message, with control characters escaped: a newline or a

// As GNU tools do: output that could not be written is a failure.
int finishOutput()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    printLine(Language::translate("Startup", "write error: %1")
                  .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return 1;
}

} // namespace

std::optional<int> handleCommandLine(int argc, char *argv[])
{
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // "-reverse" is one unknown option, not seven letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);

    QString error;
    // Qt's own texts are not translated before the application exists; the usual one is ours.
    if (!parser.parse(arguments))
        error = parser.unknownOptionNames().isEmpty()
                    ? parser.errorText()
                    : Language::translate("Startup", "Unknown option '%1'.")
                          .arg(parser.unknownOptionNames().first());
    else if (!parser.positionalArguments().isEmpty())
        error = Language::translate("Startup", "unexpected argument '%1'.")
                    .arg(parser.positionalArguments().first());
    if (!error.isEmpty()) {
        printLine(Language::translate("Startup", "%1 Try 'tockaloo --help'.").arg(escaped(error)));
        return 2;
    }
    if (parser.isSet(help))
        std::fputs(qUtf8Printable(usage()), stdout);
    else if (parser.isSet(version))
        std::printf("tockaloo %s\n", TOCKALOO_VERSION);
    else // "--" alone ends the options and gives no argument.
        return std::nullopt;
    return finishOutput();
}

} // namespace Startup
