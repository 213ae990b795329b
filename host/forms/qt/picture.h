#pragma once

// The plain pictures of the forms, drawn by us: a framed tile with the picture's caption, or a step number.

#include <QPixmap>
#include <QString>

namespace FormsQt
{

QPixmap PlainPicture(const QString& caption, int number, int size);

} // namespace FormsQt
