#pragma once

// The controller of every human racer: the forced handbrake the race rules set, the last track point its vehicle
// passed (where its next vehicle is spawned), and the back-on-track request.

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"

#include "VehiclePlayerController.generated.h"

class AVehicleTrackPoint;

UCLASS()
class AVehiclePlayerController : public APlayerController
{
	GENERATED_UCLASS_BODY()

	// The last track point this player's vehicle entered; kept across the vehicle's deaths.
	UPROPERTY(Transient, BlueprintReadWrite, Category = Race)
	AVehicleTrackPoint* LastTrackPoint;

	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
	// The respawn wait is over: ask for a new vehicle at once.
	virtual void UnFreeze() override;
	// Binds "BackOnTrack" (pressed, not while paused) to Suicide.
	virtual void SetupInputComponent() override;

	bool IsHandbrakeForced() const { return bHandbrakeOverride; }
	void SetHandbrakeForced(bool bForced) { bHandbrakeOverride = bForced; }

	// Remembers the point and makes it this player's start spot.
	void OnTrackPointReached(AVehicleTrackPoint* NewTrackPoint);

	// Sends ServerSuicide while playing; does nothing otherwise.
	void Suicide();

	// The request to put this player's vehicle back on track. Only a buggy can be put back on track; this
	// controller's pawns are not buggies yet, so the request changes nothing.
	UFUNCTION(reliable, server, WithValidation)
	void ServerSuicide();

	// The server takes a back-on-track request during a race, and at any time in a standalone game.
	bool IsSuicideAllowed() const;

protected:
	// While set the player's vehicle ignores throttle and steering; replicated to the owning client.
	UPROPERTY(Transient, Replicated)
	bool bHandbrakeOverride;
};
