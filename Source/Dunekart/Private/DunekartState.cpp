#include "DunekartState.h"

#include "UObject/CoreNet.h"

ADunekartState::ADunekartState(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	PrimaryActorTick.bCanEverTick = true;
	SetTickableWhenPaused(true);
}

void ADunekartState::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(ADunekartState, NumRacers);
	DOREPLIFETIME(ADunekartState, TotalTime);
	DOREPLIFETIME(ADunekartState, bTimerPaused);
	DOREPLIFETIME(ADunekartState, bIsRaceActive);
}

float ADunekartState::GetTotalTime()
{
	return TotalTime;
}

bool ADunekartState::IsRaceActive() const
{
	return bIsRaceActive;
}
