#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tockaloo"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TOCKALOO_APP_ID));

    Form1 window;
    window.show();
    return app.exec();
}
