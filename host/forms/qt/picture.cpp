/*
 * Draws a square tile into a transparent pixmap, coloured by number and marked with one capital
 * letter or the number itself.
 */
#include "host/forms/qt/picture.h"

#include <QPainter>

namespace FormsQt
{

QPixmap PlainPicture(const QString& caption, int number, int size)
{
    constexpr int kRadius = 6;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // One hue per picture number, so that pictures of a form tell apart.
    QColor fill = QColor::fromHsv((number * 47) % 360, 60, 235);
    painter.setBrush(fill);
    // The 2-pixel pen straddles the outline, so the rectangle below is inset by 1 to keep the
    // border from being clipped.
    painter.setPen(QPen(fill.darker(160), 2));
    painter.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), kRadius, kRadius);
    painter.setPen(fill.darker(250));
    QString text = caption.isEmpty() ? QString::number(number) : caption.left(1).toUpper();
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(size / 2);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, text);
    return pixmap;
}

} // namespace FormsQt
