// The one way to show a short message in the message bar at the bottom of the window:
// TransientMessages.show(text). The text is shown as it stands.
pragma Singleton

import QtQuick

QtObject {
    signal requested(string text)

    function show(text: string) {
        requested(text)
    }
}
