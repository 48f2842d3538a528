// A car gauge drawn by a QML scene loaded at run time; the scene reads the
// settings and the value from this object, its "messageFromPlugin".
#ifndef XML_QML_CAR_GAUGE_H
#define XML_QML_CAR_GAUGE_H

#include <QQuickView>
#include <QSharedPointer>
#include <QWidget>

#include "XmlControl.h"

class QQmlContext;
class SharedQmlScene;

// A gauge's window on its panel's shared scene. The engine's root context is
// the panel's; the root context of this view is the gauge's own, the one
// holding its "messageFromPlugin".
class XmlQmlCarGaugeView : public QQuickView
{
public:
    explicit XmlQmlCarGaugeView(QQmlEngine *engine);

    QQmlContext *rootContext() const { return sceneContext; }

private:
    QQmlContext *sceneContext;
};

class XmlQmlCarGauge : public QWidget, public XmlControl
{
    Q_OBJECT
    Q_PROPERTY(bool fullCircle READ FullCircle CONSTANT)
    Q_PROPERTY(float minimum READ Minimum CONSTANT)
    Q_PROPERTY(float maximum READ Maximum CONSTANT)
    Q_PROPERTY(float lowValue READ LowValue CONSTANT)
    Q_PROPERTY(float highValue READ HighValue CONSTANT)
    Q_PROPERTY(float subDivs READ SubDivs CONSTANT)
    Q_PROPERTY(float currentValue READ CurrentValue WRITE SetCurrentValue NOTIFY ValueChanged)
    Q_PROPERTY(int numberSize READ NumberSize CONSTANT)
    Q_PROPERTY(int digitalSize READ DigitalSize CONSTANT)
    Q_PROPERTY(int unitSize READ UnitSize CONSTANT)
    Q_PROPERTY(int indicatorWidth READ IndicatorWidth CONSTANT)
    Q_PROPERTY(QString lowValueColor READ LowValueColor CONSTANT)
    Q_PROPERTY(QString highValueColor READ HighValueColor CONSTANT)
    Q_PROPERTY(QString caption READ Caption CONSTANT)
    Q_PROPERTY(QString backGroundColor READ BackGroundColor CONSTANT)

public:
    XmlQmlCarGauge(QWidget *parent, XmlControlRecord *record);
    ~XmlQmlCarGauge() override;

    void ShowChannelText(const QByteArray &utf8) override;

    QWidget *DisplayWidget() { return this; }
    // The view showing the scene; owned through its window container.
    XmlQmlCarGaugeView *QuickView() const { return view; }
    // The file the scene was loaded from.
    QString QmlPath() const { return qmlPath; }

    bool FullCircle() const { return fullCircle; }
    float Minimum() const { return minimum; }
    float Maximum() const { return maximum; }
    float LowValue() const { return lowValue; }
    float HighValue() const { return highValue; }
    float SubDivs() const { return subDivs; }
    float CurrentValue() const { return currentValue; }
    int NumberSize() const { return numberSize; }
    int DigitalSize() const { return digitalSize; }
    int UnitSize() const { return unitSize; }
    int IndicatorWidth() const { return indicatorWidth; }
    QString LowValueColor() const { return lowValueColor; }
    QString HighValueColor() const { return highValueColor; }
    QString Caption() const { return caption; }
    QString BackGroundColor() const { return backGroundColor; }

    // Held within minimum and maximum (the minimum winning); always announced.
    void SetCurrentValue(float v);

signals:
    void ValueChanged();

private:
    void ReadAttributes();
    void ReadRange(const QByteArray &value);
    static QString ScenePath();
    void ShowScene();

    bool fullCircle = true;
    float minimum = 0;
    float maximum = 100;
    float lowValue = 0;
    float highValue = 100;
    float subDivs = 9;
    float currentValue = 0;
    int numberSize = 0;
    int digitalSize = 0;
    int unitSize = 0;
    int indicatorWidth = 10;
    QString lowValueColor;
    QString highValueColor;
    QString caption;
    QString backGroundColor;

    // Held until the view is gone: the engine must outlive the scene's objects.
    QSharedPointer<SharedQmlScene> scene;
    XmlQmlCarGaugeView *view = nullptr;
    QWidget *container = nullptr;
    QString qmlPath;
};

#endif // XML_QML_CAR_GAUGE_H
