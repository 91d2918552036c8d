// SPDX-License-Identifier: GPL-3.0-or-later
//
// The classic C calling interface of the two-dimensional quality mesh
// generator: fill a triangulateio with the input, zero the output one, call
// triangulate() with a switch string, read the output, release every output
// array with trifree().
//
// Switches honoured:
//   p        triangulate a planar straight-line graph (segments, holes, regions)
//   q[deg]   minimum angle (20 without a number; values above 33 are lowered to
//            33, the largest that is known to finish)
//   a<area>  global maximum triangle area
//   a        regional maximum areas (fourth value of each regionlist entry)
//   A        regional attributes (third value of each regionlist entry)
//   c        enclose the convex hull with segments
//   Y / YY   no new points on boundary segments / on any segment
//   S<n>     at most n added points
//   z        indices count from zero (otherwise from one)
//   e, n     output the edge list / the neighbour list
//   P, B, E, N  leave out segments / markers / triangles / points
//   Q        quiet
//   X, V, I, C, D, F, i, l, s, j  accepted and ignored
// Switches r, o, v and u are not available; the call then fails.
//
// Every output array is freshly malloc'ed (free it with trifree); pointers
// found in `out` are overwritten, never written through. Input points come
// first in the output point list, with their indices unchanged.
//
// Failure (bad input, an unsupported switch) leaves every output pointer
// NULL and every output count 0; tristatus() and trimessage() tell what
// happened. Nothing is ever printed except, without Q, one line on stderr
// when the minimum angle was lowered.
#ifndef TRIANGLE_TRIANGLE_H
#define TRIANGLE_TRIANGLE_H

#ifdef __cplusplus
extern "C" {
#endif

// The library is built with double coordinates; REAL is offered for callers
// written against the classic interface.
#ifndef REAL
#define REAL double
#endif

struct triangulateio {
  double* pointlist;               // 2 per point
  double* pointattributelist;      // numberofpointattributes per point
  int* pointmarkerlist;          // 1 per point
  int numberofpoints;
  int numberofpointattributes;

  int* trianglelist;             // numberofcorners per triangle, counter-clockwise
  double* triangleattributelist;   // numberoftriangleattributes per triangle
  double* trianglearealist;        // input only (refinement), never written
  int* neighborlist;             // 3 per triangle, -1 for none; neighbour i is opposite corner i
  int numberoftriangles;
  int numberofcorners;
  int numberoftriangleattributes;

  int* segmentlist;              // 2 per segment
  int* segmentmarkerlist;        // 1 per segment
  int numberofsegments;

  double* holelist;                // 2 per hole; the output shares the input's array
  int numberofholes;

  double* regionlist;              // 4 per region: x, y, attribute, maximum area;
  int numberofregions;           // the output shares the input's array

  int* edgelist;                 // 2 per edge
  int* edgemarkerlist;           // 1 per edge
  double* normlist;                // Voronoi output only, never written
  int numberofedges;
};

void triangulate(char* switches, struct triangulateio* in, struct triangulateio* out,
                 struct triangulateio* vorout);
void trifree(void* memptr);

// Outcome of the last triangulate() call on this thread: 1 success, 0 failure.
int tristatus(void);
// Why the last call failed, or the note it made (angle lowered, added-point
// limit reached); "" when there is nothing to say. Valid until the next call.
const char* trimessage(void);

#ifdef __cplusplus
}
#endif

#endif
