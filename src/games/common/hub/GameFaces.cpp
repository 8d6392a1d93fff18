/*
 * Turns recognition results on or off for the faces, the controller that holds them and the meshes
 * found beneath it; faces must not be null.
 */
#include "games/common/hub/GameFaces.h"

#include "room/face/objects/FaceMeshController.h"
#include "room/face/objects/FacesController.h"

void GameFaces::follow(FacesController *faces)
{
    for (FaceController *face : faces->faces())
        face->enableRecognition();
    faces->enableOnRecognitionResult();
    // The search covers the meshes present now, so one added later is not switched.
    for (FaceMeshController *mesh : faces->findChildren<FaceMeshController *>())
        mesh->enableRecognitionResult();
}

void GameFaces::stopFollowing(FacesController *faces)
{
    for (FaceController *face : faces->faces())
        face->removeOnRecognitionResult();
    faces->removeOnRecognitionResult();
    for (FaceMeshController *mesh : faces->findChildren<FaceMeshController *>())
        mesh->removeOnRecognitionResultAndOnWebCamTexture();
}
