#include "QtSvgPixmapCache.h"

#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>
#include <QtMath>

QtSvgPixmapCache::QtSvgPixmapCache()
    : renderer(new QSvgRenderer)
{
}

QtSvgPixmapCache::QtSvgPixmapCache(const QString &url)
    : QtSvgPixmapCache()
{
    load(url);
}

QtSvgPixmapCache::~QtSvgPixmapCache()
{
    delete renderer;
}

bool QtSvgPixmapCache::load(const QString &url)
{
    cached = QPixmap();
    if (url.isEmpty()) {
        renderer->load(QByteArray());
        return false;
    }
    return renderer->load(url);
}

bool QtSvgPixmapCache::isValid() const
{
    return renderer->isValid();
}

QSize QtSvgPixmapCache::defaultSize() const
{
    return isValid() ? renderer->defaultSize() : QSize();
}

QPixmap QtSvgPixmapCache::pixmap(const QSize &size)
{
    if (!isValid() || size.isEmpty())
        return QPixmap();
    if (cached.size() != size) {
        cached = QPixmap(size);
        cached.fill(Qt::transparent);
        QPainter painter(&cached);
        renderer->render(&painter, QRectF(QPointF(0, 0), size));
    }
    return cached;
}

void QtSvgPixmapCache::render(QPainter *painter, const QRectF &bounds)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize size(qCeil(bounds.width() * ratio), qCeil(bounds.height() * ratio));
    const QPixmap picture = pixmap(size);
    if (picture.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(bounds, picture, QRectF(picture.rect()));
    painter->restore();
}
