/*
 * Builds the fixed table of named collision profiles and looks them up by name. The table is made
 * on the first lookup and never changes afterwards, so a returned pointer stays valid while the
 * program runs. A body copies a profile's settings and may then change its copy without touching
 * the table. The custom name has no row here, so looking it up gives null.
 */
#include "CollisionProfiles.h"

const FName CustomCollisionProfileName(TEXT("Custom"));

namespace
{
FCollisionProfile MakeProfile(const TCHAR* Name, ECollisionEnabled::Type Enabled, ECollisionChannel ObjectType,
                              ECollisionResponse AllChannels)
{
	// Every channel starts with the same response; exceptions are set on the profile afterwards.
	return FCollisionProfile{FName(Name), Enabled, ObjectType, FCollisionResponseContainer(AllChannels)};
}

TArray<FCollisionProfile> MakeProfiles()
{
	TArray<FCollisionProfile> Profiles;
	Profiles.Add(MakeProfile(TEXT("NoCollision"), ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore));
	Profiles.Add(MakeProfile(TEXT("BlockAll"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block));
	Profiles.Add(MakeProfile(TEXT("OverlapAll"), ECollisionEnabled::QueryOnly, ECC_WorldStatic, ECR_Overlap));
	Profiles.Add(MakeProfile(TEXT("BlockAllDynamic"), ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block));
	Profiles.Add(MakeProfile(TEXT("OverlapAllDynamic"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap));
	Profiles.Add(MakeProfile(TEXT("PhysicsActor"), ECollisionEnabled::QueryAndPhysics, ECC_PhysicsBody, ECR_Block));
	Profiles.Add(MakeProfile(TEXT("Vehicle"), ECollisionEnabled::QueryAndPhysics, ECC_Vehicle, ECR_Block));

	// Pawns and triggers do not stop visibility traces.
	FCollisionProfile Pawn = MakeProfile(TEXT("Pawn"), ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECR_Block);
	// The change has to come before Add, which stores a copy.
	Pawn.Responses.SetResponse(ECC_Visibility, ECR_Ignore);
	Profiles.Add(Pawn);
	FCollisionProfile Trigger = MakeProfile(TEXT("Trigger"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap);
	Trigger.Responses.SetResponse(ECC_Visibility, ECR_Ignore);
	Profiles.Add(Trigger);
	return Profiles;
}
} // namespace

const FCollisionProfile* FindCollisionProfile(FName ProfileName)
{
	static const TArray<FCollisionProfile> Profiles = MakeProfiles();
	return Profiles.FindByPredicate([ProfileName](const FCollisionProfile& Profile) { return Profile.Name == ProfileName; });
}
