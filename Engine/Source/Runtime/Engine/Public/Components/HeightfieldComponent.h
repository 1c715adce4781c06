#pragma once

// Static ground made of a regular grid of heights, with a physical material for each cell.
//
// Vertex (X, Y) lies at (X * CellSize, Y * CellSize, Heights[Y * NumX + X]) in the component's frame: the
// component's location is the grid's corner and the grid extends along +X and +Y. Cell (X, Y) spans vertices X..X+1
// and Y..Y+1; its material is PhysicalMaterials[CellMaterials[Y * (NumX - 1) + X]]. Without CellMaterials every cell
// has the body's material. Scale is ignored. Blocks everything ("BlockAll") unless given another profile.

#include "Components/PrimitiveComponent.h"
#include "CoreMinimal.h"

#include "HeightfieldComponent.generated.h"

class UPhysicalMaterial;

UCLASS()
class ENGINE_API UHeightfieldComponent : public UPrimitiveComponent
{
	GENERATED_UCLASS_BODY()

	// Vertices along X and Y, at least 2 each.
	UPROPERTY(EditAnywhere, Category = Heightfield)
	int32 NumX;

	UPROPERTY(EditAnywhere, Category = Heightfield)
	int32 NumY;

	// Distance between neighbouring vertices (cm).
	UPROPERTY(EditAnywhere, Category = Heightfield)
	float CellSize;

	// NumX * NumY heights (cm), row by row, X fastest.
	UPROPERTY(EditAnywhere, Category = Heightfield)
	TArray<float> Heights;

	// (NumX - 1) * (NumY - 1) indices into PhysicalMaterials, row by row; or empty.
	UPROPERTY(EditAnywhere, Category = Heightfield)
	TArray<uint8> CellMaterials;

	UPROPERTY(EditAnywhere, Category = Heightfield)
	TArray<UPhysicalMaterial*> PhysicalMaterials;

	// A heightfield whose sizes disagree gets no body; registration logs why. An empty one (no vertices, no
	// heights) has no body either, silently.
	bool IsValidHeightfield() const;
	// The cell under a world location, by its X and Y; false outside the grid.
	bool GetCellAt(const FVector& WorldLocation, int32& OutCellX, int32& OutCellY) const;

	virtual bool GetPhysicsShape(FPhysicsShape& OutShape) const override;
	virtual UPhysicalMaterial* GetPhysicalMaterialFromSurfaceIndex(int32 SurfaceIndex) const override;
	virtual UPhysicalMaterial* GetPhysicalMaterialAtLocation(const FVector& WorldLocation) const override;
};
