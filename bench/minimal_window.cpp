// The toolkit's floor for start-up and memory: a bare Qt Widgets window with a slider and a
// label, nothing of Tockaloo.

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QSlider(Qt::Horizontal));
    layout->addWidget(new QLabel(QStringLiteral("0")));
    window.resize(424, 359);
    window.show();
    return app.exec();
}
