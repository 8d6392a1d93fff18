/*
 * Takes one recording at a time from its start to a file that is saved, shared or thrown away.
 * StartRecording makes the recorder and the inputs that feed it; StopRecording drops the inputs
 * and lets the recorder finish, and _onFinished then receives the outcome. A finished path stays
 * on offer until enableRecordLayout(false) clears it and deletes the file. _isRecordLayoutWanted
 * links these steps: it is raised on stopping, or at start for a file left behind, and it blocks a
 * new recording until it falls.
 */
#include "room/recording/RecordVideo.h"

#include "core/services/AnalyticsManager.h"
#include "platform/channel/VideoChannel.h"
#include "platform/engine/Application.h"
#include "platform/phone/PhotoAlbum.h"
#include "platform/phone/StoryKit.h"
#include "room/QuilloRoom.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QQuickWindow>

namespace {

// Maps through the scene so that scaling by parent items counts: 360 x 640 in the scene at a ratio
// of 3 gives 1080 x 1920. The item must already be in a window.
QSize sizeInPixels(const QQuickItem *item)
{
    return (item->mapRectToScene(item->boundingRect()).size() * item->window()->devicePixelRatio()).toSize();
}

QString newFile()
{
    // The fields run from year to millisecond at fixed widths, so sorting the names as text sorts
    // them by time. leftRecordings relies on that.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::instance()->epochMs());
    return Application::instance()->persistentDataPath + now.toString("'/recording_'yyyy-MM-dd_HH-mm-ss-zzz'.mp4'");
}

/// The recordings in the profile, oldest first: their names hold the moment when they were begun.
QStringList leftRecordings()
{
    const QDir profile(Application::instance()->persistentDataPath);
    QStringList files;
    for (const QString &name : profile.entryList({"recording_*.mp4"}, QDir::Files, QDir::Name))
        files.append(profile.filePath(name));
    return files;
}

} // namespace

void RecordVideo::StartRecording()
{
    // The last recording waits for the game to end, and the player who asks for another hears why none starts.
    if (_isRecordLayoutWanted && !isRecordLayoutShown()) {
        Q_EMIT heldUntilGameEnds();
        return;
    }
    // After StopRecording the recorder lives on until its file is written, so its presence means
    // recording or still finishing.
    if (recorder || _isRecordLayoutWanted)
        return;
    setIsRecording(true);

    const QString file = newFile();
    const MediaRecorder::Settings settings{.size = sizeInPixels(recordingCamera),
                                           .frameRate = Clock::framesPerSecond,
                                           .sampleRate = VideoChannel::MixedAudioRate,
                                           .channelCount = 1,
                                           .videoBitRate = 5'909'760,
                                           .keyFrameSeconds = 3};
    // The callback keeps its own copy of the file name, because path stays empty until the
    // recording has succeeded.
    recorder = MediaRecorderFactory::instance()->create(
        file, settings, {this, [this, file](const QString &error) { _onFinished(file, error); }});

    // Both inputs copy this one clock, so pictures and sound count from the same zero.
    const RecordingClock clock;
    // The source is chosen once: somebody who joins or leaves later does not switch it between the
    // whole stage and the face picture.
    const bool hasCompany = QuilloRoom::instance()->uids().size() >= 2;
    setIsWatermarkShown(hasCompany);
    if (hasCompany)
        cameraInput.emplace(*recorder, clock, recordingCamera, settings.size);
    else
        cameraInput.emplace(*recorder, clock);
    audioInput.emplace(*recorder, clock);
    AnalyticsManager::tapButton("startRecording");
}

void RecordVideo::StopRecording()
{
    if (!isRecording())
        return;
    // Wanted before the result can come, since a failure takes it back in _onFinished. Until then
    // path is empty and the buttons do nothing.
    enableRecordLayout(true);
    // Nothing may be committed to a recorder that is finishing, so the inputs go first.
    _dropInputs();
    recorder->finishWriting();
}

void RecordVideo::toggleStartRecording()
{
    if (isRecording())
        StopRecording();
    else
        StartRecording();
}

// What the app quit on is offered again, and only the last of it, so that the profile does not fill up.
void RecordVideo::start()
{
    if (QuilloRoom *room = QuilloRoom::instance()) {
        for (const auto changed :
             {&QuilloRoom::isGameLoadingChanged, &QuilloRoom::isGameLoadedChanged, &QuilloRoom::isGameStartedChanged})
            connect(room, changed, this, &RecordVideo::_updateRecordLayout);
    }

    QStringList files = leftRecordings();
    if (files.isEmpty())
        return;
    // Takes the newest name out of the list, so the loop deletes only the older ones: of three
    // files, the third is offered and two are removed.
    setPath(files.takeLast());
    for (const QString &file : files)
        QFile::remove(file);
    enableRecordLayout(true);
}

// The app quits. A recording that nobody has decided about stays in the profile folder, complete, until the next start.
void RecordVideo::onDestroy()
{
    // enableRecordLayout(false) is not called here, as it would delete the file that the next
    // start offers.
    _dropInputs();
    recorder.reset();
}

// May run twice for one recording, from StopRecording and again from _onFinished; resetting an
// empty input does nothing.
void RecordVideo::_dropInputs()
{
    audioInput.reset();
    cameraInput.reset();
    setIsWatermarkShown(false);
    setIsRecording(false);
}

void RecordVideo::_onFinished(const QString &file, const QString &error)
{
    // Needed when the recorder reports an error while the inputs still feed it.
    _dropInputs();
    recorder.reset();
    if (error.isEmpty()) {
        qInfo().noquote() << "Saved recording to:" << file;
        setPath(file);
    } else {
        qWarning().noquote() << "[RecordVideo] recording failed:" << error;
        enableRecordLayout(false);
        Q_EMIT recordingFailed();
    }
}

void RecordVideo::_updateRecordLayout()
{
    const QuilloRoom *room = QuilloRoom::instance();
    // Any of the three flags keeps the layout down, from loading until the game is over. Without a
    // room there is no game to wait for.
    const bool isGameOn = room && (room->isGameLoading() || room->isGameLoaded() || room->isGameStarted());
    setIsRecordLayoutShown(_isRecordLayoutWanted && !isGameOn);
}

void RecordVideo::enableRecordLayout(bool isEnable)
{
    _isRecordLayoutWanted = isEnable;
    _updateRecordLayout();
    // Turning the layout off discards the recording. The path is copied, then cleared before the
    // file is removed, so whatever watches path hears of it while the file still exists.
    if (const QString file = path(); !isEnable && !file.isEmpty()) {
        setPath({});
        QFile::remove(file);
    }
}

void RecordVideo::onTapSaveToAlbum()
{
    if (!_isFileReady())
        return;
    // Makes _isFileReady false, so a second tap, sharing or closing cannot touch the file while
    // the album reads it.
    setIsSaving(true);
    PhotoAlbum::instance()->saveVideo(path(), "Zib", "zib_", {this, &RecordVideo::onSaveVideoToAlbum});
    qInfo() << "save to gallery";
    AnalyticsManager::tapButton("onTapSaveToAlbum");
}

void RecordVideo::onSaveVideoToAlbum(bool isSaved, const QString &status)
{
    qInfo().noquote() << "[RecordVideo] onSaveVideoToAlbum status:" << status;
    setIsSaving(false);
    if (isSaved) {
        savedToAlbum->restart("savedToAlbum_scaleIn");
        // The album has its own copy now, so the one in the profile is deleted.
        enableRecordLayout(false);
    } else {
        // This is the only copy, so it stays for another try.
        Q_EMIT savingFailed();
    }
}

void RecordVideo::onTapInstagramStoryButton()
{
    if (!StoryKit::instance()->isAvailable()) {
        noInstagramWarning->restart("savedToAlbum_scaleIn");
    } else if (_isFileReady()) {
        // Sharing keeps the file and the layout, so the player can still save it afterwards.
        StoryKit::instance()->shareVideo(path());
        AnalyticsManager::tapButton("onTapInstagramStory");
    }
}

void RecordVideo::onTapCloseRecordLayout()
{
    if (_isFileReady())
        enableRecordLayout(false);
}
