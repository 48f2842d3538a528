#include "XmlQmlCarGauge.h"

// Before the Qt Quick headers: the system layer's APIENTRY is the one kept.
#include "ControlAttributes.h"
#include "PathJoin.h"
#include "ControlFrame.h"

#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QHash>
#include <QOpenGLContext>
#include <QPair>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QUrl>
#include <QVBoxLayout>

namespace {

bool OpenGLAvailable()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    context.doneCurrent();
    return true;
}

// Before the first Qt Quick window: where no OpenGL context can be made, the
// scene is drawn by Qt Quick's software renderer instead of ending the
// process. A backend the user or the host chose is kept.
void ChooseSceneGraphBackend()
{
    static bool chosen = false;
    if (chosen)
        return;
    chosen = true;
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
        || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE")
        || !QQuickWindow::sceneGraphBackend().isEmpty())
        return;
    if (!OpenGLAvailable())
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
}

} // namespace

// The engine and the scene compiled once for every QML car gauge of one panel
// that shows the same file. The last gauge to let it go takes it with it.
class SharedQmlScene
{
public:
    explicit SharedQmlScene(const QString &path)
        : component(&engine, QUrl::fromLocalFile(path))
    {
    }

    static QSharedPointer<SharedQmlScene> For(const QObject *panel, const QString &path);

    QQmlEngine engine;
    QQmlComponent component;
};

namespace {

typedef QPair<const QObject *, QString> SceneKey;
typedef QHash<SceneKey, QWeakPointer<SharedQmlScene>> SceneTable;
Q_GLOBAL_STATIC(SceneTable, g_sharedScenes)

} // namespace

QSharedPointer<SharedQmlScene> SharedQmlScene::For(const QObject *panel, const QString &path)
{
    const SceneKey key(panel, path);
    QSharedPointer<SharedQmlScene> scene = g_sharedScenes->value(key).toStrongRef();
    if (scene)
        return scene;
    scene = QSharedPointer<SharedQmlScene>(new SharedQmlScene(path), [key](SharedQmlScene *gone) {
        if (!g_sharedScenes.isDestroyed())
            g_sharedScenes->remove(key);
        delete gone;
    });
    g_sharedScenes->insert(key, scene);
    return scene;
}

XmlQmlCarGaugeView::XmlQmlCarGaugeView(QQmlEngine *engine)
    : QQuickView(engine, nullptr)
    , sceneContext(new QQmlContext(engine, this))
{
}

XmlQmlCarGauge::XmlQmlCarGauge(QWidget *parent, XmlControlRecord *record)
    : QWidget(parent)
    , XmlControl(record)
{
    ReadAttributes();
    setGeometry(ControlAttributes::Geometry(record));
    qmlPath = ScenePath();
    ShowScene();
}

// The scene goes first, while the object it reads is still whole.
XmlQmlCarGauge::~XmlQmlCarGauge()
{
    delete container;
}

void XmlQmlCarGauge::ShowChannelText(const QByteArray &utf8)
{
    SetCurrentValue(float(ChannelText::LeadingDouble(utf8)));
}

void XmlQmlCarGauge::ReadAttributes()
{
    backGroundColor = palette().color(backgroundRole()).name();
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name == "style") {
            if (attr.value == "full")
                fullCircle = true;
            else if (attr.value == "segment")
                fullCircle = false;
        } else if (attr.name == "color") {
            const QStringList parts = XmlAttrValue::Split(attr.value);
            lowValueColor = parts.value(0);
            highValueColor = parts.value(1);
        } else if (attr.name == "caption") {
            caption = QString::fromUtf8(attr.value);
        } else if (attr.name == "text_size") {
            const QStringList parts = XmlAttrValue::Split(attr.value);
            numberSize = XmlAttrValue::IntPart(parts, 0);
            digitalSize = XmlAttrValue::IntPart(parts, 1);
            unitSize = XmlAttrValue::IntPart(parts, 2);
        } else if (attr.name == "range") {
            ReadRange(attr.value);
        } else if (attr.name == "read_channel") {
            BindChannel(attr.value, true, &channelInfo);
        }
    }
}

void XmlQmlCarGauge::ReadRange(const QByteArray &value)
{
    const QStringList parts = XmlAttrValue::Split(value);
    minimum = currentValue = float(XmlAttrValue::DoublePart(parts, 0));
    maximum = float(XmlAttrValue::DoublePart(parts, 1));
    lowValue = float(XmlAttrValue::DoublePart(parts, 2));
    highValue = float(XmlAttrValue::DoublePart(parts, 3));
    subDivs = float(XmlAttrValue::DoublePart(parts, 4));
    indicatorWidth = XmlAttrValue::IntPart(parts, 5);
}

// The layout folder ends with a separator and the Model ID; what is left
// before the Model ID is the plug-in's documents folder, whose "qml" folder
// holds the scene.
QString XmlQmlCarGauge::ScenePath()
{
    QByteArray folder = TheControlFrame().LayoutFolder();
    folder.chop(TheControlFrame().ModelId().size());
    folder += KV_PATH_SEPARATOR "qml" KV_PATH_SEPARATOR "main.qml";
    return QFile::decodeName(folder);
}

void XmlQmlCarGauge::ShowScene()
{
    auto *box = new QVBoxLayout(this);
    ChooseSceneGraphBackend();
    scene = SharedQmlScene::For(window(), qmlPath);
    view = new XmlQmlCarGaugeView(&scene->engine);
    // With this connected, a scene graph that cannot start is reported here
    // rather than ending the host.
    connect(view, &QQuickWindow::sceneGraphError, this,
        [](QQuickWindow::SceneGraphError, const QString &message) {
            qWarning("QML car gauge: %s", qPrintable(message));
        });
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->rootContext()->setContextProperty(QStringLiteral("messageFromPlugin"), this);
    // A missing or broken scene leaves the view empty; the view writes its
    // errors as it would have on loading the file itself.
    QQmlComponent &component = scene->component;
    QObject *root = component.isReady() ? component.create(view->rootContext()) : nullptr;
    view->setContent(QUrl::fromLocalFile(qmlPath), &component, root);

    container = QWidget::createWindowContainer(view);
    container->setFocusPolicy(Qt::TabFocus);
    box->addWidget(container, 0, Qt::Alignment());
}

void XmlQmlCarGauge::SetCurrentValue(float v)
{
    currentValue = v;
    if (v > maximum)
        currentValue = maximum;
    if (minimum > currentValue)
        currentValue = minimum;
    emit ValueChanged();
}
