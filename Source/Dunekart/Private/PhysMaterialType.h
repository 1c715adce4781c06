#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectBase.h"

#include "PhysMaterialType.generated.h"

// Surface kinds as the editor and scripts name them. The effect code works on EPhysicalSurface values, where
// SurfaceType7 and SurfaceType8 are grass and gravel, which this list has no entries for.
UENUM()
namespace EPhysMaterialType
{
enum Type
{
	Unknown,
	Asphalt,
	Dirt,
	Water,
	Wood,
	Stone,
	Metal,
};
}
