/*
 * Provides terrain collision from a grid of vertex heights, with an optional material index per
 * cell. GetPhysicsShape turns the grid into a physics shape once the data is consistent, and the
 * material lookups map a surface index or a world position back to a physical material.
 * IsValidHeightfield is the common gate for both the shape and the cell lookup.
 */
#include "Components/HeightfieldComponent.h"

#include "EngineLogs.h"

UHeightfieldComponent::UHeightfieldComponent(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	CellSize = 100.0f;
	Mobility = EComponentMobility::Static;
	BodyInstance.SetCollisionProfileName(TEXT("BlockAll"));
}

bool UHeightfieldComponent::IsValidHeightfield() const
{
	// Cells lie between vertices, so 3 x 3 vertices need 9 heights and either no cell materials or
	// 2 * 2 = 4.
	return NumX >= 2 && NumY >= 2 && CellSize > 0.0f && Heights.Num() == NumX * NumY &&
	       (CellMaterials.Num() == 0 || CellMaterials.Num() == (NumX - 1) * (NumY - 1));
}

bool UHeightfieldComponent::GetCellAt(const FVector& WorldLocation, int32& OutCellX, int32& OutCellY) const
{
	if (!IsValidHeightfield())
	{
		return false;
	}
	const FVector Local = ComponentToWorld.InverseTransformPositionNoScale(WorldLocation);
	// Rounding down matters below zero: with cell size 100, a local X of -50 gives cell -1 and is
	// rejected, where truncation would give cell 0.
	const int32 CellX = FMath::FloorToInt(Local.X / CellSize);
	const int32 CellY = FMath::FloorToInt(Local.Y / CellSize);
	if (CellX < 0 || CellY < 0 || CellX >= NumX - 1 || CellY >= NumY - 1)
	{
		return false;
	}
	OutCellX = CellX;
	OutCellY = CellY;
	return true;
}

bool UHeightfieldComponent::GetPhysicsShape(FPhysicsShape& OutShape) const
{
	// Not filled in yet (a map fills it in after the spawn): no collision, nothing wrong.
	if (NumX == 0 && NumY == 0 && Heights.Num() == 0)
	{
		return false;
	}
	if (!IsValidHeightfield())
	{
		UE_LOG(LogCollision, Warning,
		       TEXT("%s is not a valid heightfield (%d x %d vertices, %d heights, %d cell materials, cell size %g): it has no collision"),
		       *GetPathName(), NumX, NumY, Heights.Num(), CellMaterials.Num(), CellSize);
		return false;
	}
	FPhysicsHeightfield Heightfield;
	Heightfield.NumX = NumX;
	Heightfield.NumY = NumY;
	Heightfield.CellSize = CellSize;
	Heightfield.Heights = Heights;
	Heightfield.CellSurfaces = CellMaterials;
	OutShape = FPhysicsShape::MakeHeightfield(std::move(Heightfield));
	return true;
}

UPhysicalMaterial* UHeightfieldComponent::GetPhysicalMaterialFromSurfaceIndex(int32 SurfaceIndex) const
{
	// An index out of range or an empty slot falls back to the base class's choice.
	if (CellMaterials.Num() > 0 && PhysicalMaterials.IsValidIndex(SurfaceIndex) && PhysicalMaterials[SurfaceIndex] != nullptr)
	{
		return PhysicalMaterials[SurfaceIndex];
	}
	return Super::GetPhysicalMaterialFromSurfaceIndex(SurfaceIndex);
}

UPhysicalMaterial* UHeightfieldComponent::GetPhysicalMaterialAtLocation(const FVector& WorldLocation) const
{
	int32 CellX = 0;
	int32 CellY = 0;
	if (CellMaterials.Num() > 0 && GetCellAt(WorldLocation, CellX, CellY))
	{
		// Rows are NumX - 1 cells long: with NumX 4, cell (2, 1) is at 1 * 3 + 2 = 5.
		return GetPhysicalMaterialFromSurfaceIndex(CellMaterials[CellY * (NumX - 1) + CellX]);
	}
	return Super::GetPhysicalMaterialAtLocation(WorldLocation);
}
