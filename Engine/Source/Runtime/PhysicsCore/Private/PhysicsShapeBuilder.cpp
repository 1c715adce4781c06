/*
 * Builds the Bullet collision shape for a body from its description, converting centimetres to
 * metres on the way. BuildBodyShape picks one of three builders: primitive elements, a heightfield
 * or a triangle mesh. Bullet refers to height, vertex and index data and to child shapes by
 * pointer, so the builders store these in the body record, which has to keep them for as long as
 * the shape exists. The builders also set ShapeFrame where the rigid body's origin differs from
 * the caller's. Failures return false or null with a message in OutError.
 */
#include "PhysicsShapeBuilder.h"

#include "PhysicsConversions.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>

namespace
{
// Bullet keeps a collision margin around convex shapes; a thin one keeps resting contacts tight at our scale.
constexpr btScalar ConvexMargin = 0.01f;
constexpr btScalar MaxBoxMargin = 0.04f;

bool IsPositiveFinite(float Value)
{
	return FMath::IsFinite(Value) && Value > 0.0f;
}

// Builds one primitive at its own origin; BuildElements applies the element's transform. On bad
// input it returns null and sets OutError.
std::unique_ptr<btCollisionShape> BuildElem(const FPhysicsShapeElem& Elem, FString& OutError)
{
	switch (Elem.Type)
	{
	case EPhysicsShapeElemType::Box:
	{
		if (!IsPositiveFinite(Elem.BoxExtent.X) || !IsPositiveFinite(Elem.BoxExtent.Y) || !IsPositiveFinite(Elem.BoxExtent.Z))
		{
			OutError = TEXT("a box needs a positive extent");
			return nullptr;
		}
		// Bullet takes half sizes here. The margin set next is a fifth of the smallest one, capped
		// by MaxBoxMargin: an extent of 50 x 50 x 10 cm gives 0.02 m, while a 50 cm cube would
		// give 0.1 m and is held to 0.04 m.
		auto Box = std::make_unique<btBoxShape>(ToBtLength(Elem.BoxExtent));
		// The box margin lies inside its extent; it must stay well below the smallest half size.
		Box->setMargin(std::min(MaxBoxMargin, btScalar(Elem.BoxExtent.GetMin() * PhysicsUnits::MetresPerCm * 0.2f)));
		return Box;
	}
	case EPhysicsShapeElemType::Sphere:
		if (!IsPositiveFinite(Elem.Radius))
		{
			OutError = TEXT("a sphere needs a positive radius");
			return nullptr;
		}
		return std::make_unique<btSphereShape>(Elem.Radius * PhysicsUnits::MetresPerCm);
	case EPhysicsShapeElemType::Capsule:
		// HalfHeight includes the round cap, so it cannot be less than the radius. When they are
		// equal the capsule is a sphere.
		if (!IsPositiveFinite(Elem.Radius) || !FMath::IsFinite(Elem.HalfHeight) || Elem.HalfHeight < Elem.Radius)
		{
			OutError = TEXT("a capsule needs a positive radius and a half height of at least the radius");
			return nullptr;
		}
		// Bullet wants the length of the cylinder between the caps. Half height 90 and radius 40
		// give 2 x (90 - 40) = 100 cm, passed as 1 m.
		return std::make_unique<btCapsuleShapeZ>(Elem.Radius * PhysicsUnits::MetresPerCm,
		                                         2.0f * (Elem.HalfHeight - Elem.Radius) * PhysicsUnits::MetresPerCm);
	case EPhysicsShapeElemType::Convex:
	{
		if (Elem.Points.Num() < 4)
		{
			OutError = TEXT("a convex hull needs at least four points");
			return nullptr;
		}
		auto Hull = std::make_unique<btConvexHullShape>();
		for (const FVector& Point : Elem.Points)
		{
			if (Point.ContainsNaN())
			{
				OutError = TEXT("a convex hull point is not a number");
				return nullptr;
			}
			// Passing false puts off the bounds update, which would otherwise run for every point;
			// recalcLocalAabb does it once after the loop.
			Hull->addPoint(ToBtLength(Point), false);
		}
		Hull->recalcLocalAabb();
		// Drops points that do not shape the hull, leaving fewer to test at run time.
		Hull->optimizeConvexHull();
		Hull->setMargin(ConvexMargin);
		return Hull;
	}
	}
	OutError = TEXT("unknown shape element");
	return nullptr;
}

bool BuildElements(const FPhysicsBodyDesc& Desc, FPhysicsBody& Body, FString& OutError)
{
	const TArray<FPhysicsShapeElem>& Elems = Desc.Shape.Elems;
	if (Elems.Num() == 0)
	{
		OutError = TEXT("the shape has no elements");
		return false;
	}
	// Only a dynamic body has its origin moved to the centre of mass; for the other types the
	// offset is ignored.
	const bool bOffsetMass = Desc.Type == EPhysicsBodyType::Dynamic && !Desc.CenterOfMassOffset.IsZero();
	Body.ShapeFrame = btTransform(btQuaternion::getIdentity(), bOffsetMass ? ToBtLength(Desc.CenterOfMassOffset) : btVector3(0, 0, 0));

	// An exact identity transform lets the lone element serve as the body's shape without a
	// compound. Any offset, however small, needs the compound to carry it.
	const bool bSingle = Elems.Num() == 1 && !bOffsetMass && Elems[0].LocalTransform.Equals(FTransform(), 0.0f);
	if (bSingle)
	{
		Body.Shape = BuildElem(Elems[0], OutError);
		return Body.Shape != nullptr;
	}

	auto Compound = std::make_unique<btCompoundShape>(true, Elems.Num());
	// Children are placed relative to the moved origin, so they stay put in the caller's frame.
	// With a centre of mass 20 cm below the origin, an element at the origin sits at Z = +0.2 m in
	// the compound.
	const btTransform FrameInverse = Body.ShapeFrame.inverse();
	for (const FPhysicsShapeElem& Elem : Elems)
	{
		std::unique_ptr<btCollisionShape> Child = BuildElem(Elem, OutError);
		if (!Child)
		{
			Body.ChildShapes.clear();
			return false;
		}
		// The compound keeps a bare pointer and does not own the child. Moving the unique_ptr into
		// ChildShapes hands over ownership without moving the shape itself.
		Compound->addChildShape(FrameInverse * ToBtTransform(Elem.LocalTransform), Child.get());
		Body.ChildShapes.push_back(std::move(Child));
	}
	Body.Shape = std::move(Compound);
	return true;
}

// Checks the counts, copies the heights in metres, and sets ShapeFrame so that the caller's origin
// remains at the first vertex and height zero. For example, 3 x 3 vertices with 100 cm cells and
// heights from 0 to 200 cm give a frame origin of (1, 1, 1) m.
bool BuildHeightfield(const FPhysicsHeightfield& Field, FPhysicsBody& Body, FString& OutError)
{
	if (Field.NumX < 2 || Field.NumY < 2 || !IsPositiveFinite(Field.CellSize))
	{
		OutError = FString::Printf(TEXT("a heightfield needs at least 2 x 2 vertices and a positive cell size (got %d x %d, cell %g)"),
		                           Field.NumX, Field.NumY, double(Field.CellSize));
		return false;
	}
	// Multiplied in 64 bits because 50000 x 50000 vertices would overflow an int32.
	const int64 NumVertices = int64(Field.NumX) * int64(Field.NumY);
	if (Field.Heights.Num() != NumVertices)
	{
		OutError = FString::Printf(TEXT("a %d x %d heightfield needs %lld heights, got %d"), Field.NumX, Field.NumY,
		                           static_cast<long long>(NumVertices), Field.Heights.Num());
		return false;
	}
	const int64 NumCells = int64(Field.NumX - 1) * int64(Field.NumY - 1);
	// Cells lie between vertices, so a 3 x 3 grid has 4 of them. An empty array is accepted too.
	if (Field.CellSurfaces.Num() != 0 && Field.CellSurfaces.Num() != NumCells)
	{
		OutError = FString::Printf(TEXT("a %d x %d heightfield needs %lld cell surfaces or none, got %d"), Field.NumX, Field.NumY,
		                           static_cast<long long>(NumCells), Field.CellSurfaces.Num());
		return false;
	}

	// Sized once, before the shape takes its data pointer; resizing it later would leave Bullet
	// reading freed memory.
	Body.Heights.resize(static_cast<size_t>(NumVertices));
	float MinHeight = 0.0f;
	float MaxHeight = 0.0f;
	for (int32 Index = 0; Index < Field.Heights.Num(); ++Index)
	{
		const float Height = Field.Heights[Index];
		if (!FMath::IsFinite(Height))
		{
			OutError = FString::Printf(TEXT("heightfield height %d is not a number"), Index);
			Body.Heights.clear();
			return false;
		}
		const float Metres = Height * PhysicsUnits::MetresPerCm;
		Body.Heights[static_cast<size_t>(Index)] = Metres;
		// The first height seeds both limits. Otherwise a field lying wholly above zero would have
		// its range stretched down to 0.
		MinHeight = Index == 0 ? Metres : std::min(MinHeight, Metres);
		MaxHeight = Index == 0 ? Metres : std::max(MaxHeight, Metres);
	}
	Body.HeightfieldNumX = Field.NumX;
	Body.HeightfieldNumY = Field.NumY;
	Body.HeightfieldCellSize = Field.CellSize;
	Body.CellSurfaces = Field.CellSurfaces;

	auto Shape = std::make_unique<btHeightfieldTerrainShape>(Field.NumX, Field.NumY, Body.Heights.data(), MinHeight, MaxHeight, 2, false);
	const btScalar CellMetres = Field.CellSize * PhysicsUnits::MetresPerCm;
	// Bullet spaces grid vertices one unit apart, so X and Y are scaled to the cell size. The
	// heights are already in metres and keep a scale of 1.
	Shape->setLocalScaling(btVector3(CellMetres, CellMetres, 1));
	Shape->buildAccelerator();
	// Bullet centres the grid on its middle and halfway between the lowest and highest height.
	Body.ShapeFrame =
	    btTransform(btQuaternion::getIdentity(), btVector3(CellMetres * btScalar(Field.NumX - 1) * 0.5f,
	                                                       CellMetres * btScalar(Field.NumY - 1) * 0.5f, (MinHeight + MaxHeight) * 0.5f));
	Body.Shape = std::move(Shape);
	return true;
}

bool BuildTriangleMesh(const FPhysicsTriangleMesh& Mesh, FPhysicsBody& Body, FString& OutError)
{
	const int32 NumTriangles = Mesh.Indices.Num() / 3;
	if (NumTriangles == 0 || Mesh.Indices.Num() % 3 != 0)
	{
		OutError = FString::Printf(TEXT("a triangle mesh needs a positive multiple of 3 indices, got %d"), Mesh.Indices.Num());
		return false;
	}
	if (Mesh.TriangleSurfaces.Num() != 0 && Mesh.TriangleSurfaces.Num() != NumTriangles)
	{
		OutError = FString::Printf(TEXT("a mesh of %d triangles needs as many triangle surfaces or none, got %d"), NumTriangles,
		                           Mesh.TriangleSurfaces.Num());
		return false;
	}
	// Every index is checked up front because Bullet reads vertices through them without knowing
	// the caller's limits.
	for (int32 VertexIndex : Mesh.Indices)
	{
		if (!Mesh.Vertices.IsValidIndex(VertexIndex))
		{
			OutError = FString::Printf(TEXT("triangle mesh index %d is outside its %d vertices"), VertexIndex, Mesh.Vertices.Num());
			return false;
		}
	}
	Body.MeshVertices.reserve(static_cast<size_t>(Mesh.Vertices.Num()) * 3);
	for (const FVector& Vertex : Mesh.Vertices)
	{
		if (Vertex.ContainsNaN())
		{
			OutError = TEXT("a triangle mesh vertex is not a number");
			Body.MeshVertices.clear();
			return false;
		}
		const btVector3 Metres = ToBtLength(Vertex);
		// Stores three packed scalars per vertex, matching m_vertexStride below; a btVector3
		// carries a fourth one.
		Body.MeshVertices.insert(Body.MeshVertices.end(), {Metres.x(), Metres.y(), Metres.z()});
	}
	Body.MeshIndices.assign(Mesh.Indices.begin(), Mesh.Indices.end());
	Body.TriangleSurfaces = Mesh.TriangleSurfaces;

	btIndexedMesh Indexed;
	Indexed.m_numTriangles = NumTriangles;
	// These pointers lead into the body's own vectors, which must not grow or be cleared while the
	// shape is in use.
	Indexed.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(Body.MeshIndices.data());
	Indexed.m_triangleIndexStride = 3 * sizeof(int);
	Indexed.m_numVertices = Mesh.Vertices.Num();
	Indexed.m_vertexBase = reinterpret_cast<const unsigned char*>(Body.MeshVertices.data());
	Indexed.m_vertexStride = 3 * sizeof(btScalar);
	Indexed.m_indexType = PHY_INTEGER;
	// Describes single-precision vertices, so it holds as long as btScalar is float.
	Indexed.m_vertexType = PHY_FLOAT;
	Body.MeshInterface = std::make_unique<btTriangleIndexVertexArray>();
	Body.MeshInterface->addIndexedMesh(Indexed, PHY_INTEGER);
	// The shape reads triangles through MeshInterface, so the body owns that as well. The flag
	// turns on the compressed bounds tree.
	Body.Shape = std::make_unique<btBvhTriangleMeshShape>(Body.MeshInterface.get(), true);
	return true;
}
} // namespace

// Heightfields and triangle meshes are refused for anything but static bodies, since Bullet's
// versions of these shapes are meant for immovable geometry.
bool BuildBodyShape(const FPhysicsBodyDesc& Desc, FPhysicsBody& Body, FString& OutError)
{
	switch (Desc.Shape.Kind)
	{
	case EPhysicsShapeKind::Elements:
		return BuildElements(Desc, Body, OutError);
	case EPhysicsShapeKind::Heightfield:
		if (Desc.Type != EPhysicsBodyType::Static)
		{
			OutError = TEXT("a heightfield can only be static");
			return false;
		}
		return BuildHeightfield(Desc.Shape.Heightfield, Body, OutError);
	case EPhysicsShapeKind::TriangleMesh:
		if (Desc.Type != EPhysicsBodyType::Static)
		{
			OutError = TEXT("a triangle mesh can only be static");
			return false;
		}
		return BuildTriangleMesh(Desc.Shape.TriangleMesh, Body, OutError);
	}
	OutError = TEXT("unknown shape kind");
	return false;
}
