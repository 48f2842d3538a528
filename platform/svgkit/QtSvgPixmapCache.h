// One SVG picture, rendered once per size and kept as a pixmap. Caches of the
// same picture share its parsed document and its rendered pixmaps.
#ifndef QT_SVG_PIXMAP_CACHE_H
#define QT_SVG_PIXMAP_CACHE_H

#include <QPixmap>
#include <QSharedPointer>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;
struct QtSvgSharedPicture;

class QtSvgPixmapCache
{
public:
    QtSvgPixmapCache();
    explicit QtSvgPixmapCache(const QString &url);
    ~QtSvgPixmapCache();

    QtSvgPixmapCache(const QtSvgPixmapCache &) = delete;
    QtSvgPixmapCache &operator=(const QtSvgPixmapCache &) = delete;

    // Loads the picture; an unreadable file leaves the cache invalid.
    bool load(const QString &url);
    bool isValid() const;
    // The picture's own size, or an empty size when invalid.
    QSize defaultSize() const;
    // The picture rendered at exactly this size (cached until another size is asked for).
    QPixmap pixmap(const QSize &size);
    // Draws the picture scaled into bounds; nothing when invalid.
    void render(QPainter *painter, const QRectF &bounds);
    // Identifies the loaded picture among every cache's, for keys of pixmaps
    // drawn from it; empty when invalid.
    QString key() const;

private:
    QSharedPointer<QtSvgSharedPicture> picture;
    QPixmap cached;
};

#endif // QT_SVG_PIXMAP_CACHE_H
