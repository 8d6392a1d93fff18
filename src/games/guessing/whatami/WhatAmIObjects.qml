pragma Singleton
import QtQuick

// What a player can turn into, by name.
QtObject {
    readonly property var pictures: ({
        "Avocado": "🥑", "Banana": "🍌", "Pizza": "🍕", "Burger": "🍔",
        "Taco": "🌮", "Doughnut": "🍩", "Pineapple": "🍍", "Watermelon": "🍉",
        "Carrot": "🥕", "Broccoli": "🥦", "Cheese": "🧀", "Popcorn": "🍿",
        "Ice cream": "🍦", "Birthday cake": "🎂", "Hot dog": "🌭", "Strawberry": "🍓",
        "Mushroom": "🍄", "Octopus": "🐙", "Penguin": "🐧", "Unicorn": "🦄",
        "Frog": "🐸", "Shark": "🦈", "Bee": "🐝", "Snail": "🐌",
        "Giraffe": "🦒", "Elephant": "🐘", "Crab": "🦀", "Owl": "🦉",
        "Dinosaur": "🦖", "Turtle": "🐢", "Butterfly": "🦋", "Pig": "🐷",
        "Cactus": "🌵", "Sunflower": "🌻", "Rainbow": "🌈", "Volcano": "🌋",
        "Snowman": "⛄", "Rocket": "🚀", "Helicopter": "🚁", "Bicycle": "🚲",
        "Tractor": "🚜", "Guitar": "🎸", "Drum": "🥁", "Basketball": "🏀",
        "Balloon": "🎈", "Crown": "👑", "Ghost": "👻", "Robot": "🤖",
        "Alien": "👽", "Pumpkin": "🎃", "Toilet": "🚽", "Socks": "🧦",
        "Light bulb": "💡", "Alarm clock": "⏰", "Camera": "📷", "Castle": "🏰"
    })
}
