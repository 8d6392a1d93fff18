#include "support/channel/ToneDevice.h"
#include "support/drive/Requests.h"

void addSoundRequests(RemoteControl &remote, ToneDevice &device)
{
    // {"tone": 440} is what the microphone picks up from now on; 0 is silence.
    remote.add("tone", [&](const Json &request) {
        device.pitch = request.at("tone").get<int>();
        return Json();
    });

    // {"heard": true} tells what the loudspeaker plays. {"heard": [440, 700], "seconds": S} waits for just those tones.
    remote.add("heard", [&](const Json &request) {
        return RemoteControl::retry(request, 0, [&]() -> Json {
            const QList<int> pitches = device.heard.pitches();
            const Json &wanted = request.at("heard");
            if (wanted.is_array() && !std::ranges::is_permutation(pitches, wanted.get<std::vector<int>>()))
                return RemoteControl::failure("the tones heard are " + toText(pitches));
            return {{"level", device.heard.level()}, {"pitch", pitches.value(0)}, {"pitches", pitches}};
        });
    });
}
