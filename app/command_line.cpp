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

// The option argument as the user typed it ("--bogus=1", "-reverse"), read as Qt reads it:
// one or two dashes, the name up to any "=". Qt names an unknown option without its dashes
// or value; with no unknown name, the option given a value it does not take.
QString typedOption(const QStringList &arguments, const QStringList &unknownNames)
{
    for (const QString &argument : arguments.sliced(1)) {
        if (argument == u"--")
            break;
        const qsizetype dashes = argument.startsWith(u"--") ? 2 : argument.startsWith(u'-') ? 1 : 0;
        if (dashes == 0 || argument.size() == 1) // a word, or "-"
            continue;
        if (unknownNames.isEmpty()
                ? argument.contains(u'=')
                : argument.sliced(dashes).section(u'=', 0, 0) == unknownNames.first())
            return argument;
    }
    return {};
}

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
    // Qt's own texts are not translated before the application exists: ours say the same.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString typed = typedOption(arguments, unknown);
        if (typed.isEmpty())
            error = parser.errorText();
        else if (unknown.isEmpty())
            //: %1 is one of the program's options as typed (--help), given a value (--help=1).
            error = Language::translate("Startup", "Option '%1' takes no value.")
                        .arg(typed.section(u'=', 0, 0));
        else
            error = Language::translate("Startup", "Unknown option '%1'.").arg(typed);
    } else if (!parser.positionalArguments().isEmpty()) {
        error = Language::translate("Startup", "unexpected argument '%1'.")
                    .arg(parser.positionalArguments().first());
    }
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
