/*
 * Runs a face picture in the main scene, with fakes in place of the phone, the camera and the
 * face, so that tests can lay a game scene over it and look into that scene. start() loads and
 * activates the picture. loadGame() builds the scene that find() searches, so it has to come
 * before find().
 */
#pragma once

#include "core/config/Globals.h"
#include "room/RoomHub.h"
#include "room/face/FacePicture.h"
#include "support/SceneTest.h"
#include "support/face/FakeCamera.h"
#include "support/face/FakeFace.h"
#include "support/phone/FakePhone.h"

#include <QQmlComponent>

/// A running face picture in the main scene, and a game scene on top of it.
class FaceSceneTest : public SceneTest
{
protected:
    FaceSceneTest() { phone.permissions.grantAll(); }
    // The globals outlive a test, so what one test sets in them has to be undone before the next.
    ~FaceSceneTest() override { Globals::reset(); }

    void start()
    {
        load("import Zib.Room.Face\nItem { FacePicture {} }");
        picture().activate();
    }

    void loadGame(const QByteArray &objects)
    {
        QQmlComponent source(scenes.qmlEngine());
        // The QML comes from memory. The URL gives it a place in the tests' folder, from which
        // relative names in it resolve.
        source.setData("import QtQuick\nimport Zib.Room.Face\nItem {" + objects + "}",
                       QUrl::fromLocalFile(sourcePath("tests/room/face/GameScene.qml")));
        ASSERT_TRUE(scenes.create("Game", source));
    }

    // Without a name the first descendant of type T is given, and null if there is none.
    template<typename T>
    T *find(const QString &name = {})
    {
        return scenes.root("Game")->findChild<T *>(name);
    }

    static FacePicture &picture() { return *FacePicture::instance(); }

    /// Has a game on when the test says so.
    struct : RoomHub
    {
        void activateFaceTrackingElements() override {}
        void closeGame() override {}
        void callOffGame() override {}
        bool isPlayingGame() const override { return isPlaying; }
        bool isPlaying = false;
    } hub;

    FakePhone phone;
    FakeCamera camera;
    FakeFace face;
};
