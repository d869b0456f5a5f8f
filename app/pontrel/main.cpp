// The update installer. Its work comes with the installer subsystem; until then it starts and
// ends at once.
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pontrel"));
    return 0;
}
