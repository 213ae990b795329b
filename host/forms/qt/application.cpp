#include "host/forms/qt/application.h"

#include <QApplication>

namespace FormsQt
{

void EnsureApplication()
{
    if (QApplication::instance() != nullptr)
        return;
    static int argc = 1;
    static char name[] = "ledgerhawk";
    static char* argv[] = {name, nullptr};
    // Qt's application object must outlive every widget and Qt's own statics, so it is never destroyed: taking it
    // down among the process's static objects at exit crashes inside Qt.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    QApplication::setApplicationName("Ledgerhawk");
}

} // namespace FormsQt
