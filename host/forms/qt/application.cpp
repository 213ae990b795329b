#include "host/forms/qt/application.h"

#include <QApplication>

#include <memory>

namespace FormsQt
{

void EnsureApplication()
{
    if (QApplication::instance() != nullptr)
        return;
    static int argc = 1;
    static char name[] = "ledgerhawk";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName("Ledgerhawk");
}

} // namespace FormsQt
