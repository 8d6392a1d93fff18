#pragma once

#include "platform/engine/Component.h"
#include "room/recording/RecorderInputs.h"
#include "ui/behaviour/Animator.h"

#include <optional>

/// Records what the room shows, with the channel's sound, and runs the screen that offers to save or share it.
class RecordVideo : public Component, public Published<RecordVideo>
{
    Q_OBJECT
    QML_ELEMENT
    /// What is recorded in company: the tiles, the game and the watermark.
    ZIB_SCENE_OBJECT(QQuickItem, recordingCamera)
    ZIB_SCENE_OBJECT(Animator, savedToAlbum)
    ZIB_SCENE_OBJECT(Animator, noInstagramWarning)

    /// While it is, the toolbar keeps only what a player needs in a game.
    ZIB_PROPERTY(bool, isRecording, setIsRecording, false)
    ZIB_PROPERTY(bool, isWatermarkShown, setIsWatermarkShown, false)
    ZIB_PROPERTY(bool, isRecordLayoutShown, setIsRecordLayoutShown, false)
    ZIB_PROPERTY(bool, isSaving, setIsSaving, false)
    /// The finished file. It is empty until there is one, and the record layout's buttons wait for that.
    ZIB_PROPERTY(QString, path, setPath)

public:
    using Component::Component;

    /// Does nothing until the previous recording has been saved or thrown away.
    void StartRecording();
    /// Returns at once; the file is finished in the background.
    Q_INVOKABLE void StopRecording();
    void toggleStartRecording();

    Q_INVOKABLE void onTapSaveToAlbum();
    Q_INVOKABLE void onTapInstagramStoryButton();
    Q_INVOKABLE void onTapCloseRecordLayout();

Q_SIGNALS:
    void recordingFailed();
    /// A recording was asked for while the last one waits for the game to end.
    void heldUntilGameEnds();
    void savingFailed();

protected:
    void start() override;
    void onDestroy() override;

private:
    bool _isFileReady() const { return !path().isEmpty() && !isSaving(); }
    void _dropInputs();
    void _onFinished(const QString &file, const QString &error);
    void onSaveVideoToAlbum(bool isSaved, const QString &status);
    void enableRecordLayout(bool isEnable);
    /// The record layout covers the screen, so a recording that ends in a game is offered once the game is over.
    void _updateRecordLayout();

    /// A finished recording waits for the player to save or discard it.
    bool _isRecordLayoutWanted = false;

    // The inputs refer to the recorder, so they come after it.
    std::unique_ptr<MediaRecorder> recorder;
    std::optional<CameraInput> cameraInput;
    std::optional<AudioInput> audioInput;
};
