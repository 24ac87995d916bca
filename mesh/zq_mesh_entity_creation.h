// Making and unmaking facet vertices, edges and cells. Every object comes from the memory
// manager, which numbers it; registering links it into its neighbours, detaching undoes that.
#pragma once

#include <cstdint>

#include "mesh/zq_geometry.h"

class zqVertex;
class zqEdge;
class zqPolyLine;
class zqArrayEdgeOrient;
struct zqFacet;
struct zqMesherVertex;
struct zqMesherSegment;

zqVertex* new_vertex(zqMesherVertex* mesher_vertex, zqFacet* facet);
// A new spatial vertex at the plane point, with its vertex on the facet.
zqVertex* new_vertex_at(const zqPoint_R2& point, zqFacet* facet);
void delete_vertex(zqVertex* vertex);
// The edge on the segment between the segment's vertices on the facet; null segment: no ends.
zqEdge* new_edge(zqMesherSegment* segment, zqFacet* facet, bool register_edge);
// As new_edge on the segment joining a and b, made when there is none.
zqEdge* new_edge_between(zqMesherVertex* a, zqMesherVertex* b, zqFacet* facet, bool register_edge);
void delete_edge(zqEdge* edge, bool detach);
zqPolyLine* new_polyline(const zqArrayEdgeOrient& edges, bool register_cells);
zqPolyLine* new_empty_polyline();
void delete_polyline(zqPolyLine* polyline, bool detach);
