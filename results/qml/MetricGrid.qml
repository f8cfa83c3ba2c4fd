// The metric cards in rows: 4 a row in a region wider than 700 when the number of metrics
// is a multiple of 4, else 3; 2 a row in a narrower region. Every card has the same width.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

Flow {
    id: grid

    // The metrics: a model with the roles label, value and tone (Results.metrics).
    required property var metrics

    readonly property int cardsPerRow: width > 700 ? (metricCount % 4 === 0 ? 4 : 3) : 2
    readonly property real cardWidth: (width - (cardsPerRow - 1) * spacing) / cardsPerRow
    readonly property int metricCount: cards.count

    objectName: "metricGrid"
    spacing: 8

    ResultStyle {
        id: style
    }

    Repeater {
        id: cards

        model: grid.metrics

        MetricCard {
            required property int index
            required property int tone

            objectName: "metricCard" + index
            width: grid.cardWidth
            valueColour: style.toneColour(tone)
        }
    }
}
