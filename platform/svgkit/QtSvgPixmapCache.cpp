/*
 * Loads SVG files into shared parsed pictures and draws them through pixmaps cached at two levels.
 * load() looks the file up in a table keyed by its name, so caches that hold the same file at the
 * same time parse it once. pixmap() tries the cache's own last pixmap, then the application-wide
 * QPixmapCache, and renders only when both miss. render() turns logical bounds into device pixels
 * and goes through pixmap().
 */
#include "QtSvgPixmapCache.h"

#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QRectF>
#include <QSvgRenderer>
#include <QWeakPointer>
#include <QtMath>

// A parsed picture, shared by every cache that loaded its file while any of
// them holds it.
struct QtSvgSharedPicture
{
    explicit QtSvgSharedPicture(const QString &url)
        : renderer(url)
    {
    }

    QSvgRenderer renderer;
    QString key;
};

namespace {

// Weak pointers, so the table itself does not keep a picture alive.
typedef QHash<QString, QWeakPointer<QtSvgSharedPicture>> PictureTable;
Q_GLOBAL_STATIC(PictureTable, g_pictures)

// A file that does not load is not kept: the next load tries it again.
QSharedPointer<QtSvgSharedPicture> SharedPicture(const QString &url)
{
    QSharedPointer<QtSvgSharedPicture> picture = g_pictures->value(url).toStrongRef();
    if (picture)
        return picture;
    // The deleter takes the entry out along with the last holder. A cache in a static object can
    // outlive the table, hence the isDestroyed() check.
    picture.reset(new QtSvgSharedPicture(url), [url](QtSvgSharedPicture *gone) {
        if (!g_pictures.isDestroyed())
            g_pictures->remove(url);
        delete gone;
    });
    if (!picture->renderer.isValid())
        return QSharedPointer<QtSvgSharedPicture>();
    // A file loaded again after every holder let it go may have changed: its
    // pixmaps get keys of their own.
    static quint64 loads = 0;
    picture->key = QStringLiteral("svgkit:%1:").arg(++loads) + url;
    g_pictures->insert(url, picture);
    return picture;
}

} // namespace

QtSvgPixmapCache::QtSvgPixmapCache() = default;

QtSvgPixmapCache::QtSvgPixmapCache(const QString &url)
{
    load(url);
}

QtSvgPixmapCache::~QtSvgPixmapCache() = default;

bool QtSvgPixmapCache::load(const QString &url)
{
    cached = QPixmap();
    // Let go before loading: when this was the last holder, loading the same url again reads the
    // file anew.
    picture.reset();
    if (url.isEmpty())
        return false;
    picture = SharedPicture(url);
    return isValid();
}

bool QtSvgPixmapCache::isValid() const
{
    return !picture.isNull();
}

QSize QtSvgPixmapCache::defaultSize() const
{
    return isValid() ? picture->renderer.defaultSize() : QSize();
}

QString QtSvgPixmapCache::key() const
{
    return isValid() ? picture->key : QString();
}

QPixmap QtSvgPixmapCache::pixmap(const QSize &size)
{
    if (!isValid() || size.isEmpty())
        return QPixmap();
    // A null pixmap never matches here, since empty sizes were turned away above.
    if (cached.size() == size)
        return cached;
    const QString sizeKey
        = picture->key + QStringLiteral("@%1x%2").arg(size.width()).arg(size.height());
    if (!QPixmapCache::find(sizeKey, &cached)) {
        cached = QPixmap(size);
        cached.fill(Qt::transparent);
        QPainter painter(&cached);
        picture->renderer.render(&painter, QRectF(QPointF(0, 0), size));
        painter.end();
        QPixmapCache::insert(sizeKey, cached);
    }
    return cached;
}

void QtSvgPixmapCache::render(QPainter *painter, const QRectF &bounds)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Rounded up to whole device pixels: a width of 33.3 at ratio 1.5 is 49.95, so the pixmap is
    // 50 wide.
    const QSize size(qCeil(bounds.width() * ratio), qCeil(bounds.height() * ratio));
    const QPixmap picture = pixmap(size);
    if (picture.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(bounds, picture, QRectF(picture.rect()));
    painter->restore();
}
