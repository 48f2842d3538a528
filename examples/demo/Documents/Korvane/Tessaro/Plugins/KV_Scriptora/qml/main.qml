// The car gauge scene of the "qmlcargauge" control. Everything it shows comes
// from the control, the context property "messageFromPlugin"; its value
// follows the control's ValueChanged, the notifier of currentValue.
import QtQuick 2.15

Rectangle {
    id: root

    readonly property var gauge: typeof messageFromPlugin !== "undefined" ? messageFromPlugin : null

    readonly property bool fullCircle: gauge ? gauge.fullCircle : true
    readonly property real minimum: gauge ? gauge.minimum : 0
    readonly property real maximum: gauge ? gauge.maximum : 100
    readonly property real lowValue: gauge ? gauge.lowValue : 0
    readonly property real highValue: gauge ? gauge.highValue : 100
    readonly property int subDivs: gauge ? Math.max(0, Math.min(50, Math.round(gauge.subDivs))) : 9
    readonly property real currentValue: gauge ? gauge.currentValue : 0
    readonly property int indicatorWidth: gauge ? Math.max(1, gauge.indicatorWidth) : 10
    readonly property string lowValueColor: gauge && gauge.lowValueColor !== "" ? gauge.lowValueColor : "#3399ff"
    readonly property string highValueColor: gauge && gauge.highValueColor !== "" ? gauge.highValueColor : "#cc0000"
    readonly property string caption: gauge ? gauge.caption : ""

    // Full circle: 270 degrees from the lower left over the top to the lower
    // right. Segment: the upper half, left to right. Angles are clockwise
    // from three o'clock, as the canvas takes them.
    readonly property real startDegrees: fullCircle ? 135 : 180
    readonly property real sweepDegrees: fullCircle ? 270 : 180
    readonly property int majorDivisions: 10

    readonly property real dialRadius: Math.max(1, Math.min(width, height) / 2 - 4)
    readonly property real numberPixels: gauge && gauge.numberSize > 0 ? gauge.numberSize : Math.max(6, dialRadius / 9)
    readonly property real digitalPixels: gauge && gauge.digitalSize > 0 ? gauge.digitalSize : Math.max(8, dialRadius / 6)
    readonly property real unitPixels: gauge && gauge.unitSize > 0 ? gauge.unitSize : Math.max(6, dialRadius / 10)

    color: gauge ? gauge.backGroundColor : "#202020"

    function fraction(value) {
        var span = maximum - minimum
        if (span === 0 || isNaN(span))
            return 0
        return Math.max(0, Math.min(1, (value - minimum) / span))
    }

    function angleOf(value) {
        return (startDegrees + fraction(value) * sweepDegrees) * Math.PI / 180
    }

    function label(i) {
        var v = minimum + i * (maximum - minimum) / majorDivisions
        return Math.abs(v - Math.round(v)) < 1e-6 ? Math.round(v).toString() : v.toFixed(1)
    }

    // The needle, clockwise from three o'clock.
    readonly property real needleDegrees: startDegrees + fraction(currentValue) * sweepDegrees

    // Everything but the needle and the value. Its picture is kept, so a new
    // value repaints no canvas: only the needle turns and the digits change.
    Canvas {
        id: face
        anchors.fill: parent
        renderTarget: Canvas.Image
        renderStrategy: Canvas.Immediate

        // What the picture is drawn from; a change in any of it paints it again.
        readonly property var drawnFrom: [width, height, root.fullCircle, root.minimum, root.maximum,
                                          root.lowValue, root.highValue, root.subDivs, root.numberPixels,
                                          root.lowValueColor, root.highValueColor]
        onDrawnFromChanged: requestPaint()

        function zone(ctx, r, from, to, colour) {
            if (from === to)
                return
            ctx.beginPath()
            ctx.strokeStyle = colour
            ctx.lineWidth = r * 0.08
            ctx.arc(0, 0, r * 0.86, root.angleOf(Math.min(from, to)), root.angleOf(Math.max(from, to)), false)
            ctx.stroke()
        }

        function ticks(ctx, r) {
            var count = root.majorDivisions * (root.subDivs + 1)
            for (var i = 0; i <= count; ++i) {
                var major = i % (root.subDivs + 1) === 0
                var a = (root.startDegrees + i / count * root.sweepDegrees) * Math.PI / 180
                var inner = r * (major ? 0.74 : 0.8)
                ctx.beginPath()
                ctx.strokeStyle = "#f0f0f0"
                ctx.lineWidth = major ? 3 : 1
                ctx.moveTo(Math.cos(a) * inner, Math.sin(a) * inner)
                ctx.lineTo(Math.cos(a) * r * 0.9, Math.sin(a) * r * 0.9)
                ctx.stroke()
            }
        }

        function numbers(ctx, r) {
            ctx.fillStyle = "#f0f0f0"
            ctx.font = "bold " + Math.round(root.numberPixels) + "px sans-serif"
            ctx.textAlign = "center"
            ctx.textBaseline = "middle"
            for (var i = 0; i <= root.majorDivisions; ++i) {
                var a = (root.startDegrees + i / root.majorDivisions * root.sweepDegrees) * Math.PI / 180
                ctx.fillText(root.label(i), Math.cos(a) * r * 0.6, Math.sin(a) * r * 0.6)
            }
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var r = root.dialRadius
            ctx.translate(width / 2, height / 2)

            ctx.beginPath()
            ctx.fillStyle = "#15181c"
            ctx.strokeStyle = "#5a6068"
            ctx.lineWidth = Math.max(2, r * 0.04)
            if (root.fullCircle) {
                ctx.arc(0, 0, r, 0, 2 * Math.PI, false)
            } else {
                ctx.moveTo(-r, 0)
                ctx.arc(0, 0, r, Math.PI, 2 * Math.PI, false)
                ctx.closePath()
            }
            ctx.fill()
            ctx.stroke()

            zone(ctx, r, root.minimum, Math.min(root.lowValue, root.maximum), root.lowValueColor)
            zone(ctx, r, Math.max(root.highValue, root.minimum), root.maximum, root.highValueColor)
            ticks(ctx, r)
            numbers(ctx, r)
        }
    }

    // The needle drawn once pointing at three o'clock and turned about the
    // dial's centre. The box reaches as far as the needle does, with a pixel
    // to spare for its smoothed edge; its width and height have the parity of
    // the scene's, so that its centre falls on the dial's without half pixels.
    Canvas {
        id: needle
        readonly property real reach: Math.ceil(Math.max(Math.sqrt(Math.pow(root.dialRadius * 0.82, 2)
                                                                        + Math.pow(root.indicatorWidth / 6, 2)),
                                                         Math.sqrt(Math.pow(root.dialRadius * 0.1, 2)
                                                                        + Math.pow(root.indicatorWidth / 2, 2)))) + 1
        width: 2 * reach + Math.round(root.width) % 2
        height: 2 * reach + Math.round(root.height) % 2
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        rotation: root.needleDegrees
        renderTarget: Canvas.Image
        renderStrategy: Canvas.Immediate

        readonly property var drawnFrom: [width, height, root.dialRadius, root.indicatorWidth]
        onDrawnFromChanged: requestPaint()

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var r = root.dialRadius
            var half = root.indicatorWidth / 2
            ctx.translate(width / 2, height / 2)
            ctx.beginPath()
            ctx.fillStyle = "#ff3b1f"
            ctx.moveTo(-r * 0.1, -half)
            ctx.lineTo(r * 0.82, -half / 3)
            ctx.lineTo(r * 0.82, half / 3)
            ctx.lineTo(-r * 0.1, half)
            ctx.closePath()
            ctx.fill()
        }
    }

    // The hub over the needle's root; it does not turn.
    Canvas {
        id: hub
        readonly property real radius: Math.max(3, root.indicatorWidth * 0.8)
        width: 2 * Math.ceil(radius + 1) + Math.round(root.width) % 2
        height: 2 * Math.ceil(radius + 1) + Math.round(root.height) % 2
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        renderTarget: Canvas.Image
        renderStrategy: Canvas.Immediate

        readonly property var drawnFrom: [width, height, radius]
        onDrawnFromChanged: requestPaint()

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.beginPath()
            ctx.fillStyle = "#9aa0a8"
            ctx.arc(width / 2, height / 2, radius, 0, 2 * Math.PI, false)
            ctx.fill()
        }
    }

    Text {
        id: digital
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + (root.fullCircle ? root.dialRadius * 0.45 : -root.dialRadius * 0.4)
        color: "#ffffff"
        font.pixelSize: Math.round(root.digitalPixels)
        font.bold: true
        text: Number(root.currentValue).toFixed(1)
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: digital.bottom
        color: "#c8ccd2"
        font.pixelSize: Math.round(root.unitPixels)
        text: root.caption
    }
}
