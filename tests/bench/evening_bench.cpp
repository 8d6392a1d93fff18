// Six real apps play all ten games. The app whose memory grows most counts.

#include "bench/Figures.h"
#include "core/config/Config.h"
#include "party/Evening.h"

TEST(Evening, SixPlayersPlayEveryGame)
{
    Party party(3);
    ASSERT_NO_FATAL_FAILURE(meetAtTheClub(party, 6));

    std::vector<double> afterTheFirst;
    for (const QString &game : Config::GAME_SCENES.keys()) {
        ASSERT_NO_FATAL_FAILURE(playThrough(party, game));
        std::cerr << game << ": " << party[0].residentMb() << " MB" << std::endl;
        // Fills up during the first game's pass and is skipped afterwards, so each app's baseline
        // is its memory after one game.
        while (std::ssize(afterTheFirst) < party.size())
            afterTheFirst.push_back(party[int(afterTheFirst.size())].residentMb());
    }

    // Starts at the lowest possible growth, so that apps which all shrink still give a negative
    // figure.
    double growth = -1;
    for (int number = 0; number < party.size(); ++number)
        growth = std::max(growth, party[number].residentMb() / afterTheFirst[number] - 1);
    // Keeps one decimal of the percentage: 0.1234 becomes 123.4, then 123, then 12.3.
    figures["memoryGrowthPercent"] = std::round(growth * 1000) / 10;
}
