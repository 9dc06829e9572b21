/*
 * Draws the menu tree's pictures with vector commands instead of loading image files. menuImage
 * wraps one drawing function in a DrawnIcon, whose paint maps the 32 by 32 grid onto the rectangle
 * asked for; pixmap goes through the same paint on a transparent image.
 */
#include "shell/kanrimenuicons.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// Drawn on a grid of 32 by 32, in the colours of the program's other pictures.
const QColor kOutline(0x3c, 0x46, 0x50);
const QColor kBlue(0x1d, 0x5f, 0xa8);
const QColor kGrey(0x9a, 0xa7, 0xb4);
const QColor kPale(0xdf, 0xe6, 0xee);
const QColor kFolderBack(0xd9, 0x9a, 0x00);
const QColor kFolderFront(0xf5, 0xb8, 0x00);
const QColor kFolderLight(0xff, 0xd5, 0x4d);
const QColor kFolderEdge(0x8a, 0x62, 0x00);

void drawDisc(QPainter &p)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(16, 16), 14, 14);
    // The default odd-even fill leaves the inner circle empty, so the background shows through the
    // hole.
    disc.addEllipse(QPointF(16, 16), 2.5, 2.5); // the hole
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kPale);
    p.drawPath(disc);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGrey, 1.5));
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: this arc runs
    // from 100 to 170 degrees and the next from 280 to 350, directly opposite.
    p.drawArc(QRectF(6, 6, 20, 20), 100 * 16, 70 * 16);
    p.drawArc(QRectF(6, 6, 20, 20), 280 * 16, 70 * 16);
    p.setPen(QPen(kBlue, 3));
    p.drawEllipse(QPointF(16, 16), 5.5, 5.5);
}

void drawSheet(QPainter &p)
{
    // Corners lie on half units so that a pen one unit wide fills whole grid cells: an edge at 6.5
    // covers 6 to 7.
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{6.5, 2.5}, {19.5, 2.5}, {25.5, 8.5}, {25.5, 29.5}, {6.5, 29.5}});
    p.setBrush(kPale);
    p.drawPolygon(QPolygonF{{19.5, 2.5}, {19.5, 8.5}, {25.5, 8.5}});
    // An element's brackets: < / >
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{{12, 14}, {9, 18}, {12, 22}});
    p.drawPolyline(QPolygonF{{20, 14}, {23, 18}, {20, 22}});
    p.drawLine(QPointF(17.5, 13), QPointF(14.5, 23));
}

// Leaves the edge pen set, which drawClosedFolder relies on for the front.
void drawFolderBack(QPainter &p)
{
    p.setPen(QPen(kFolderEdge, 1));
    p.setBrush(kFolderBack);
    p.drawPolygon(QPolygonF{{2.5, 6.5}, {11.5, 6.5}, {14.5, 9.5}, {29.5, 9.5}, {29.5, 26.5}, {2.5, 26.5}});
}

void drawClosedFolder(QPainter &p)
{
    drawFolderBack(p);
    p.setBrush(kFolderFront);
    p.drawRect(QRectF(2.5, 11.5, 27, 15));
}

void drawOpenFolder(QPainter &p)
{
    drawFolderBack(p);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 8.5, 20, 12)); // a sheet inside
    p.setPen(QPen(kFolderEdge, 1));
    p.setBrush(kFolderLight);
    // Drawn last, so that it hides the part of the sheet below 14.5.
    p.drawPolygon(QPolygonF{{6.5, 14.5}, {31, 14.5}, {26.5, 26.5}, {2.5, 26.5}});
}

/// An icon that draws its picture afresh for every size and scale it is asked for.
class DrawnIcon : public QIconEngine
{
public:
    using Drawing = void (*)(QPainter &);
    explicit DrawnIcon(Drawing drawing) : m_drawing(drawing) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.45);
        // Moved before scaling, so that the offset itself is not scaled. A rectangle 48 wide gives
        // a factor of 1.5, and the disc's radius of 14 becomes 21; pen widths grow alike.
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);
        m_drawing(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, which would show around the drawing.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is handed over.
            QPainter painter(&image);
            paint(&painter, image.rect(), mode, state);
        }
        return QPixmap::fromImage(std::move(image));
    }

    /// QIcon asks with the size in device pixels already.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    // The drawing is a plain function without state, so a copy needs only the pointer.
    QIconEngine *clone() const override { return new DrawnIcon(m_drawing); }

private:
    Drawing m_drawing;
};

} // namespace

QIcon menuImage(MenuImage image)
{
    switch (image) {
    case MenuImage::CD:
        // QIcon takes ownership of the engine.
        return QIcon(new DrawnIcon(drawDisc));
    case MenuImage::XmlFile:
        return QIcon(new DrawnIcon(drawSheet));
    case MenuImage::Closed:
        return QIcon(new DrawnIcon(drawClosedFolder));
    case MenuImage::Open:
        return QIcon(new DrawnIcon(drawOpenFolder));
    }
    return {};
}
