/*
 * Maps a contact point on a body to a heightfield cell or mesh triangle and its surface, falling
 * back to the body's own surface index.
 */
#include "PhysicsBody.h"

#include "PhysicsConversions.h"

void FPhysicsBody::ResolveSurface(const btVector3& WorldPoint, int32 TriangleIndex, int32& OutItem, int32& OutSurface) const
{
	OutItem = INDEX_NONE;
	OutSurface = SurfaceIndex;
	if (HeightfieldNumX > 0)
	{
		// The cell under the point, found from the grid rather than from Bullet's triangle numbering.
		const btVector3 Local = GetBodyFrame().invXform(WorldPoint) * PhysicsUnits::CmPerMetre;
		const int32 NumCellsX = HeightfieldNumX - 1;
		const int32 NumCellsY = HeightfieldNumY - 1;
		// Clamping keeps points on the far edge in the last cell: with 256 cells of 100, X = 25600
		// gives 256 and becomes 255.
		const int32 CellX = FMath::Clamp(FMath::FloorToInt(float(Local.x()) / HeightfieldCellSize), 0, NumCellsX - 1);
		const int32 CellY = FMath::Clamp(FMath::FloorToInt(float(Local.y()) / HeightfieldCellSize), 0, NumCellsY - 1);
		// Cells are numbered row by row.
		OutItem = CellY * NumCellsX + CellX;
		if (CellSurfaces.Num() > 0)
		{
			OutSurface = CellSurfaces[OutItem];
		}
	}
	else if (MeshInterface && TriangleIndex >= 0)
	{
		OutItem = TriangleIndex;
		if (TriangleSurfaces.IsValidIndex(TriangleIndex))
		{
			OutSurface = TriangleSurfaces[TriangleIndex];
		}
	}
}
