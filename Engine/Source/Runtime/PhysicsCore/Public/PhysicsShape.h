#pragma once

// Collision shapes, in centimetres, relative to the body they are given to.
// A shape is either a set of simple elements (one element is a plain shape, several make a compound), a
// heightfield, or a triangle mesh. Heightfields and triangle meshes are for static bodies only.
// The scene copies what it needs when the body is made: the shape may be discarded afterwards.

#include "CoreMinimal.h"

enum class EPhysicsShapeElemType : uint8
{
	Box,
	Sphere,
	// Upright along the element's Z axis.
	Capsule,
	// The convex hull of Points.
	Convex,
};

struct FPhysicsShapeElem
{
	EPhysicsShapeElemType Type = EPhysicsShapeElemType::Box;
	// Box: half size along each axis.
	FVector BoxExtent = FVector(50.0f, 50.0f, 50.0f);
	// Sphere and capsule radius.
	float Radius = 50.0f;
	// Capsule: half the total height, the hemispheres included (at least Radius).
	float HalfHeight = 50.0f;
	// Convex: at least four points not in one plane.
	TArray<FVector> Points;
	// Where the element sits in the body.
	FTransform LocalTransform;
};

// A regular grid of heights. Vertex (X, Y) lies at (X * CellSize, Y * CellSize, Heights[Y * NumX + X]) in the
// body's frame, so the body's location is the grid's corner. Cell (X, Y) spans vertices X..X+1 and Y..Y+1.
struct FPhysicsHeightfield
{
	// Vertices along X and along Y, at least 2 each.
	int32 NumX = 0;
	int32 NumY = 0;
	float CellSize = 100.0f;
	// NumX * NumY heights, row by row (X fastest).
	TArray<float> Heights;
	// Surface index of each cell, (NumX - 1) * (NumY - 1) entries row by row, or empty to use the body's.
	TArray<uint8> CellSurfaces;
};

struct FPhysicsTriangleMesh
{
	TArray<FVector> Vertices;
	// Three vertex indices per triangle.
	TArray<int32> Indices;
	// Surface index of each triangle, or empty to use the body's.
	TArray<uint8> TriangleSurfaces;
};

enum class EPhysicsShapeKind : uint8
{
	Elements,
	Heightfield,
	TriangleMesh,
};

struct FPhysicsShape
{
	EPhysicsShapeKind Kind = EPhysicsShapeKind::Elements;
	TArray<FPhysicsShapeElem> Elems;
	FPhysicsHeightfield Heightfield;
	FPhysicsTriangleMesh TriangleMesh;

	static FPhysicsShape MakeBox(const FVector& HalfExtent, const FTransform& LocalTransform = FTransform())
	{
		FPhysicsShape Shape;
		Shape.AddBox(HalfExtent, LocalTransform);
		return Shape;
	}

	static FPhysicsShape MakeSphere(float Radius)
	{
		FPhysicsShape Shape;
		FPhysicsShapeElem& Elem = Shape.Elems[Shape.Elems.AddDefaulted()];
		Elem.Type = EPhysicsShapeElemType::Sphere;
		Elem.Radius = Radius;
		return Shape;
	}

	static FPhysicsShape MakeCapsule(float Radius, float HalfHeight)
	{
		FPhysicsShape Shape;
		FPhysicsShapeElem& Elem = Shape.Elems[Shape.Elems.AddDefaulted()];
		Elem.Type = EPhysicsShapeElemType::Capsule;
		Elem.Radius = Radius;
		Elem.HalfHeight = HalfHeight;
		return Shape;
	}

	static FPhysicsShape MakeConvex(const TArray<FVector>& Points)
	{
		FPhysicsShape Shape;
		FPhysicsShapeElem& Elem = Shape.Elems[Shape.Elems.AddDefaulted()];
		Elem.Type = EPhysicsShapeElemType::Convex;
		Elem.Points = Points;
		return Shape;
	}

	static FPhysicsShape MakeHeightfield(FPhysicsHeightfield InHeightfield)
	{
		FPhysicsShape Shape;
		Shape.Kind = EPhysicsShapeKind::Heightfield;
		Shape.Heightfield = std::move(InHeightfield);
		return Shape;
	}

	static FPhysicsShape MakeTriangleMesh(FPhysicsTriangleMesh InMesh)
	{
		FPhysicsShape Shape;
		Shape.Kind = EPhysicsShapeKind::TriangleMesh;
		Shape.TriangleMesh = std::move(InMesh);
		return Shape;
	}

	// Adds a box element; several elements make a compound.
	void AddBox(const FVector& HalfExtent, const FTransform& LocalTransform = FTransform())
	{
		FPhysicsShapeElem& Elem = Elems[Elems.AddDefaulted()];
		Elem.Type = EPhysicsShapeElemType::Box;
		Elem.BoxExtent = HalfExtent;
		Elem.LocalTransform = LocalTransform;
	}
};
