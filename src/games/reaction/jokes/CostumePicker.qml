pragma ComponentBehavior: Bound
import QtQuick
import Zib.Games.Common
import Zib.Games.Reaction
import Zib.Ui

// Three costumes drawn at random and, for those who like none of them, a carousel of all.
Item {
    id: picker

    required property JokesController jokes

    objectName: "selectRandomCostume"
    height: 330

    onVisibleChanged: selector.isShown = false

    CarouselView {
        id: carouselView

        cardWidth: 200
    }

    CarouselSelector {
        id: selector

        carouselView: carouselView
        jokesController: picker.jokes
    }

    Label {
        objectName: "chooseCostume"
        x: 50
        anchors.verticalCenter: allCostumes.verticalCenter
        font.pixelSize: Theme.fontButton
        text: qsTr("Choose a costume")
    }

    PillButton {
        id: allCostumes

        objectName: "allCostumes"
        x: picker.width - width - 50
        height: 60
        small: true
        text: qsTr("See all")
        variant: PillButton.Purple
        visible: !selector.isShown

        onClicked: selector.isShown = true
    }

    Repeater {
        model: picker.jokes.offeredCostumes

        Pressable {
            id: button

            required property int index
            required property string modelData

            objectName: modelData
            x: (picker.width - width) / 2 + (index - 1) * 225
            y: cards.y
            radius: Theme.radius
            text: Costumes.all[modelData].title
            visible: !selector.isShown

            background: CostumeCard {
                isChosen: name === picker.jokes.selectedARMaskString
                name: button.modelData
            }

            onClicked: picker.jokes.onTapCostume(modelData)
        }
    }

    CarouselStrip {
        id: cards

        objectName: "maskCarousel"
        y: picker.height - height
        width: picker.width
        height: 244
        carousel: carouselView
        model: Costumes.names
        visible: selector.isShown

        delegate: CarouselItem {
            id: item

            required property string modelData

            objectName: modelData
            strip: cards
            text: Costumes.all[modelData].title

            background: CostumeCard {
                isChosen: name === picker.jokes.selectedARMaskString
                name: item.modelData
            }
        }
    }

    Row {
        x: picker.width - width - 50
        spacing: 20
        visible: selector.isShown

        IconButton {
            objectName: "ScrollPrevious"
            color: Theme.purple
            enabled: carouselView.selectedIndex > 0
            iconName: "back"
            size: 64
            text: qsTr("Previous costume")

            onClicked: selector.ScrollPrevious()
        }
        IconButton {
            objectName: "ScrollNext"
            color: Theme.purple
            enabled: carouselView.selectedIndex < carouselView.count - 1
            iconName: "forward"
            size: 64
            text: qsTr("Next costume")

            onClicked: selector.ScrollNext()
        }
    }
}
