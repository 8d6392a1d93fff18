import QtQuick
import Zib.Ui

// Centred text that wraps to its width.
Label {
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
