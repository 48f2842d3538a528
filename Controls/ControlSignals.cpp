#include "ControlSignals.h"

#include <QAbstractButton>
#include <QAbstractSlider>

namespace ControlSignals {

void ConnectButton(QAbstractButton *button)
{
    QObject::connect(button, SIGNAL(clicked()), button, SLOT(OnClick()));
    QObject::connect(button, SIGNAL(pressed()), button, SLOT(OnPress()));
    QObject::connect(button, SIGNAL(released()), button, SLOT(OnRelease()));
}

void ConnectSlider(QAbstractSlider *slider, QObject *control)
{
    QObject::connect(slider, SIGNAL(valueChanged(int)), control, SLOT(OnValueChange(int)));
    QObject::connect(slider, SIGNAL(sliderPressed()), control, SLOT(OnSliderPress()));
    QObject::connect(slider, SIGNAL(sliderMoved(int)), control, SLOT(OnSliderMove(int)));
    QObject::connect(slider, SIGNAL(sliderReleased()), control, SLOT(OnSliderRelease()));
    QObject::connect(slider, SIGNAL(rangeChanged(int,int)), control, SLOT(OnRangeChange(int,int)));
    QObject::connect(slider, SIGNAL(actionTriggered(int)), control, SLOT(OnActionTrigger(int)));
}

} // namespace ControlSignals
