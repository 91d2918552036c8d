// What the analysis types ask of the beam element classes.
#pragma once

class CFemElement;

// 1 when the element is a frame or grillage beam whose end (0 first, 1
// second) is hinged; 0 for a rigid end or any other element.
int FemBeamEndReleased(CFemElement* element, int end);
int FemBeam3DEndReleased(CFemElement* element, int end);
