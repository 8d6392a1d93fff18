#pragma once

class FacesController;

/// Switches a scene's face objects, with their anchors and meshes, on and off as one.
namespace GameFaces {

void follow(FacesController *faces);
void stopFollowing(FacesController *faces);

} // namespace GameFaces
