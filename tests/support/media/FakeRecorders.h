#pragma once

#include "platform/engine/Component.h"
#include "platform/media/MediaRecorder.h"

#include <QFile>

/// Its recorders keep here what they are given, and write an empty file.
struct FakeRecorders : Component, MediaRecorderFactory
{
    struct Recorder : MediaRecorder
    {
        FakeRecorders *log = nullptr;

        void commitFrame(const QImage &picture, Time) override { log->picture = picture; }
        void commitSamples(std::span<const float> added, Time) override
        {
            log->samples.insert(log->samples.end(), added.begin(), added.end());
        }
        void finishWriting() override
        {
            ++log->finishCount;
            if (!log->isHeld)
                log->invoke(&FakeRecorders::finish, 0);
        }
    };

    std::unique_ptr<MediaRecorder> create(const QString &file, const MediaRecorder::Settings &chosen,
                                          FinishCallback callback) override
    {
        path = file;
        settings = chosen;
        onFinished = callback;
        auto recorder = std::make_unique<Recorder>();
        recorder->log = this;
        return recorder;
    }

    void finish()
    {
        QFile(path).open(QFile::WriteOnly);
        onFinished({});
    }

    /// While set, the test says when the file is finished, with finish(), or that it failed, with onFinished.
    bool isHeld = false;

    QString path;
    MediaRecorder::Settings settings;
    FinishCallback onFinished;
    QImage picture;
    std::vector<float> samples;
    int finishCount = 0;
};
