#include "shell/icons.h"

#include <QDir>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>

using namespace Qt::StringLiterals;

// The pictures live in a resource of this static library, which the linker keeps only
// when it is asked for by name. The build renders each drawing at several sizes into a
// folder of its own, one file per side ("32.png"); the icon shows the one that fits.
static bool loadIconResources()
{
    Q_INIT_RESOURCE(icons);
    return true;
}

namespace {

/// An icon over the rendered sides of one drawing. A side is read when it is first shown,
/// so that a window reads only the pictures it shows: reading them all at once made up
/// much of the program's start. Any side serves a pixmap; the sizes offered as available
/// stop at offeredUpTo, since a window system takes every offered size as a window icon.
class DrawingIconEngine : public QIconEngine
{
public:
    DrawingIconEngine(const QString &folder, int offeredUpTo) : m_offeredUpTo(offeredUpTo)
    {
        const QDir dir(folder);
        for (const QString &file : dir.entryList({u"*.png"_s}, QDir::Files)) {
            const int side = QStringView(file).chopped(4).toInt();
            if (side > 0)
                m_sides[side] = Side{dir.filePath(file), {}};
        }
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pictureFor(size).pixmap(size, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        pictureFor(rect.size() * scale).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    /// The side that would be shown, never larger than the size asked for.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (m_sides.empty())
            return {};
        const int side = bestSide(size);
        return QSize(side, side).boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto &[side, picture] : m_sides) {
            if (side <= m_offeredUpTo)
                sizes << QSize(side, side);
        }
        return sizes;
    }

    bool isNull() override { return m_sides.empty(); }
    QString key() const override { return u"DrawingIconEngine"_s; }
    QIconEngine *clone() const override { return new DrawingIconEngine(*this); }

private:
    struct Side {
        QString file;
        QIcon picture; ///< null until first shown
    };

    /// The smallest side that covers the size, or else the largest.
    int bestSide(const QSize &size) const
    {
        const int wanted = std::max(size.width(), size.height());
        const auto covering = m_sides.lower_bound(wanted);
        return covering != m_sides.end() ? covering->first : m_sides.rbegin()->first;
    }

    /// The side's picture, in an icon of its own: Qt's icon scales it down to the size and
    /// draws the disabled and selected looks.
    const QIcon &pictureFor(const QSize &size)
    {
        static const QIcon none;
        if (m_sides.empty())
            return none;
        Side &side = m_sides[bestSide(size)];
        if (side.picture.isNull()) {
            // Our own PNG files: a reader left to guess the format would load every image
            // plug-in first.
            QImageReader reader(side.file, "png");
            reader.setAutoDetectImageFormat(false);
            side.picture = QIcon(QPixmap::fromImage(reader.read()));
        }
        return side.picture;
    }

    std::map<int, Side> m_sides;
    int m_offeredUpTo;
};

} // namespace

QIcon shellIcon(ShellIcon which)
{
    [[maybe_unused]] static const bool loaded = loadIconResources();
    static const QString kFiles[] = {u"application"_s, u"new"_s,     u"edit"_s,   u"inspect"_s,   u"exit"_s,
                                     u"disc"_s,        u"xmlfile"_s, u"folder"_s, u"folderopen"_s};
    static_assert(std::size(kFiles) == std::size_t(ShellIcon::FolderOpen) + 1);
    // The X window system takes every size offered for a window icon, at a cost at start-up
    // that grows with the square of the side: 64 serves title and task bars at twice the
    // scale.
    const int offeredUpTo = which == ShellIcon::Application ? 64 : std::numeric_limits<int>::max();
    return QIcon(new DrawingIconEngine(u":/icons/"_s + kFiles[int(which)], offeredUpTo));
}
